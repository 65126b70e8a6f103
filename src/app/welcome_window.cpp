/*
 * Sets the edition, completes the labels with it, and on the next button compares it with the
 * registry. If the edition is found the login window opens, otherwise a message appears, and in
 * both cases this window then closes.
 */
#include "app/welcome_window.h"

#include "app/edition.h"

namespace app {
namespace {

constexpr int kToolNumber = 10;

}  // namespace

frmWelcome::frmWelcome(ui::Application& application, ToolState& state, std::function<void()> showLogin)
    : Window{application,
             {.caption = std::string{"KELVOERP-W6"} + kProgramTitle,
              .clientSize = {8700, 6030},
              .border = ui::Border::Sizable,
              .icon = "WELCOME"}},
      state_{state},
      showLogin_{std::move(showLogin)} {
    // Comes first because the label below and next() read gVersion.
    modVersion::setVersion(state_);
    labVersion.setText(labVersion.text() + state_.gVersion);
    labTitle.setText(labTitle.text() + kProgramTitle);
    // The label already holds its prompt, so the number is appended to it: 10 is shown as 010.
    labToolNum.setText(labToolNum.text() + modVersion::padNum3(kToolNumber));

    Cmd_next.onClick = [this] { next(); };
    Cmd_Exit.onClick = [this] { unload(); };
}

void frmWelcome::next() {
    if (state_.gVersion.empty()) {
        return;
    }
    const auto readRegistry = [this](const std::string& keyPath, const std::string& valueName) {
        // A failed read shows its message and gives an empty text, which checkVersion counts as
        // not installed.
        return modVersion::getRegString(keyPath, valueName,
                                        [this](const std::string& text) { messageBox({.text = text}); });
    };
    if (modVersion::checkVersion(state_.gVersion, readRegistry)) {
        showLogin_();
    } else {
        messageBox({.text = "该机器上没有正确安装【" + state_.gVersion + "】，请确认！",
                    .icon = ui::Icon::Information,
                    .title = "版本提示"});
    }
    // Unless the login window is open by now, this is the last window, and the program ends with it.
    unload();
}

}  // namespace app
