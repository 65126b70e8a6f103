/*
 * Turns each look and each action into one request to the probe and its text answer into values.
 * All of them pass through ask(), which writes one line and reads up to an empty one, so requests
 * and answers stay paired. Widgets are snapshots: clicks go to the place where a widget was last
 * seen, and the caller must look again after anything moves. Waiting is done by repeating a
 * request through waitUntil().
 */
#include "driver/desktop.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>
#include <utility>

namespace driver {

using namespace std::chrono_literals;

void waitUntil(const std::string& what, const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!condition()) {
        // The deadline is checked only after a failed try, so the condition runs at least once,
        // and a slow try that succeeds still counts. A try that blocks is not interrupted.
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error{"Waited in vain for " + what};
        }
        std::this_thread::sleep_for(2ms);
    }
}

Desktop::Process Desktop::start(const std::string& program) {
    return ask({"start", windowsProgram(program)}).at(0).at(0);
}

std::optional<int> Desktop::exitCode(const Process& process) {
    const auto answer = ask({"exitCode", process});
    // No record means that the program still runs. An exit code is unsigned, and one such as
    // 3221225477 would not fit std::stoi; it becomes a negative int here.
    return answer.empty() ? std::nullopt : std::optional{static_cast<int>(std::stol(answer[0].at(0)))};
}

Usage Desktop::usage(const Process& process) {
    const Record figures = ask({"usage", process}).at(0);
    return {std::stoi(figures.at(0)), std::stoi(figures.at(1)), std::stoi(figures.at(2))};
}

void Desktop::waitUntilReady(const std::string& caption) {
    waitUntil(caption + " to be ready", [&] { return !ask({"readyInFront", caption}).empty(); });
}

std::string Desktop::screenshot(const Widget& window, const std::string& path) {
    // Painting reaches the screen in steps, and nothing tells of the last one.
    std::string last;
    int unchanged = 0;
    waitUntil("the window " + window.text + " to stand still", [&] {
        ask({"screenshot", window.handle, "Z:" + path});
        std::ifstream file{path, std::ios::binary};
        const std::string picture{std::istreambuf_iterator{file}, {}};
        // exchange() stores the new picture and gives back the previous one. Four matches in a
        // row, hence five equal pictures, end the wait; any difference starts the count again.
        unchanged = std::exchange(last, picture) == picture ? unchanged + 1 : 0;
        return unchanged >= 4;
    });
    return last;
}

void Desktop::press(std::initializer_list<Key> together) {
    Record request{"press"};
    for (const Key key : together) {
        request.push_back(std::to_string(static_cast<int>(key)));
    }
    ask(request);
}

void Desktop::click(const Widget& widget, int times) {
    ask({"click", std::to_string(widget.left + widget.width / 2),
         std::to_string(widget.top + widget.height / 2), std::to_string(times)});
}

void Desktop::clickCloseBox(const Widget& window) {
    constexpr int inset = 10;
    // The widget holds the client area, so the close box lies above its top right corner: left
    // 200, width 590 and top 150 give the point 780,140.
    ask({"click", std::to_string(window.left + window.width - inset), std::to_string(window.top - inset),
         "1"});
}

void Desktop::closeFromTaskbar(const Widget& window) {
    constexpr int close = 0x0010;
    // Posted, not sent: this returns before the program has dealt with the message.
    ask({"post", window.handle, std::to_string(close), "0"});
}

bool Desktop::logOffAllowed() {
    std::vector<Record> answer;
    waitUntil("the answer to the log-off", [&] { return !(answer = ask({"endSessionAnswer"})).empty(); });
    return answer[0].at(0) != "0";
}

void Desktop::resetKey(const std::string& path, const Record& value) {
    Record request{"resetKey", path};
    request.insert(request.end(), value.begin(), value.end());
    ask(request);
}

std::vector<Record> Desktop::ask(const Record& request) {
    probe_.writeLine(encode(request));
    std::vector<Record> answer;
    for (std::string line; !(line = probe_.readLine()).empty();) {
        answer.push_back(decode(line));
    }
    // Checked only after the whole answer has been read, so that the next request does not meet
    // leftovers of this one.
    if (!answer.empty() && answer[0].at(0) == kFailure) {
        throw std::runtime_error{request.at(0) + ": " + answer[0].at(1)};
    }
    return answer;
}

Widgets Desktop::look(const Record& request) {
    Widgets widgets;
    for (const Record& r : ask(request)) {
        // The fields are taken by position, in the order in which the probe's describe() writes
        // them.
        widgets.push_back({r.at(0), r.at(1), r.at(2), std::stoi(r.at(3)), std::stoi(r.at(4)),
                           std::stoi(r.at(5)), std::stoi(r.at(6)), std::stoul(r.at(7)), std::stoul(r.at(8)),
                           r.at(9), r.at(10) == "1"});
    }
    return widgets;
}

}  // namespace driver
