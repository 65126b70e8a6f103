#include "platform/ui/window.h"

#include <algorithm>
#include <utility>

#include "platform/ui/controls.h"
#include "platform/ui/drawing.h"

namespace ui {
namespace {

using platform::required;

constexpr auto kClassName = L"QuonrelWindow";
constexpr UINT kRunPosted = WM_APP;

void registerClass(WNDPROC procedure) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    required(RegisterClassW(&windowClass) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS,
             "RegisterClass");
}

// When a pop-up window closes, Windows activates its owner rather than whichever window lies next.
DWORD styleOf(const WindowDesign& design) {
    if (design.border == Border::None) {
        return WS_POPUP;
    }
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | (design.border == Border::Sizable ? WS_THICKFRAME : 0);
}

DWORD extendedStyleOf(const WindowDesign& design) {
    return (design.border == Border::FixedDialog ? WS_EX_DLGMODALFRAME : 0) |
           (design.taskbarButton ? WS_EX_APPWINDOW : 0);
}

// Centred, but never with the caption bar out of reach.
RECT placeOf(const WindowDesign& design, HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT screen = monitor.rcWork;
    RECT around = screen;
    if (design.centredOverOwner) {
        GetWindowRect(owner, &around);
    }

    RECT frame = pixels({0, 0, design.clientSize.width, design.clientSize.height});
    AdjustWindowRectEx(&frame, styleOf(design), FALSE, extendedStyleOf(design));
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    const LONG left =
        std::max(screen.left, std::min((around.left + around.right - width) / 2, screen.right - width));
    const LONG top =
        std::max(screen.top, std::min((around.top + around.bottom - height) / 2, screen.bottom - height));
    return {left, top, left + width, top + height};
}

}  // namespace

Window::Window(Application& application, const WindowDesign& design) : Window{application, nullptr, design} {}

Window::Window(Window& owner, const WindowDesign& design) : Window{owner.application_, &owner, design} {}

Window::Window(Application& application, Window* owner, const WindowDesign& design)
    : application_{application}, owner_{owner}, closable_{design.border != Border::None} {
    if (design.icon) {
        smallIcon_ = loadIcon(design.icon, GetSystemMetrics(SM_CXSMICON));
        largeIcon_ = loadIcon(design.icon, GetSystemMetrics(SM_CXICON));
    }

    const RECT client = pixels({0, 0, design.clientSize.width, design.clientSize.height});
    backdropBitmap_ = createCanvas(client.right, client.bottom);
    backdrop_.reset(required(CreateCompatibleDC(nullptr), "CreateCompatibleDC"));
    SelectObject(backdrop_.get(), backdropBitmap_.get());
    FillRect(backdrop_.get(), &client, GetSysColorBrush(COLOR_WINDOW));

    registerClass(procedure);
    HWND ownerHandle = owner ? owner->handle_ : nullptr;
    const RECT place = placeOf(design, ownerHandle);
    handle_ = required(
        CreateWindowExW(extendedStyleOf(design), kClassName, platform::toWide(design.caption).c_str(),
                        styleOf(design), place.left, place.top, place.right - place.left,
                        place.bottom - place.top, ownerHandle, nullptr, GetModuleHandleW(nullptr), nullptr),
        "CreateWindowEx");
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SendMessageW(handle_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
    SendMessageW(handle_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(largeIcon_.get()));
    application_.loaded_.push_back(this);
}

Window::~Window() {
    destroy();
}

void Window::show() {
    ShowWindow(handle_, SW_SHOW);
    if (owner_) {
        EnableWindow(owner_->handle_, FALSE);
    }
    UpdateWindow(handle_);
}

void Window::showModal() {
    show();
    application_.runWhile([this] { return handle_ != nullptr; });
}

void Window::unload() {
    if (mayUnload()) {
        destroy();
    }
}

Answer Window::messageBox(const Message& message) {
    ++boxesShown_;
    return application_.showBox(takesInput() ? handle_ : GetLastActivePopup(handle_), message);
}

void Window::setDefaultButton(Button& button) {
    defaultButton_ = &button;
}

LRESULT Window::procedure(HWND handle, UINT message, WPARAM w, LPARAM l) {
    auto* const window = reinterpret_cast<Window*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (!window) {
        return DefWindowProcW(handle, message, w, l);
    }
    try {
        return window->handleMessage(handle, message, w, l);
    } catch (const std::exception& error) {
        window->messageBox({.text = error.what(), .icon = Icon::Critical});
        return 0;
    }
}

LRESULT Window::handleMessage(HWND handle, UINT message, WPARAM w, LPARAM l) {
    switch (message) {
    case kRunPosted:
        runPosted();
        return 0;
    case WM_COMMAND:
        if (Control* const control = controlOf(reinterpret_cast<HWND>(l))) {
            control->notified(HIWORD(w), LOWORD(w));
        }
        return 0;
    case WM_NOTIFY: {
        const auto& header = *reinterpret_cast<const NMHDR*>(l);
        if (Control* const control = controlOf(header.hwndFrom)) {
            control->notified(header.code, 0);
        }
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        if (const Control* const control = controlOf(reinterpret_cast<HWND>(l))) {
            return reinterpret_cast<LRESULT>(control->prepareColours(reinterpret_cast<HDC>(w)));
        }
        break;
    case WM_ERASEBKGND:
    case WM_PRINTCLIENT:
        paintBackground(reinterpret_cast<HDC>(w));
        return TRUE;
    case WM_SETFOCUS:
        if (focused_) {
            SetFocus(focused_->handle_);
        } else {
            moveFocus(nullptr, false);
        }
        return 0;
    case WM_CLOSE:
        // Alt+F4 reaches a window that has no close box, and the taskbar one that is disabled.
        if (closable_) {
            post([this] { unload(); });
        }
        return 0;
    case WM_QUERYENDSESSION:
        return allowSessionToEnd();
    default:
        break;
    }
    return DefWindowProcW(handle, message, w, l);
}

void Window::paintBackground(HDC target) const {
    BITMAP size{};
    GetObjectW(backdropBitmap_.get(), sizeof size, &size);
    BitBlt(target, 0, 0, size.bmWidth, size.bmHeight, backdrop_.get(), 0, 0, SRCCOPY);

    // A sizable window can outgrow its backdrop.
    RECT client{};
    GetClientRect(handle_, &client);
    for (const RECT& strip : {RECT{size.bmWidth, 0, client.right, client.bottom},
                              RECT{0, size.bmHeight, client.right, client.bottom}}) {
        if (!IsRectEmpty(&strip)) {
            FillRect(target, &strip, GetSysColorBrush(COLOR_WINDOW));
        }
    }
}

Control* Window::controlOf(HWND handle) const {
    const auto control = std::ranges::find(controls_, handle, &Control::handle_);
    return handle && control != controls_.end() ? *control : nullptr;
}

bool Window::takesInput() const {
    return IsWindowEnabled(handle_);
}

bool Window::mayUnload() {
    if (!onQueryUnload) {
        return true;
    }
    // A log-off can arrive while the question is on the screen already.
    if (std::exchange(askingToUnload_, true)) {
        return false;
    }
    const bool agreed = onQueryUnload();
    askingToUnload_ = false;
    return agreed;
}

bool Window::allowSessionToEnd() {
    // A window that the user cannot close stands for work that must not be cut short.
    if (!std::ranges::all_of(application_.loaded_, &Window::closable_) || !mayUnload()) {
        return false;
    }
    // Having agreed, the user expects the window to go. Under a modal window a handler is still waiting, so
    // this is dropped, and it is left to Windows to end the program.
    if (onQueryUnload) {
        post([this] { destroy(); });
    }
    return true;
}

void Window::destroy() {
    if (!handle_) {
        return;
    }
    // Were the owner still disabled, Windows would activate some other program's window in its place.
    if (owner_) {
        EnableWindow(owner_->handle_, TRUE);
    }
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(std::exchange(handle_, nullptr));
    std::erase(application_.loaded_, this);
}

void Window::post(std::function<void()> handler) {
    if (handler && takesInput()) {
        posted_.push_back(std::move(handler));
        PostMessageW(handle_, kRunPosted, 0, 0);
    }
}

void Window::runPosted() {
    if (posted_.empty()) {
        return;
    }
    const std::function<void()> handler = std::move(posted_.front());
    posted_.pop_front();
    if (takesInput()) {
        handler();
    }
}

bool Window::takeInput(const MSG& message) {
    switch (message.message) {
    case WM_KEYDOWN:
        return focused_ && (!takesInput() || takeKey(message.wParam));
    case WM_LBUTTONDOWN:
        return takeClick(controlOf(message.hwnd));
    default:
        return false;
    }
}

// In place of IsDialogMessage, under which Esc in a multi-line text box closes the window.
bool Window::takeKey(WPARAM key) {
    switch (key) {
    case VK_TAB:
        SendMessageW(handle_, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
        moveFocus(focused_->handle_, GetKeyState(VK_SHIFT) < 0);
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        if (focused_->send(WM_GETDLGCODE) & DLGC_BUTTON) {
            moveFocus(focused_->handle_, key == VK_LEFT || key == VK_UP);
            return true;
        }
        return false;
    case VK_RETURN:
        if (Button* const button = buttonForEnter(); button && !focused_->isDroppedDown()) {
            post(button->onClick);
            return true;
        }
        return false;
    case VK_ESCAPE:
        return !focused_->isDroppedDown();
    default:
        return false;
    }
}

// A list that fills itself when it takes the focus must do so before the click drops it down.
bool Window::takeClick(Control* control) {
    if (!control || !control->onGotFocus || control == announced_ || !takesInput()) {
        return false;
    }
    const unsigned boxesBefore = boxesShown_;
    control->setFocus();
    // Sent, so that the handlers run under the window procedure's guard like all others.
    while (!posted_.empty() && handle_) {
        SendMessageW(handle_, kRunPosted, 0, 0);
    }
    // If a box came between, the release of the mouse button went to the box, and the click is over.
    return boxesShown_ != boxesBefore || focused_ != control;
}

void Window::moveFocus(HWND from, bool backwards) {
    Control* const next = controlOf(GetNextDlgTabItem(handle_, from, backwards));
    if (next && (GetWindowLongW(next->handle_, GWL_STYLE) & WS_TABSTOP)) {
        next->setFocus();
    }
}

void Window::noteFocus(Control& control) {
    focused_ = &control;
    for (Control* const each : controls_) {
        each->markAsDefault(each == buttonForEnter());
    }
    post([this] { raiseFocusEvents(); });
}

void Window::raiseFocusEvents() {
    Control* const from = std::exchange(announced_, focused_);
    if (from == focused_) {
        return;
    }
    if (from && from->onLostFocus) {
        from->onLostFocus();
        // If that moved the focus on, the control in between is told neither that it came nor that it went.
        announced_ = focused_;
    }
    if (focused_ != from && focused_->onGotFocus) {
        focused_->onGotFocus();
    }
}

Button* Window::buttonForEnter() const {
    auto* const button = dynamic_cast<Button*>(focused_);
    return button ? button : defaultButton_;
}

}  // namespace ui
