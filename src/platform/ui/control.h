#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/window.h"

namespace ui {

// A child window of one of the system's control classes.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    std::string text() const;
    virtual void setFocus();

    // Raised only when the focus moves between controls of the window.
    std::function<void()> onGotFocus;
    std::function<void()> onLostFocus;

protected:
    struct Kind {
        const wchar_t* className;
        unsigned long style;
        unsigned long extendedStyle = 0;
    };

    Control(Window& window, const Kind& kind, const std::string& text, const Box& box, const Font& font = {});

    HWND__* handle() const { return handle_; }
    HFONT__* font() const { return font_.get(); }
    std::intptr_t send(unsigned message, std::uintptr_t w = 0, std::intptr_t l = 0) const;
    std::intptr_t sendData(unsigned message, std::uintptr_t w, const void* data) const;
    void post(std::function<void()> handler) { window_.post(std::move(handler)); }

    // Sets the text colours of a control that shows static text, and gives its background brush.
    // As it stands, the window's backdrop shows through.
    virtual HBRUSH__* prepareColours(HDC__* target) const;

private:
    friend class Window;

    virtual void notified(unsigned /*code*/, unsigned /*item*/) {}
    virtual void markAsDefault(bool /*isDefault*/) {}
    virtual bool isDroppedDown() const { return false; }

    static std::intptr_t procedure(HWND__* handle, unsigned message, std::uintptr_t w, std::intptr_t l,
                                   std::uintptr_t id, std::uintptr_t self) noexcept;

    Window& window_;
    Owned<HFONT__> font_;
    HWND__* handle_;  // null once the window has been unloaded
};

}  // namespace ui
