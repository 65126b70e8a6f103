// Walks Quonrel.exe through CHECK, UPDATE, CHECK on the sample data, prints the three reports, and saves a
// screenshot of each window in the folder that it is given.

#include <filesystem>
#include <iostream>

#include "driver/quonrel.h"
#include "sample/sample_data.h"

namespace {

using namespace driver;

// Throws rather than exits, so that the server and the desktop are torn down before main reports
// the complaint and returns 1.
void require(bool condition, const char* complaint) {
    if (!condition) {
        throw std::runtime_error{complaint};
    }
}

void walk(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    standin::Server server{sample::kPassword};
    sample::load(server);
    Desktop desktop{server.port()};
    setUninstallKey(desktop);

    Quonrel quonrel{desktop};
    const auto photograph = [&](const char* caption, const char* file) {
        // The path must be absolute, because Desktop::screenshot puts a drive letter before it for
        // the probe, another process.
        desktop.screenshot(quonrel.window(caption), std::filesystem::absolute(folder / file));
    };
    const auto printResult = [&](const char* heading) {
        std::string report = quonrel.readAndCloseResult();
        // Without the carriage returns the report prints cleanly and can be compared with plain
        // text.
        std::erase(report, '\r');
        std::cout << "\n===== " << heading << " =====\n" << report << std::endl;
        return report;
    };

    photograph(kWelcome, "welcome.png");
    quonrel.leaveWelcome();
    quonrel.connect(sample::kPassword);
    photograph(kLogin, "login.png");
    quonrel.acceptLogin();
    const Widget available = quonrel.control(quonrel.window(kMain), kListView);
    for (const char* document : {"BOM版本", "BOM子件"}) {
        // A double click moves the document out of this list. Waiting for the list to shrink keeps
        // the next look from finding rows at places they are about to leave.
        const std::size_t before = desktop.items(available).size();
        desktop.click(quonrel.item(available, document), 2);
        waitUntil("the document to move", [&] { return desktop.items(available).size() < before; });
    }
    photograph(kMain, "main.png");
    quonrel.chooseAll();

    // Holds the run at a statement that names this table, so that the progress window stays up for
    // its picture. It must be set before the click, and released before the result can appear.
    const HeldStatement held{server, "'sfc_morouting'"};
    quonrel.clickTool("检测");
    held.waitUntilReached();
    photograph(kProgress, "progress.png");
    held.release();
    photograph(kResult, "result.png");
    // The sample data contains errors, so a first CHECK without any means that the walk proves
    // nothing.
    require(printResult("CHECK").starts_with("以下单据有错"), "The first CHECK found nothing.");

    quonrel.clickTool("修复");
    // Ticking gives back the confirming button, which is clicked only after the picture, as the
    // click closes this step.
    const Widget confirm = quonrel.tickBackup();
    photograph(kBackup, "backup.png");
    desktop.click(confirm);
    const std::string repairs = printResult("UPDATE");
    // The heading alone is not enough: a single failed table also puts the word for failure in the
    // report.
    require(repairs.starts_with("修复结果") && repairs.find("失败") == std::string::npos, "UPDATE failed.");
    quonrel.closeFinalMessage();

    quonrel.clickTool("检测");
    require(printResult("CHECK again") == "所选单据检测没有错误！", "The second CHECK is not clean.");

    quonrel.clickTool("退出");
    quonrel.closeWith(quonrel.box("Quonrel"), "确定");
    require(quonrel.end() == 0, "The program did not end normally.");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        require(argc == 2, "Usage: walk FOLDER");
        walk(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
