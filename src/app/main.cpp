/*
 * Claims the single instance, builds the state that the windows share, and chains welcome, login
 * and main window through callbacks. An exception that leaves Main ends in a message box and exit
 * code 1.
 */
#include <optional>

#include "app/main_window.h"
#include "app/welcome_window.h"
#include "login/login_window.h"
#include "platform/single_instance.h"

namespace {

void Main(ui::Application& application) {
    const platform::InstanceClaim claim{"Quonrel.SingleInstance"};
    if (claim.anotherIsRunning()) {
        application.messageBox({.text = "已经有一个实例正在执行！", .icon = ui::Icon::Exclamation});
        return;
    }
    // Declared before the windows and so destroyed after them, as they keep references to it.
    ToolState state;
    state.gTitle = kProgramTitle;

    // Each of the three is shown once, by the one before it.
    std::optional<app::frmMain> mainWindow;
    std::optional<login::frmLogin> loginWindow;
    // The optional holds the window, so it outlives the callback that built it.
    const auto showMain = [&] { mainWindow.emplace(application, state).show(); };
    const auto showLogin = [&] { loginWindow.emplace(application, state, showMain).show(); };
    app::frmWelcome welcomeWindow{application, state, showLogin};
    welcomeWindow.show();
    application.run();
}

}  // namespace

int main() {
    ui::Application application{kProgramTitle};
    try {
        Main(application);
        return 0;
    } catch (const std::exception& error) {
        application.messageBox({.text = error.what(), .icon = ui::Icon::Critical});
        return 1;
    }
}
