#pragma once

#include <memory>

#include "driver/desktop.h"
#include "standin/server.h"

namespace driver {

inline constexpr auto kWelcome = "KELVOERP-W6Quonrel";
inline constexpr auto kLogin = "登陆";
inline constexpr auto kMain = "Quonrel";
inline constexpr auto kBackup = "备份提示";
inline constexpr auto kProgress = "Form1";
inline constexpr auto kResult = "处理结果";

inline constexpr auto kButton = "Button";
inline constexpr auto kComboBox = "ComboBox";
inline constexpr auto kListView = "SysListView32";
inline constexpr auto kTextBox = "Edit";
inline constexpr auto kToolbar = "ToolbarWindow32";

// Gives the uninstall key of the bound edition this one value; see Desktop::resetKey.
void setUninstallKey(Desktop& desktop, const Record& value = {"DisplayName", "text", "KELVO W6.90"});

// A running Quonrel.exe.
class Quonrel {
public:
    explicit Quonrel(Desktop& desktop) : desktop_{desktop}, process_{desktop.start("Quonrel.exe")} {}

    const Desktop::Process& process() const { return process_; }
    Widgets windows() { return desktop_.windows(process_); }

    // Each waits until that window or message box is the one the user can work with.
    Widget window(const std::string& caption) { return waitForActive(caption, false); }
    Widget box(const std::string& title) { return waitForActive(title, true); }

    // Waits for the end of the program and gives its exit code.
    int end();

    Widget control(const Widget& window, const std::string& kind, std::size_t index = 0);
    Widget button(const Widget& window, const std::string& caption);
    Widget item(const Widget& control, const std::string& text);
    Widget tool(const std::string& caption) { return item(control(window(kMain), kToolbar), caption); }

    // Clicks a button and waits until its window has gone.
    void closeWith(const Widget& window, const std::string& caption);

    // The steps of the main road. Each waits for the window that it starts from.
    void leaveWelcome();
    void connect(const std::string& password);
    void acceptLogin();
    Widget logIn(const std::string& password);  // those three; gives the main window
    void chooseAll();
    void clickTool(const std::string& caption) { desktop_.click(tool(caption)); }
    Widget tickBackup();  // gives the OK button, enabled
    std::string readAndCloseResult();
    void closeFinalMessage();

private:
    Widget waitForActive(const std::string& caption, bool isBox);

    Desktop& desktop_;
    Desktop::Process process_;
};

// Keeps the server from answering the first statement that holds `text`, until it is released or destroyed.
class HeldStatement {
public:
    HeldStatement(standin::Server& server, const std::string& text);
    ~HeldStatement() { release(); }

    void waitUntilReached() const;
    void release(standin::Verdict verdict = standin::Verdict::Execute) const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace driver
