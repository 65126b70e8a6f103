#pragma once

#include <optional>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

// A list in report view with one column, whose items stay in the order in which they were added.
class ListView : public Control {
public:
    struct Item {
        std::string key;
        std::string text;
    };

    ListView(Window& window, const Box& box, const Font& font);

    int width() const { return width_; }
    void addColumn(const std::string& header, int width);

    const std::vector<Item>& items() const { return items_; }
    std::optional<std::size_t> selectedIndex() const;
    void add(const Item& item);
    void remove(std::size_t index);
    void clear();

    std::function<void()> onDblClick;

private:
    void notified(unsigned code, unsigned item) override;

    int width_;
    std::vector<Item> items_;
};

// Pictures of 16 x 16 pixels made from icon resources, numbered from 1.
class ImageList {
public:
    ImageList(std::initializer_list<const char*> icons);

private:
    friend class Toolbar;
    Owned<_IMAGELIST> images_;
};

// Buttons with a caption under a picture, and a separator between each two.
class Toolbar : public Control {
public:
    struct Tool {
        std::string key;
        std::string caption;
        int image;
    };

    Toolbar(Window& window, const Box& box, Size buttonSize, const ImageList& images,
            std::vector<Tool> tools);

    std::function<void(const std::string& key)> onButtonClick;

private:
    void notified(unsigned code, unsigned item) override;

    std::vector<Tool> tools_;
};

class StatusBar : public Control {
public:
    // One more panel takes the rest of the bar.
    StatusBar(Window& window, const Box& box, std::initializer_list<int> panelWidths);

    // Panels are numbered from 1.
    void setPanelText(unsigned panel, const std::string& text);
};

}  // namespace ui
