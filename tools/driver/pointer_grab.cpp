/*
 * Grabs the pointer with an empty event mask, so its events reach nobody while the display
 * connection stays open.
 */
#include "driver/pointer_grab.h"

#include <stdexcept>

#include <X11/Xlib.h>

namespace driver {

PointerGrab::PointerGrab() {
    Display* const display = XOpenDisplay(nullptr);
    if (!display) {
        throw std::runtime_error{"There is no X display; run this through the scripts."};
    }
    // Stored before the grab, so that a failed grab still closes the display.
    display_.reset(display, XCloseDisplay);
    if (XGrabPointer(display, DefaultRootWindow(display), False, 0, GrabModeAsync, GrabModeAsync, None, None,
                     CurrentTime) != GrabSuccess) {
        throw std::runtime_error{"Something else holds the pointer of the X display."};
    }
}

}  // namespace driver
