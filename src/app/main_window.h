/*
 * Lays out the window in which documents are picked and then checked or repaired. Toolbar clicks
 * enter through buttonClick, which leads to check or update, and both give runChosenKeys a
 * function of the KeyStep form. The right-hand list is the work list of a run.
 */
#pragma once

#include "platform/ui/common_controls.h"
#include "platform/ui/controls.h"
#include "repair/screen.h"
#include "tool_state.h"

namespace app {

// The lists of available and of chosen documents, and the toolbar that runs CHECK and UPDATE over the chosen.
class frmMain : public ui::Window {
public:
    frmMain(ui::Application& application, ToolState& state);

private:
    using KeyStep = void(ToolState&, repair::Screen&, std::string_view key);

    void buttonClick(const std::string& key);
    void check();
    void update();
    // The step is a reference to a plain function, so checkByKey and repairByKey fit directly and
    // there is no null case to handle.
    void runChosenKeys(KeyStep& step);
    bool queryUnload();

    static constexpr ui::Colour kFrameColour{240, 240, 240};
    static constexpr ui::Font kListFont{"宋体", 10.5};

    ToolState& state_;

    ui::Picture Image2{*this, "BACKGROUND", {0, -1380, 10740, 10605}};
    ui::ImageList ImageList1{"TOOL_CHECK", "TOOL_UPDATE", "TOOL_EXIT"};
    // The first text of each button is the key that buttonClick compares, so a change must be made
    // in both places.
    ui::Toolbar Toolbar1{*this,
                         {0, 0, 10335, 555},
                         {465, 525},
                         ImageList1,
                         {{"CHECK", "检测", 1}, {"UPDATE", "修复", 2}, {"EXIT", "退出", 3}}};
    // The frames stand before the buttons and lists because members are built in this order, and
    // those call inside() on them.
    ui::Frame Frame1{*this, {0, 870, 4515, 7815}, kFrameColour};
    ui::Frame Frame2{*this, {4650, 870, 945, 7815}, kFrameColour};
    ui::Frame Frame3{*this, {5670, 870, 4575, 7815}, kFrameColour};
    ui::Button Cmd_SelectOne{*this, ">", Frame2.inside({60, 2070, 795, 375})};
    ui::Button Cmd_SelectAll{*this, ">>", Frame2.inside({60, 3120, 795, 375})};
    ui::Button Cmd_UnSelectOne{*this, "<", Frame2.inside({60, 4170, 795, 375})};
    ui::Button Cmd_UnSelectAll{*this, "<<", Frame2.inside({60, 5220, 795, 375})};
    ui::ListView LV_Ori{*this, Frame1.inside({60, 210, 4365, 7515}), kListFont};
    ui::ListView LV_Excu{*this, Frame3.inside({60, 210, 4425, 7515}), kListFont};
    ui::StatusBar StatusBar1{*this, {0, 8700, 10335, 435}, {3000, 3000}};
};

}  // namespace app
