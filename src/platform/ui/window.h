#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/application.h"
#include "platform/ui/design.h"
#include "platform/ui/handles.h"

namespace ui {

class Button;
class Control;

// A top-level window. A derived class declares its controls as members, in tab order, after its pictures.
// Constructing it loads the window. Unloading takes it off the screen for good but leaves the object
// alive, so a window may unload itself inside one of its own handlers.
class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Returns at once. The owner, if there is one, takes no input until this window is unloaded.
    void show();

    // Like show, but returns only when the window has been unloaded.
    void showModal();

    // Unloads the window unless onQueryUnload refuses.
    void unload();

    Answer messageBox(const Message& message);

    Application& application() const { return application_; }

protected:
    Window(Application& application, const WindowDesign& design);
    Window(Window& owner, const WindowDesign& design);
    ~Window();

    void setDefaultButton(Button& button);

    // Asked before the window is unloaded and before Windows ends the session; false refuses.
    std::function<bool()> onQueryUnload;

private:
    friend class Application;
    friend class Control;
    friend class Frame;
    friend class Picture;

    Window(Application& application, Window* owner, const WindowDesign& design);

    static std::intptr_t procedure(HWND__* handle, unsigned message, std::uintptr_t w, std::intptr_t l);
    std::intptr_t handleMessage(HWND__* handle, unsigned message, std::uintptr_t w, std::intptr_t l);
    void paintBackground(HDC__* target) const;
    Control* controlOf(HWND__* handle) const;
    bool takesInput() const;
    bool mayUnload();
    bool allowSessionToEnd();
    void destroy();

    // Runs a handler from the message loop, never from inside the control that caused it.
    // It is dropped if by then the window is unloaded or takes no input.
    void post(std::function<void()> handler);
    void runPosted();

    // Sees input before the controls do; true means that it has been dealt with.
    bool takeInput(const tagMSG& message);
    bool takeKey(std::uintptr_t key);
    bool takeClick(Control* control);

    void moveFocus(HWND__* from, bool backwards);
    void noteFocus(Control& control);
    void raiseFocusEvents();
    Button* buttonForEnter() const;

    Application& application_;
    Window* owner_;
    bool closable_;
    HWND__* handle_ = nullptr;
    Owned<HICON__> smallIcon_;
    Owned<HICON__> largeIcon_;
    Owned<HBITMAP__> backdropBitmap_;
    Owned<HDC__> backdrop_;  // the background with its pictures, composed once

    std::vector<Control*> controls_;
    Button* defaultButton_ = nullptr;
    Control* focused_ = nullptr;    // keeps its value while another window or program has the focus
    Control* announced_ = nullptr;  // the focused control as far as the handlers have been told
    std::deque<std::function<void()>> posted_;
    unsigned boxesShown_ = 0;
    bool askingToUnload_ = false;
};

}  // namespace ui
