/*
 * Presents a finished report as read-only text with one button to close it. The text is handed
 * over in the constructor, so a caller must complete the report before building the window.
 */
#pragma once

#include "platform/ui/controls.h"
#include "tool_state.h"

namespace app {

// Shows gReport as it stands when the window is loaded.
class frmResult : public ui::Window {
public:
    frmResult(ui::Window& owner, const ToolState& state)
        : Window{owner,
                 {.caption = "处理结果",
                  .clientSize = {5955, 4725},
                  .border = ui::Border::FixedSingle,
                  .icon = "RESULT",
                  .centredOverOwner = true}},
          txt_result{*this, state.gReport, {30, 60, 5865, 4155}, ui::TextBox::Mode::ReadOnlyLines} {
        CmdOK.onClick = [this] { unload(); };
    }

private:
    static constexpr ui::Font kLarge{"宋体", 12};

    ui::Picture Image2{*this, "BACKGROUND", {0, -1140, 8100, 6375}};
    // Has no initialiser here because its text comes from the constructor's argument; it is still
    // built in this place, between Image2 and CmdOK.
    ui::TextBox txt_result;
    ui::Button CmdOK{*this, "确定", {4650, 4290, 1095, 405}, kLarge};
    ui::Label Label1{*this, "编号准确，业务顺畅", {300, 4380}, {.font = kLarge}};
};

}  // namespace app
