/*
 * Creates a child window of a system class, gives it a font and registers the control with its
 * window. From then on `procedure` sees each message before the system class does, reports focus
 * to the window and clears `handle_` when the child is destroyed. The other methods are thin
 * wrappers that send messages to that handle.
 */
#include "platform/ui/control.h"

#include "platform/ui/drawing.h"

#include <commctrl.h>

namespace ui {

Control::Control(Window& window, const Kind& kind, const std::string& text, const Box& box, const Font& font)
    : window_{window}, font_{createFont(font)} {
    const RECT place = pixels(box);
    handle_ =
        platform::required(CreateWindowExW(kind.extendedStyle, kind.className, platform::toWide(text).c_str(),
                                           WS_CHILD | WS_VISIBLE | kind.style, place.left, place.top,
                                           place.right - place.left, place.bottom - place.top, window.handle_,
                                           nullptr, GetModuleHandleW(nullptr), nullptr),
                           "CreateWindowEx");
    // The subclass carries the address of this object, so the control must stay where it is in
    // memory. Messages sent during creation have already gone by and never reach `procedure`.
    SetWindowSubclass(handle_, procedure, 0, reinterpret_cast<DWORD_PTR>(this));
    send(WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()));
    window.controls_.push_back(this);
}

Control::~Control() {
    // Controls are members, so they go before their window; it must not be left on screen without them.
    window_.destroy();
}

std::string Control::text() const {
    // The extra character is room for the NUL. The reported length may be more than the text
    // needs, so the string is then cut to the count copied.
    std::wstring wide(static_cast<std::size_t>(GetWindowTextLengthW(handle_)) + 1, L'\0');
    wide.resize(
        static_cast<std::size_t>(GetWindowTextW(handle_, wide.data(), static_cast<int>(wide.size()))));
    return platform::fromWide(wide);
}

void Control::setFocus() {
    SetFocus(handle_);
}

LRESULT Control::send(UINT message, WPARAM w, LPARAM l) const {
    return SendMessageW(handle_, message, w, l);
}

// `SendMessageW` returns only after the message has been handled, so for messages that copy what
// they are given, `data` may point to a local.
LRESULT Control::sendData(UINT message, WPARAM w, const void* data) const {
    return send(message, w, reinterpret_cast<LPARAM>(data));
}

HBRUSH Control::prepareColours(HDC target) const {
    SetTextColor(target, GetSysColor(COLOR_WINDOWTEXT));
    SetBkMode(target, TRANSPARENT);
    return static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
}

// An exception must not pass through the system's own frames; `noexcept` ends the program instead.
LRESULT Control::procedure(HWND handle, UINT message, WPARAM w, LPARAM l, UINT_PTR id,
                           DWORD_PTR self) noexcept {
    Control& control = *reinterpret_cast<Control*>(self);
    switch (message) {
    case WM_SETFOCUS:
        control.window_.noteFocus(control);
        break;
    case WM_UPDATEUISTATE:
        // A label has no keyboard cues, and would only paint its text a second time over the first.
        if (!(GetWindowLongW(handle, GWL_STYLE) & WS_TABSTOP)) {
            return 0;
        }
        break;
    case WM_NCDESTROY:
        // WM_NCDESTROY is the last message a window gets. The subclass has to be gone by then, yet
        // the message still goes on below so that the class can clean up.
        RemoveWindowSubclass(handle, procedure, id);
        control.handle_ = nullptr;
        break;
    default:
        break;
    }
    return DefSubclassProc(handle, message, w, l);
}

}  // namespace ui
