/*
 * Measures the windows of the running program: size, frame, taskbar button, owner, horizontal
 * position and the fit of their labels. Expected sizes are in twips and are converted with the DPI
 * from the environment, so one set of numbers serves each DPI. The test meets the windows in the
 * order of use, from the welcome window to the result, and stops a repair with an error box to get
 * hold of the progress window.
 */
#include <cmath>
#include <ctime>

#include "end_to_end/program_test.h"

namespace driver {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

constexpr unsigned long kCaptionBar = 0x00C0'0000;
constexpr unsigned long kCloseBox = 0x0008'0000;
constexpr unsigned long kSizingFrame = 0x0004'0000;
constexpr unsigned long kMinimiseAndMaximise = 0x0003'0000;
// The same bit as kSizingFrame, so it must be tested against extendedStyle and not against style.
constexpr unsigned long kOnTaskbar = 0x0004'0000;  // an extended style

std::string today() {
    const std::time_t now = std::time(nullptr);
    // Ten characters for a date such as 2024-01-31 and one for the null that strftime writes. The
    // length it returns leaves out the null, so the resize cuts it off.
    std::string date(11, '\0');
    date.resize(std::strftime(date.data(), date.size(), "%F", std::localtime(&now)));
    return date;
}

// scripts/test runs this at each DPI value.
class Layout : public ProgramTest {
protected:
    // An inch has 1440 twips: a width of 8700 is 580 pixels at 96 DPI and 725 at 120 DPI.
    int pixels(int twips) const { return static_cast<int>(std::lround(twips * dpi_ / 1440.0)); }

    void expectWindow(const Widget& window, int width, int height, unsigned long frame, bool onTaskbar,
                      const std::string& owner = "0") {
        SCOPED_TRACE(window.text);
        EXPECT_EQ(window.width, pixels(width));
        EXPECT_EQ(window.height, pixels(height));
        // Only the four masked parts are compared, so an expected frame of 0 means a window with
        // none of them.
        EXPECT_EQ(window.style & (kCaptionBar | kCloseBox | kSizingFrame | kMinimiseAndMaximise), frame);
        EXPECT_EQ((window.extendedStyle & kOnTaskbar) != 0, onTaskbar);
        EXPECT_EQ(window.owner, owner);
        // Left edge plus right edge equals the screen width when a window is centred. Comparing
        // that sum avoids halving an odd width, and its tolerance of 2 lets the window be one
        // pixel off.
        EXPECT_NEAR(window.left * 2 + window.width, pixels(1024 * 15), 2) << "not centred";

        // Labels grow with their text, and must not grow out of the window or into each other.
        const Widgets controls = desktop.controls(window);
        for (const Widget& a : controls) {
            if (a.kind != "Static" || a.text.empty()) {
                continue;
            }
            EXPECT_LE(a.left + a.width, window.left + window.width) << a.text;
            EXPECT_LE(a.top + a.height, window.top + window.height) << a.text;
            for (const Widget& b : controls) {
                // A negative value is a gap. Labels overlap only if both values are positive, so
                // the smaller one decides: 30 across and 2 down is an overlap of 2.
                const int across = std::min(a.left + a.width, b.left + b.width) - std::max(a.left, b.left);
                const int down = std::min(a.top + a.height, b.top + b.height) - std::max(a.top, b.top);
                // A line of text has blank margins of about this much.
                EXPECT_TRUE(a.handle == b.handle || std::min(across, down) <= pixels(45))
                    << a.text << " / " << b.text;
            }
        }
    }

private:
    // WINE_DPI must be set to a number; there is no default.
    int dpi_ = std::stoi(std::getenv("WINE_DPI"));
};

TEST_F(Layout, EveryWindowHasItsSizeFrameOwnerAndTexts) {
    // Noted early so that a run across midnight passes: the status bar may show this date or the
    // one at the time of the comparison.
    const std::string dateAtStart = today();
    constexpr unsigned long fixed = kCaptionBar | kCloseBox;

    const Widget welcome = quonrel.window(kWelcome);
    expectWindow(welcome, 8700, 6030, fixed | kSizingFrame, true);
    EXPECT_THAT(textsOf(desktop.controls(welcome)),
                testing::IsSupersetOf({"欢迎使用KELVOERP-W6Quonrel", "适用版本：W6.90", "工具编号：010"}));

    quonrel.leaveWelcome();
    const Widget login = quonrel.window(kLogin);
    expectWindow(login, 8100, 5160, fixed, true);
    EXPECT_EQ(quonrel.control(login, kTextBox, 0).text, "(local)");
    constexpr unsigned long masked = 0x20;
    EXPECT_TRUE(quonrel.control(login, kTextBox, 1).style & masked);

    quonrel.connect(sample::kPassword);
    quonrel.acceptLogin();
    const Widget main = quonrel.window(kMain);
    expectWindow(main, 10335, 9135, fixed, true);
    const Widgets tools = desktop.items(quonrel.control(main, kToolbar));
    EXPECT_THAT(textsOf(tools), ElementsAre("检测", "", "修复", "", "退出"));
    EXPECT_EQ(std::pair(tools.at(0).width, tools.at(0).height), std::pair(pixels(465), pixels(525)));
    EXPECT_THAT(textsOf(desktop.items(quonrel.control(main, "SysHeader32", 0))), ElementsAre("可选单据"));
    EXPECT_THAT(textsOf(desktop.items(quonrel.control(main, "SysHeader32", 1))), ElementsAre("已选单据"));
    EXPECT_THAT(textsOf(desktop.items(quonrel.control(main, "msctls_statusbar32"))),
                ElementsAre("Quonrel", testing::HasSubstr("KELVO"), AnyOf(dateAtStart, today())));

    // An error box holds the run still just after the longest progress text has been set.
    server.sql(sample::kNewestDatabase, "DROP TABLE sfc_moroutingres; CREATE TABLE sfc_moroutingres(x INT)");
    quonrel.chooseAll();
    quonrel.clickTool("修复");
    expectWindow(quonrel.window(kBackup), 6030, 2820, fixed, false, main.handle);
    desktop.click(quonrel.tickBackup());
    const Widget box = quonrel.box("Quonrel");
    // The error box comes first in the list and the progress window second.
    const Widget progress = quonrel.windows().at(1);
    EXPECT_EQ(box.owner, progress.handle);
    expectWindow(progress, 6195, 1080, 0, false, main.handle);

    // Closing the box lets the run go on to its end, which brings up the result.
    quonrel.closeWith(box, "确定");
    expectWindow(quonrel.window(kResult), 5955, 4725, fixed, true, main.handle);
}

}  // namespace
}  // namespace driver
