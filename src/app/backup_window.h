#pragma once

#include "platform/ui/controls.h"
#include "tool_state.h"

namespace app {

// Asks the user to confirm a backup before a repair, and leaves the answer in gBackupConfirmed.
class Dialog : public ui::Window {
public:
    Dialog(ui::Window& owner, ToolState& state);

private:
    static constexpr ui::Colour kRed{255, 0, 0};

    ui::Picture Image2{*this, "BACKGROUND", {-60, -930, 8100, 5205}};
    ui::Picture Image1{*this, "BACKUP", {30, 90, 2760, 2550}};
    ui::Button OKButton{*this, "确定", {3330, 2370, 1215, 375}};
    ui::Button CancelButton{*this, "取消", {4740, 2370, 1215, 375}};
    ui::Label Label1{*this, "重要提示：", {2880, 750}, {.font = {"宋体", 12, true}, .colour = kRed}};
    ui::Label Label2{*this,
                     "    执行该操作将对后台数据库进行修改！请确认您已经做好数据备份！",
                     {2940, 1230, 2910, 360},
                     {.colour = kRed, .wraps = true}};
    ui::CheckBox Check1{*this, "已确认做好数据(QZSYSTEM库)备份", {2880, 1860, 3105, 285}, {240, 240, 240}};
};

}  // namespace app
