#pragma once

#include "platform/ui/controls.h"
#include "repair/screen.h"

namespace app {

// Stands over the main window during a run, and is the screen that the engine talks to.
class frmProcess : public ui::Window, public repair::Screen {
public:
    explicit frmProcess(ui::Window& owner)
        : Window{owner,
                 {.caption = "Form1",
                  .clientSize = {6195, 1080},
                  .border = ui::Border::None,
                  .taskbarButton = false}} {}

    void showError(const std::string& description, const std::string& title) override {
        messageBox({.text = description, .icon = ui::Icon::Critical, .title = title});
    }
    void setProgressText(const std::string& text) override { Label1.setText(text); }
    void yield() override { application().yield(); }

private:
    ui::Picture Image2{*this, "BACKGROUND", {0, -930, 8100, 5205}};
    ui::Picture Image1{*this, "PROGRESS", {210, 60, 1095, 885}};
    ui::Label Label1{*this, "正在处理，请稍候..........................", {1590, 720}};
};

}  // namespace app
