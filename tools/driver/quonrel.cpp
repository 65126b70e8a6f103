/*
 * Drives the program's windows as a user would: a step finds a window or control by caption, sends
 * clicks or keys through Desktop, then usually polls with waitUntil for the effect. The steps
 * depend on order, since each starts from a window that an earlier one brought up. HeldStatement
 * acts on the server's side instead, sharing one State between the server's callback and its
 * owner.
 */
#include "driver/quonrel.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "product_codes.h"

namespace driver {
namespace {

// When several widgets share a text, the first one wins.
Widget withText(const Widgets& widgets, const std::string& text) {
    const auto found = std::ranges::find(widgets, text, &Widget::text);
    if (found == widgets.end()) {
        throw std::runtime_error{"Nothing there reads " + text};
    }
    return *found;
}

}  // namespace

void setUninstallKey(Desktop& desktop, const Record& value) {
    desktop.resetKey(
        std::string{R"(SOFTWARE\Microsoft\Windows\CurrentVersion\Uninstall\)"} + product_codes::W6_90, value);
}

// "#32770" is the window class of Windows dialogs: a box must have it and a window must not, so
// equal captions are not confused.
Widget Quonrel::waitForActive(const std::string& caption, bool isBox) {
    Widgets seen;
    const auto isWanted = [&](const Widget& each) {
        return each.text == caption && (each.kind == "#32770") == isBox && each.current && each.enabled();
    };
    try {
        // Each try stores its list in `seen`, so the widget returned below comes from the very
        // list that passed, and the error can show the last one.
        waitUntil((isBox ? "the box " : "the window ") + caption,
                  [&] { return std::ranges::any_of(seen = windows(), isWanted); });
    } catch (const std::runtime_error& error) {
        std::string message = std::string{error.what()} + "; there are:";
        for (const Widget& each : seen) {
            message += " [" + each.kind + " " + each.text + (each.current ? ", active]" : "]");
        }
        throw std::runtime_error{message};
    }
    return *std::ranges::find_if(seen, isWanted);
}

int Quonrel::end() {
    std::optional<int> code;
    waitUntil("the program to end", [&] { return (code = desktop_.exitCode(process_)).has_value(); });
    return *code;
}

// `index` counts from 0 among the controls of this kind alone; at() throws if there are too few.
Widget Quonrel::control(const Widget& window, const std::string& kind, std::size_t index) {
    Widgets controls = desktop_.controls(window);
    std::erase_if(controls, [&](const Widget& each) { return each.kind != kind; });
    return controls.at(index);
}

Widget Quonrel::button(const Widget& window, const std::string& caption) {
    return withText(desktop_.controls(window), caption);
}

Widget Quonrel::item(const Widget& control, const std::string& text) {
    return withText(desktop_.items(control), text);
}

void Quonrel::closeWith(const Widget& window, const std::string& caption) {
    desktop_.click(button(window, caption));
    waitUntil(window.text + " to close",
              [&] { return std::ranges::count(windows(), window.handle, &Widget::handle) == 0; });
}

void Quonrel::leaveWelcome() {
    closeWith(window(kWelcome), "下一步");
}

void Quonrel::connect(const std::string& password) {
    const Widget login = window(kLogin);
    desktop_.press(Key::Tab);
    desktop_.type(password);
    desktop_.press(Key::Tab);
    waitUntil("a year to be selected", [&] { return !control(login, kComboBox, 1).text.empty(); });
}

void Quonrel::acceptLogin() {
    closeWith(window(kLogin), "确定");
}

Widget Quonrel::logIn(const std::string& password) {
    leaveWelcome();
    connect(password);
    acceptLogin();
    return window(kMain);
}

void Quonrel::chooseAll() {
    const Widget main = window(kMain);
    const Widget available = control(main, kListView, 0);
    desktop_.click(button(main, ">>"));
    waitUntil("the available list to empty", [&] { return desktop_.items(available).empty(); });
}

Widget Quonrel::tickBackup() {
    const Widget backup = window(kBackup);
    desktop_.click(button(backup, "已确认做好数据(QZSYSTEM库)备份"));
    // Looks the button up again on each try, and once more for the caller, instead of keeping a
    // Widget read before the click took effect.
    waitUntil("OK to be enabled", [&] { return button(backup, "确定").enabled(); });
    return button(backup, "确定");
}

std::string Quonrel::readAndCloseResult() {
    const Widget result = window(kResult);
    std::string report = control(result, kTextBox).text;
    closeWith(result, "确定");
    return report;
}

void Quonrel::closeFinalMessage() {
    closeWith(box("提示"), "确定");
}

struct HeldStatement::State {
    std::atomic<bool> reached = false;
    std::atomic<bool> released = false;
    std::atomic<standin::Verdict> verdict = standin::Verdict::Execute;
};

HeldStatement::HeldStatement(standin::Server& server, const std::string& text)
    : state_{std::make_shared<State>()} {
    // The callback owns a share of the State, which therefore outlives the HeldStatement if the
    // server still calls back.
    server.beforeStatement([state = state_, text](const std::string& statement) {
        // The exchange runs only when the text matches: the first match finds false and is held,
        // later ones find true and execute at once.
        if (statement.find(text) == std::string::npos || state->reached.exchange(true)) {
            return standin::Verdict::Execute;
        }
        // Returns at once if release came first.
        state->released.wait(false);
        return state->verdict.load();
    });
}

void HeldStatement::waitUntilReached() const {
    waitUntil("the statement to reach the server", [this] { return state_->reached.load(); });
}

void HeldStatement::release(standin::Verdict verdict) const {
    // Only the first release counts, so the destructor does not replace a verdict given earlier.
    if (!state_->released) {
        state_->verdict = verdict;
        // Set after the verdict, which the held thread reads as soon as it sees this flag.
        state_->released = true;
        state_->released.notify_all();
    }
}

}  // namespace driver
