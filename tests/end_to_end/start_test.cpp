/*
 * Drives the whole program through a simulated desktop, from the welcome window to either the
 * login window or a refusal. The fixture supplies `desktop` and a first running program,
 * `quonrel`; tests that need another program start it on the same desktop. Each test closes its
 * windows and then expects exit code 0 from `end()`.
 */
#include "end_to_end/program_test.h"

namespace driver {
namespace {

using Start = ProgramTest;

TEST_F(Start, ASecondInstanceSaysSoAndEndsWhileTheFirstGoesOn) {
    quonrel.window(kWelcome);

    Quonrel second{desktop};
    second.box("Quonrel");
    EXPECT_EQ(second.windows().size(), 1);
    answerBox(second, "Quonrel", "已经有一个实例正在执行！", "yellow");
    EXPECT_EQ(second.end(), 0);

    desktop.click(quonrel.button(quonrel.windows().at(0), "退出"));
    EXPECT_EQ(quonrel.end(), 0);
}

TEST_F(Start, TheWelcomeWindowWorksByKeyboard) {
    const Widget welcome = quonrel.window(kWelcome);
    const Widget next = quonrel.button(welcome, "下一步");
    const Widget exit = quonrel.button(welcome, "退出");
    waitForFocus(welcome, next);

    desktop.press(Key::Escape);
    // Escape must leave the window open, or these tabs would find nothing. The walk stops on the
    // exit button, so Enter presses that one.
    tabThrough(welcome, {exit, next, exit});
    desktop.press(Key::Enter);
    EXPECT_EQ(quonrel.end(), 0);
}

TEST_F(Start, OnlyADisplayNameWithTextLetsTheUserOn) {
    enum class Then { Login, Refusal, ErrorAndRefusal };
    const std::vector<std::pair<Record, Then>> cases{
        {{}, Then::Refusal},
        {{"Publisher", "text", "KELVO"}, Then::Refusal},
        {{"DisplayName", "text", ""}, Then::Refusal},
        {{"DisplayName", "bytes", std::string(128, 'x')}, Then::ErrorAndRefusal},
        {{"DisplayName", "text", "  "}, Then::Login},
        {{"DisplayName", "text", std::string(127, 'x')}, Then::Login},
        {{"DisplayName", "text", "企业管理软件" + std::string(200, 'x')}, Then::Login},
    };
    // The fixture's program has to end first, because a second one on this desktop would only
    // report the running instance.
    desktop.clickCloseBox(quonrel.window(kWelcome));
    ASSERT_EQ(quonrel.end(), 0);

    for (const auto& [value, then] : cases) {
        SCOPED_TRACE(testing::PrintToString(value));
        setUninstallKey(desktop, value);
        Quonrel program{desktop};
        program.window(kWelcome);
        desktop.press(Key::Enter);

        // The error box comes before the refusal, so this case also goes through the else branch
        // below.
        if (then == Then::ErrorAndRefusal) {
            answerBox(program, "Quonrel", testing::MatchesRegex("6:.+"), "none");
        }
        if (then == Then::Login) {
            desktop.clickCloseBox(program.window(kLogin));
        } else {
            answerBox(program, "版本提示", "该机器上没有正确安装【W6.90】，请确认！", "blue");
        }
        ASSERT_EQ(program.end(), 0);
    }
}

}  // namespace
}  // namespace driver
