#pragma once

#include <memory>

namespace driver {

// Keeps the X server's own pointer events from Wine while it lives. They arrive late, and Wine then lifts the
// window that was under the pointer above one opened since, so that a click meant for that one is lost.
class PointerGrab {
public:
    PointerGrab();

private:
    std::shared_ptr<void> display_;
};

}  // namespace driver
