/*
 * Combines fixed greeting texts, three labels that the constructor completes, and two buttons. One
 * button leads through next() to the stored callback, the other just closes the window.
 */
#pragma once

#include "platform/ui/controls.h"
#include "tool_state.h"

namespace app {

// The first window. It lets the user on only where the tool's edition of the ERP is installed.
class frmWelcome : public ui::Window {
public:
    // The state is written here and kept by reference, so it must outlive the window. The callback
    // is stored for next(), which calls it only after the edition has been found.
    frmWelcome(ui::Application& application, ToolState& state, std::function<void()> showLogin);

private:
    void next();

    static constexpr ui::LabelDesign kTitle{.font = {"黑体", 14.25, true}, .align = ui::Align::Centre};
    static constexpr ui::LabelDesign kStrong{.font = {"黑体", 10.5, true}};
    static constexpr ui::LabelDesign kParagraph{.wraps = true};

    ToolState& state_;
    std::function<void()> showLogin_;

    ui::Picture Image1{*this, "BANNER", {0, -30, 8715, 975}};
    ui::Picture Image2{*this, "WELCOME_SIDE", {0, 3330, 3285, 1935}};
    // Centred text needs a width to be centred in, while labels of a single line elsewhere give
    // just a position.
    ui::Label labTitle{*this, "欢迎使用KELVOERP-W6", {30, 1020, 8610, 285}, kTitle};
    // This is only the beginning of the text: the constructor appends the edition, as it also
    // appends to labTitle and labToolNum.
    ui::Label labVersion{*this, "适用版本：", {3510, 1380}, kStrong};
    ui::Label Label6_1{*this, "尊敬的用户：", {480, 1410}};
    ui::Label Label6_2{*this, "    您好！", {480, 1710}};
    // Neighbouring literals join into one text, so the breaks between them do not show; the four
    // leading spaces indent the paragraph.
    ui::Label Label1{*this,
                     "    "
                     "感谢您选择KELVO的产品与服务。二十多年来，我们始终专注于企业管理软件，已陪伴数万家制造企"
                     "业用户共同成长。",
                     {450, 1980, 7800, 420},
                     kParagraph};
    ui::Label Label3{
        *this,
        "    我们向每一位正版用户郑重承诺：提供持续的产品更新、及时的技术支持和可靠的数据维护服务。"
        "为保证服务质量，我们已在支持服务网站上公布全部授权服务伙伴的名单，敬请在接受服务前查询核实。",
        {450, 2400, 7800, 735},
        kParagraph};
    ui::Label Label4{*this,
                     "    请维护您的合法权益。如有任何疑问或建议，欢迎通过以下方式与我们联系。",
                     {480, 3240, 7800, 375},
                     kParagraph};
    ui::Label Label6_0{*this, "KELVO软件有限公司", {5760, 3960}, kStrong};
    ui::Label Label5{*this, "全国客户服务中心：400-000-0000", {3030, 4740}, kStrong};
    ui::Label Label7{*this, "全国支持服务网站：support.example.com", {3030, 5040}, kStrong};
    ui::HorizontalLine Line1{*this, 0, 8640, 5280};
    ui::Label labToolNum{*this, "工具编号：", {210, 5580}, kStrong};
    ui::Button Cmd_next{*this, "下一步", {6120, 5490, 1095, 375}};
    ui::Button Cmd_Exit{*this, "退出", {7560, 5490, 1095, 375}};
};

}  // namespace app
