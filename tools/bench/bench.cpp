// Times Quonrel.exe from outside, each figure beside its floor, and watches what it holds on to.

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "driver/quonrel.h"
#include "sample/sample_data.h"

namespace {

using namespace driver;

// Odd, so that median() finds a true middle: of 11 sorted values it takes index 5.
constexpr int kRepeats = 11;
constexpr int kRowsPerTable = 20'000;
// A run that sends another number of statements is rejected, since its time and its floor would
// then not belong to the same work.
constexpr std::size_t kStatementsPerRun = 216;
constexpr int kRounds = 50;

double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

// Works on its own copy, so the caller's order stays. The list must not be empty.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The two take turns, so that a busy moment of the machine hits both.
void compare(const char* what, double limit, const std::function<double()>& program,
             const std::function<double()>& floor) {
    std::vector<double> ours;
    std::vector<double> floors;
    for (int i = 0; i < kRepeats; ++i) {
        // The program must go before its floor: sameStatements replays what the run just before it
        // has sent.
        ours.push_back(program());
        floors.push_back(floor());
    }
    // Medians keep one slow run from deciding. With 220 ms against a floor of 200 ms the ratio is
    // 1.10, within a limit of 1.15. A ratio over the limit is only printed and does not stop the
    // benchmark.
    const double ratio = median(ours) / median(floors);
    std::printf("%-8s %7.1f ms   floor %7.1f ms   %.2f x   %s %.2f x\n", what, median(ours), median(floors),
                ratio, ratio <= limit ? "within" : "OVER", limit);
}

void measureStart(Desktop& desktop) {
    const auto start = [&](const char* program, const char* caption) {
        Desktop::Process process;
        const double time = millisecondsFor([&] {
            process = desktop.start(program);
            desktop.waitUntilReady(caption);
        });
        // Closing lies outside the measured time, and the wait keeps a program that is still
        // ending from slowing the next start.
        desktop.closeFromTaskbar(desktop.windows(process).at(0));
        waitUntil("its end", [&] { return desktop.exitCode(process).has_value(); });
        return time;
    };
    compare(
        "start", 1.5, [&] { return start("Quonrel.exe", kWelcome); },
        [&] { return start("empty_window.exe", "Empty"); });
}

void measureRuns(standin::Server& server, Desktop& desktop, Quonrel& quonrel) {
    WineProcess bareLoop{"bare_loop.exe", server.port()};
    // bare_loop takes its first line as the connection string. It connects before it starts its
    // clock, so the floor contains no login.
    bareLoop.writeLine(std::string{"Driver={SQL Server};Server=(local);UID=SA;PWD="} + sample::kPassword);
    const auto sameStatements = [&] {
        const std::vector<std::string> statements = server.takeStatements();
        if (statements.size() != kStatementsPerRun) {
            throw std::runtime_error{"The run sent " + std::to_string(statements.size()) + " statements."};
        }
        for (const std::string& statement : statements) {
            bareLoop.writeLine(statement);
        }
        // The empty line ends the group and starts the replay. The answer is in microseconds, so
        // 250000 becomes 250 ms.
        bareLoop.writeLine("");
        return std::stod(bareLoop.readLine()) / 1000;
    };
    const auto runFrom = [&](const Widget& button) {
        // Drops what the server has noted so far, the floor's replay included, so that the next
        // count covers this run alone.
        server.takeStatements();
        const double time = millisecondsFor([&] {
            desktop.click(button);
            desktop.waitUntilReady(kResult);
        });
        // The clock has stopped once the result is ready; reading it is the driver's own work.
        quonrel.readAndCloseResult();
        return time;
    };

    compare(
        "CHECK", 1.15, [&] { return runFrom(quonrel.tool("检测")); }, sameStatements);

    // Repaired first: the floor would send the one INSERT a second time.
    const auto update = [&] {
        // The backup dialog is opened and ticked before the clock starts, so only the confirming
        // click and the repair are timed.
        quonrel.clickTool("修复");
        const double time = runFrom(quonrel.tickBackup());
        quonrel.closeFinalMessage();
        return time;
    };
    update();
    compare("UPDATE", 1.15, update, sameStatements);
}

void measureGrowth(Desktop& desktop, Quonrel& quonrel) {
    for (int round = 1; round <= kRounds; ++round) {
        quonrel.clickTool("检测");
        quonrel.readAndCloseResult();
        quonrel.clickTool("修复");
        desktop.click(quonrel.tickBackup());
        quonrel.readAndCloseResult();
        quonrel.closeFinalMessage();
        // Prints after rounds 1, 25 and 50: growth from 25 to 50 tells a steady leak from what the
        // first rounds set up once.
        if (round == 1 || round == kRounds / 2 || round == kRounds) {
            desktop.waitUntilReady(kMain);
            const Usage usage = desktop.usage(quonrel.process());
            std::printf("after %2d x CHECK and UPDATE: %d KB, %d GDI handles, %d USER handles\n", round,
                        usage.memoryKb, usage.gdiHandles, usage.userHandles);
        }
    }
}

void chooseAllIn(Quonrel& quonrel) {
    quonrel.logIn(sample::kPassword);
    quonrel.chooseAll();
}

void measure() {
    standin::Server server{sample::kPassword};
    sample::load(server, kRowsPerTable);
    std::printf("Medians of %d; 72 tables of %d rows\n", kRepeats, kRowsPerTable);
    {
        // This block ends the first desktop and its programs before the second one opens, so that
        // growth is measured on a freshly started program.
        Desktop desktop{server.port()};
        setUninstallKey(desktop);
        measureStart(desktop);
        Quonrel quonrel{desktop};
        chooseAllIn(quonrel);
        measureRuns(server, desktop, quonrel);
    }
    Desktop desktop{server.port()};
    Quonrel quonrel{desktop};
    chooseAllIn(quonrel);
    measureGrowth(desktop, quonrel);
}

}  // namespace

int main() {
    // Line buffering shows each figure as soon as it is known, even when the output goes to a
    // pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    try {
        measure();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
