#pragma once

#include "platform/ui/control.h"

namespace ui {

// Pictures are painted into the window's backdrop, so they lie under every control.
class Picture {
public:
    Picture(Window& window, const char* resource, const Box& box);
};

// A box without a caption, drawn around controls that are declared after it.
class Frame : public Control {
public:
    Frame(Window& window, const Box& box, Colour background);

    // The place in the window of something placed within the frame.
    Box inside(const Box& box) const {
        return {box_.left + box.left, box_.top + box.top, box.width, box.height};
    }

private:
    Box box_;
};

class HorizontalLine : public Control {
public:
    HorizontalLine(Window& window, int fromX, int toX, int y);
};

// Text on a transparent background. The box is its least size: it grows to fit the text, downward if it
// wraps.
class Label : public Control {
public:
    Label(Window& window, const std::string& text, const Box& box, const LabelDesign& design = {});

    void setText(const std::string& text);

private:
    HBRUSH__* prepareColours(HDC__* target) const override;
    void fitTo(const std::string& text);

    Box box_;
    LabelDesign design_;
    long widest_ = 0;
};

class TextBox : public Control {
public:
    enum class Mode { SingleLine, Password, ReadOnlyLines };

    TextBox(Window& window, const std::string& text, const Box& box, Mode mode = Mode::SingleLine);

    void setFocus() override;

    std::function<void()> onChange;

private:
    HBRUSH__* prepareColours(HDC__* target) const override;
    void notified(unsigned code, unsigned item) override;

    Mode mode_;
};

// A drop-down list into which nothing can be typed. Its text is that of the selected entry, or empty.
class ComboBox : public Control {
public:
    ComboBox(Window& window, const Box& box);

    void add(const std::string& entry);
    void clear();
    int count() const;

    // Runs onClick before it returns.
    void select(int index);

    std::function<void()> onClick;

private:
    void notified(unsigned code, unsigned item) override;
    bool isDroppedDown() const override;
    void announceSelection();

    std::intptr_t announced_ = -1;
};

class Button : public Control {
public:
    Button(Window& window, const std::string& caption, const Box& box, const Font& font = {});

    void setEnabled(bool enabled);

    std::function<void()> onClick;

private:
    void notified(unsigned code, unsigned item) override;
    void markAsDefault(bool isDefault) override;
};

class CheckBox : public Control {
public:
    CheckBox(Window& window, const std::string& caption, const Box& box, Colour background);

    bool checked() const;

    std::function<void()> onClick;

private:
    HBRUSH__* prepareColours(HDC__* target) const override;
    void notified(unsigned code, unsigned item) override;

    Owned<HBRUSH__> background_;
};

}  // namespace ui
