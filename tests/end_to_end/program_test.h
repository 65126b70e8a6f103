#pragma once

#include <gmock/gmock.h>

#include "driver/quonrel.h"
#include "sample/sample_data.h"

namespace driver {

using Texts = std::vector<std::string>;

inline Texts textsOf(const Widgets& widgets) {
    Texts texts;
    for (const Widget& widget : widgets) {
        texts.push_back(widget.text);
    }
    return texts;
}

// The real Quonrel.exe, just started, on a machine with the edition installed and the sample data on
// "(local)". Input is handled in order, so where a step must do nothing, a later step with a visible effect
// shows that its turn has passed.
class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        sample::load(server);
        setUninstallKey(desktop);
    }

    // Waits for a message box, checks it, and presses one of its buttons.
    // `icon` is the icon's colour: "red" for an error, "yellow" for a warning, "blue" for information, or
    // "none".
    void answerBox(Quonrel& program, const std::string& title, const testing::Matcher<std::string>& text,
                   const std::string& icon, const std::string& answer = "确定") {
        const Widget box = program.box(title);
        std::optional<Widget> picture;
        for (const Widget& control : desktop.controls(box)) {
            constexpr unsigned long iconStyle = 3;
            if (control.kind == "Static" && (control.style & 0x1F) == iconStyle) {
                picture = control;
            } else if (control.kind == "Static") {
                EXPECT_THAT(control.text, text);
            }
        }
        waitUntil("a " + icon + " icon", [&] { return (picture ? desktop.hue(*picture) : "none") == icon; });
        program.closeWith(box, answer);
    }

    void answerBox(const std::string& title, const testing::Matcher<std::string>& text,
                   const std::string& icon, const std::string& answer = "确定") {
        answerBox(quonrel, title, text, icon, answer);
    }

    void waitForFocus(const Widget& window, const Widget& control) {
        waitUntil("the focus on " + control.kind + " " + control.text, [&] {
            const Widgets controls = desktop.controls(window);
            return std::ranges::find(controls, control.handle, &Widget::handle)->current;
        });
    }

    // Presses Tab once for each control, which must then have the focus.
    void tabThrough(const Widget& window, const Widgets& order) {
        for (const Widget& control : order) {
            desktop.press(Key::Tab);
            waitForFocus(window, control);
        }
    }

    void waitForItems(const Widget& control, const testing::Matcher<const Texts&>& texts) {
        waitUntil("a list that " + testing::DescribeMatcher<const Texts&>(texts),
                  [&] { return texts.Matches(textsOf(desktop.items(control))); });
    }

    standin::Server server{sample::kPassword};
    Desktop desktop{server.port()};
    Quonrel quonrel{desktop};
};

}  // namespace driver
