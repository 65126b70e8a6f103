#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

// All geometry is in twips, 1/1440 inch.
struct Size {
    int width;
    int height;
};

struct Box {
    int left;
    int top;
    int width = 0;
    int height = 0;
};

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

struct Font {
    const char* face = "宋体";
    double points = 9;
    bool bold = false;
};

enum class Border { None, FixedSingle, FixedDialog, Sizable };

struct WindowDesign {
    std::string caption;
    Size clientSize;
    Border border;
    const char* icon = nullptr;  // a resource name
    bool taskbarButton = true;
    bool centredOverOwner = false;  // otherwise centred on the screen
};

enum class Align { Left, Centre, Right };

struct LabelDesign {
    Font font = {};
    std::optional<Colour> colour = {};  // otherwise the system's window-text colour
    Align align = Align::Left;
    bool wraps = false;
};

enum class Icon { None, Critical, Exclamation, Information };
enum class Buttons { Ok, OkCancel };
enum class Answer { Ok, Cancel };

struct Message {
    std::string text;
    Icon icon = Icon::None;
    Buttons buttons = Buttons::Ok;
    std::string title = {};  // otherwise the application title
};

}  // namespace ui
