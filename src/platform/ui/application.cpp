/*
 * Connects the thread to COM and the common controls, pumps its messages and shows message boxes.
 * `run` and `yield` both pass messages to `dispatch`, which offers them to the loaded window
 * concerned before the system's usual handling. `loaded_` decides both where a message goes and
 * when `run` ends.
 */
#include "platform/ui/application.h"

#include <algorithm>

#include "platform/ui/window.h"
#include "platform/win32.h"

#include <commctrl.h>
#include <objbase.h>

namespace ui {
namespace {

UINT styleOf(Icon icon) {
    switch (icon) {
    case Icon::Critical:
        return MB_ICONERROR;
    case Icon::Exclamation:
        return MB_ICONEXCLAMATION;
    case Icon::Information:
        return MB_ICONINFORMATION;
    case Icon::None:
        break;
    }
    return 0;
}

}  // namespace

// COM is for the picture decoders.
Application::Application(std::string title)
    : title_{std::move(title)}, comStarted_{SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))} {
    const INITCOMMONCONTROLSEX controls{sizeof controls,
                                        ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    // While a long statement runs, Windows would put a "not responding" copy in place of each window,
    // whose close box offers to end the program in the middle of its work.
    DisableProcessWindowsGhosting();
}

Application::~Application() {
    // Only a successful start may be balanced by `CoUninitialize`.
    if (comStarted_) {
        CoUninitialize();
    }
}

void Application::run() {
    runWhile([this] { return !loaded_.empty(); });
}

void Application::yield() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        dispatch(message);
    }
}

void Application::runWhile(const std::function<bool()>& condition) {
    MSG message;
    // The condition comes first, so that the loop does not wait for another message once a handler
    // has made it false. `GetMessageW` gives 0 for WM_QUIT and -1 for an error; both end the loop.
    while (condition() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        dispatch(message);
    }
}

void Application::dispatch(const MSG& message) {
    // Input is addressed to the control that has the focus or the mouse, while `loaded_` holds
    // whole windows.
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    const auto window = std::ranges::find(loaded_, root, &Window::handle_);
    if (window == loaded_.end() || !(*window)->takeInput(message)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

Answer Application::showBox(HWND owner, const Message& message) const {
    const UINT buttons = message.buttons == Buttons::OkCancel ? MB_OKCANCEL : MB_OK;
    const int answer = MessageBoxW(owner, platform::toWide(message.text).c_str(),
                                   platform::toWide(message.title.empty() ? title_ : message.title).c_str(),
                                   buttons | styleOf(message.icon));
    // Anything but IDOK counts as Cancel, including the 0 of a box that could not be shown.
    return answer == IDOK ? Answer::Ok : Answer::Cancel;
}

}  // namespace ui
