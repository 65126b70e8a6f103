#pragma once

#include <functional>
#include <optional>

#include "driver/pointer_grab.h"
#include "driver/protocol.h"
#include "driver/wine_process.h"

namespace driver {

// Windows' virtual-key codes.
enum class Key {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Alt = 18,
    Escape = 27,
    Space = 32,
    End = 35,
    Up = 38,
    Right = 39,
    Down = 40,
    F4 = 115
};

// A window, a control or an item of a control, as it was when it was looked at.
struct Widget {
    std::string handle;
    std::string kind;  // the window class
    std::string text;
    int left, top, width, height;  // on the screen; of a window, its client area
    unsigned long style;
    unsigned long extendedStyle;
    std::string owner;
    bool current;  // the active window, or the focused control

    bool enabled() const { return (style & 0x0800'0000) == 0; }
};
using Widgets = std::vector<Widget>;

struct Usage {
    int memoryKb;
    int gdiHandles;
    int userHandles;  // of the whole desktop
};

// Throws, naming what it waited for, if the condition does not come true in time.
void waitUntil(const std::string& what, const std::function<bool()>& condition);

// The Wine desktop, seen and worked as a user would. The programs started on it end with it.
class Desktop {
public:
    explicit Desktop(std::uint16_t serverPort) : probe_{"probe.exe", serverPort} {}

    using Process = std::string;
    Process start(const std::string& program);
    std::optional<int> exitCode(const Process& process);
    Usage usage(const Process& process);

    // Visible ones only, topmost first. The last two wait while the program is busy.
    Widgets windows(const Process& process) { return look({"windows", process}); }
    Widgets controls(const Widget& window) { return look({"controls", window.handle}); }
    Widgets items(const Widget& control) { return look({"items", control.handle}); }

    // Returns once that window is in front and its program has come back to its messages.
    void waitUntilReady(const std::string& caption);

    std::string hue(const Widget& widget) { return ask({"hue", widget.handle}).at(0).at(0); }

    // Saves a PNG file, and gives its bytes.
    std::string screenshot(const Widget& window, const std::string& path);

    void press(std::initializer_list<Key> together);
    void press(Key key) { press({key}); }
    void type(const std::string& text) { ask({"type", text}); }
    void click(const Widget& widget, int times = 1);
    void clickCloseBox(const Widget& window);
    void closeFromTaskbar(const Widget& window);

    // Asks a window whether the user may log off; the second waits for its answer.
    void askToLogOff(const Widget& window) { ask({"queryEndSession", window.handle}); }
    bool logOffAllowed();

    // In the 32-bit view of HKEY_LOCAL_MACHINE. `value` is its name, "text" or "bytes", and its content;
    // without it the key is removed.
    void resetKey(const std::string& path, const Record& value);

private:
    std::vector<Record> ask(const Record& request);
    Widgets look(const Record& request);

    PointerGrab pointerGrab_;
    WineProcess probe_;
};

}  // namespace driver
