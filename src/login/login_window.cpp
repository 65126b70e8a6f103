/*
 * Leads the user from a server name to the database of one year. Focus on the empty account list
 * connects and fills it, an account set sets gAccId and fills the years, and a year sets gYear. OK
 * joins the two into the database name, makes it the connection's default and opens the main
 * window. Each step rests on the one before it.
 */
#include "login/login_window.h"

#include "login/server_connection.h"
#include "platform/database/quoting.h"

namespace login {

frmLogin::frmLogin(ui::Application& application, ToolState& state, std::function<void()> showMain)
    : Window{application,
             {.caption = "登陆",
              .clientSize = {8100, 5160},
              .border = ui::Border::FixedDialog,
              .icon = "LOGIN"}},
      state_{state},
      showMain_{std::move(showMain)} {
    setDefaultButton(Cmd_OK);

    // Both lists belong to the former server or password. Emptying the account list also lets
    // connect() act again, as it does nothing while entries are there.
    txtServer.onChange = txtPass.onChange = [this] {
        Cob_Account.clear();
        Cob_Year.clear();
    };
    txtServer.onLostFocus = txtPass.onLostFocus = [this] { requireServerName(); };
    Cob_Account.onGotFocus = [this] { connect(); };
    Cob_Account.onClick = [this] {
        // Must come before getYear, which puts gAccId into its query.
        setAccountId(state_, Cob_Account.text());
        getYear();
    };
    Cob_Year.onClick = [this] { state_.gYear = Cob_Year.text(); };
    Cmd_OK.onClick = [this] { accept(); };
    Cmd_Exit.onClick = [this] {
        // The connection lives in the shared state and would otherwise stay open after this window
        // is gone.
        closeConnection(state_);
        unload();
    };
}

void frmLogin::getAccount() {
    Cob_Account.clear();
    try {
        // A Recordset carries just the first column, so id and name are joined in SQL to
        // "[001]name", the form that setAccountId takes apart.
        const db::Recordset accounts = state_.gConn.query(
            "SELECT '[' + CACC_ID + ']'+CACC_NAME FROM QZSYSTEM..ZM_ACCOUNT ORDER BY CACC_ID");
        if (accounts.empty()) {
            // Moves the focus off the empty list, so that entering it again makes a new attempt.
            txtPass.setFocus();
            return;
        }
        for (const db::Field& account : accounts) {
            Cob_Account.add(account.text());
        }
        Cob_Account.select(0);
    } catch (const db::Error&) {
        // No message: a server without the ERP simply offers no account sets.
    }
}

void frmLogin::getYear() {
    Cob_Year.clear();
    try {
        const db::Recordset years =
            state_.gConn.query(" SELECT  distinct iYear FROM    QZSystem..ZM_period where   cAcc_ID=" +
                               db::literal(state_.gAccId) + " order by iYear");
        if (years.empty()) {
            showYearListMessage();
            return;
        }
        for (const db::Field& year : years) {
            Cob_Year.add(year.text());
        }
        // The query sorts ascending, so the last entry is the latest year: with three years, index
        // 2. The return above rules out a count of zero.
        Cob_Year.select(Cob_Year.count() - 1);
    } catch (const db::Error&) {
        showYearListMessage();
    }
}

void frmLogin::requireServerName() {
    if (txtServer.text().empty()) {
        messageBox({.text = "请输入服务器名称！", .title = "登陆提示"});
        txtServer.setFocus();
    }
}

void frmLogin::connect() {
    const auto showError = [this](const std::string& description) { messageBox({.text = description}); };
    // Entries in the list show that the connection already stands, so a mere return of the focus
    // does not open it again.
    if (Cob_Account.count() == 0 &&
        openConnection(state_, txtServer.text(), "SA", txtPass.text(), showError)) {
        getAccount();
    }
}

void frmLogin::showYearListMessage() {
    messageBox({.text = "无法正确获取帐套信息，\r\n\n请确认该服务器上正确安装了W6软件！",
                .icon = ui::Icon::Information,
                .title = "提示"});
}

void frmLogin::accept() {
    if (Cob_Account.text().empty()) {
        return;
    }
    // gYear may still hold a year of another account set, and a repair would take its numbers from there.
    if (Cob_Year.text().empty()) {
        showYearListMessage();
        return;
    }
    state_.gDataBase = "QZDATA_" + state_.gAccId + "_" + state_.gYear;
    try {
        state_.gConn.setDefaultDatabase(state_.gDataBase);
    } catch (const db::Error& error) {
        messageBox({.text = error.what(), .icon = ui::Icon::Critical, .title = state_.gTitle});
        return;
    }
    // The next window is shown before this one closes, because the program ends with its last
    // window.
    showMain_();
    unload();
}

}  // namespace login
