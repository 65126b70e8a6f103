#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/design.h"
#include "platform/ui/handles.h"

namespace ui {

class Window;

// The thread's connection to the window system. It outlives every window.
class Application {
public:
    explicit Application(std::string title);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Handles events until the last window has been unloaded.
    void run();

    // Handles the events that are pending, and returns.
    void yield();

    // For use while there is no window to own the box.
    Answer messageBox(const Message& message) const { return showBox(nullptr, message); }

private:
    friend class Picture;
    friend class Window;

    void runWhile(const std::function<bool()>& condition);
    void dispatch(const tagMSG& message);
    Answer showBox(HWND__* owner, const Message& message) const;

    std::string title_;
    std::vector<Window*> loaded_;
    DecodedPictures pictures_;  // every run opens windows with the same background
    bool comStarted_;
};

}  // namespace ui
