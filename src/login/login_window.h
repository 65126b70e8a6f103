#pragma once

#include "platform/ui/controls.h"
#include "tool_state.h"

namespace login {

// Asks for the server and the SA password, and lets the user choose an account set and a year.
// It connects when the account list takes the focus while it is empty.
class frmLogin : public ui::Window {
public:
    // `showMain` is called once the chosen database is the connection's default.
    frmLogin(ui::Application& application, ToolState& state, std::function<void()> showMain);

    void getAccount();
    void getYear();

private:
    void requireServerName();
    void connect();
    void showYearListMessage();
    void accept();

    static constexpr ui::LabelDesign kPrompt{.align = ui::Align::Right};

    ToolState& state_;
    std::function<void()> showMain_;

    ui::Picture Image1{*this, "BACKGROUND", {0, -30, 8100, 5205}};
    ui::Label Label1{*this, "服务器：", {2130, 1440, 1095, 180}, kPrompt};
    ui::TextBox txtServer{*this, "(local)", {3180, 1365, 2685, 330}};
    ui::Label Label2{*this, "SA密码：", {2130, 1960, 1095, 180}, kPrompt};
    ui::TextBox txtPass{*this, "", {3180, 1885, 2685, 330}, ui::TextBox::Mode::Password};
    ui::Label Label3{*this, "帐套：", {2130, 2480, 1095, 180}, kPrompt};
    ui::ComboBox Cob_Account{*this, {3180, 2430, 2685, 300}};
    ui::Button Cmd_OK{*this, "确定", {3000, 3750, 975, 375}};
    ui::Button Cmd_Exit{*this, "退出", {4380, 3750, 975, 375}};
    ui::Label Label4{*this, "会计年度：", {2325, 3000, 900, 180}, kPrompt};
    ui::ComboBox Cob_Year{*this, {3180, 2940, 2685, 300}};
};

}  // namespace login
