/*
 * Moves documents between an available and a chosen list and runs one step, check or repair, over
 * each chosen key. What a run leaves in gReport gets a heading and is then shown in the result
 * window. A repair goes ahead only if the backup dialog has left its flag set.
 */
#include "app/main_window.h"

#include <array>
#include <ctime>

#include "app/backup_window.h"
#include "app/progress_window.h"
#include "app/result_window.h"
#include "repair/catalogue.h"
#include "repair/key_runs.h"

namespace app {
namespace {

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::array<char, 16> date{};
    std::strftime(date.data(), date.size(), "%Y-%m-%d", std::localtime(&now));
    return date.data();
}

// The row is copied before it is removed, since the index no longer leads to it afterwards.
// Without a selection nothing moves.
void moveSelected(ui::ListView& source, ui::ListView& target) {
    if (const auto index = source.selectedIndex()) {
        target.add(source.items().at(*index));
        source.remove(*index);
    }
}

// The source is cleared only after the loop, as removing rows inside it would disturb the items
// being walked.
void moveAll(ui::ListView& source, ui::ListView& target) {
    for (const ui::ListView::Item& item : source.items()) {
        target.add(item);
    }
    source.clear();
}

}  // namespace

frmMain::frmMain(ui::Application& application, ToolState& state)
    : Window{application,
             {.caption = kProgramTitle,
              .clientSize = {10335, 9135},
              .border = ui::Border::FixedSingle,
              .icon = "APP"}},
      state_{state} {
    LV_Ori.addColumn("可选单据", LV_Ori.width());
    for (const repair::CatalogueEntry& entry : repair::listedEntries(state_.gVersion)) {
        // The key stays with the row in either list, and is what runChosenKeys hands to the step.
        LV_Ori.add({std::string{entry.key}, std::string{entry.listText}});
    }
    LV_Excu.addColumn("已选单据", LV_Ori.width());
    StatusBar1.setPanelText(1, kProgramTitle);
    StatusBar1.setPanelText(2, "KELVO 技术支持部 制作");
    StatusBar1.setPanelText(3, today());

    Cmd_SelectOne.onClick = LV_Ori.onDblClick = [this] { moveSelected(LV_Ori, LV_Excu); };
    Cmd_UnSelectOne.onClick = LV_Excu.onDblClick = [this] { moveSelected(LV_Excu, LV_Ori); };
    Cmd_SelectAll.onClick = [this] { moveAll(LV_Ori, LV_Excu); };
    Cmd_UnSelectAll.onClick = [this] { moveAll(LV_Excu, LV_Ori); };
    Toolbar1.onButtonClick = [this](const std::string& key) { buttonClick(key); };
    onQueryUnload = [this] { return queryUnload(); };
}

void frmMain::buttonClick(const std::string& key) {
    // Each click starts from an empty report, so that check can take one that is still empty after
    // the run to mean no errors.
    state_.gReport.clear();
    const bool anyChosen = !LV_Excu.items().empty();
    if (key == "CHECK" && anyChosen) {
        check();
    } else if (key == "UPDATE" && anyChosen) {
        update();
    } else if (key == "EXIT") {
        unload();
    }
}

void frmMain::check() {
    runChosenKeys(repair::checkByKey);
    // Emptiness is tested before the heading goes in, because a heading alone would already look
    // like a list of errors.
    state_.gReport = state_.gReport.empty()
                         ? "所选单据检测没有错误！"
                         : std::string{"以下单据有错\r\n"} + repair::kSeparatorLine + state_.gReport;
    frmResult{*this, state_}.showModal();
}

void frmMain::update() {
    // The call returns once the dialog is closed, so the flag tested next is this run's answer.
    Dialog{*this, state_}.showModal();
    if (!state_.gBackupConfirmed) {
        return;
    }
    runChosenKeys(repair::repairByKey);
    state_.gReport = std::string{"修复结果：\r\n"} + repair::kSeparatorLine + state_.gReport;
    frmResult{*this, state_}.showModal();
    messageBox(
        {.text = "修复完成，请立即详细检查业务操作情况！\r\n如发现问题，请恢复系统数据（QZSYSTEM）库！",
         .icon = ui::Icon::Information,
         .title = "提示"});
}

void frmMain::runChosenKeys(KeyStep& step) {
    // While it is shown, this window takes no input.
    frmProcess progress{*this};
    progress.show();
    for (const ui::ListView::Item& item : LV_Excu.items()) {
        // Pending events are handled between documents, since the step runs on the window's own
        // thread.
        progress.yield();
        step(state_, progress, item.key);
    }
    // Input made during the last table is used up here, where it still has no effect.
    progress.yield();
    progress.unload();
}

// Any answer but OK keeps the window open.
bool frmMain::queryUnload() {
    return messageBox(
               {.text = "您确定要退出吗？", .buttons = ui::Buttons::OkCancel, .title = state_.gTitle}) ==
           ui::Answer::Ok;
}

}  // namespace app
