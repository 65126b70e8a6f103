/*
 * Drives the login window of the real program by mouse and keyboard, against a server that records
 * logins and statements. The fixture opens the window and looks up its controls before a test body
 * starts. Coming to the account list is what makes the program connect; choosing an account set
 * then reads its years, and OK opens the database. The tests follow that path and look at the
 * logins, the lists, the message boxes and the focus after each step.
 */
#include "end_to_end/program_test.h"

namespace driver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kNoYears = "无法正确获取帐套信息，\r\n\n请确认该服务器上正确安装了W6软件！";

class Login : public ProgramTest {
protected:
    Widget open() {
        quonrel.leaveWelcome();
        return quonrel.window(kLogin);
    }

    // The members are initialised in the order of declaration, so the window must stand before the
    // controls that are looked up in it.
    const Widget login = open();
    const Widget serverName = quonrel.control(login, kTextBox, 0);
    const Widget password = quonrel.control(login, kTextBox, 1);
    const Widget accounts = quonrel.control(login, kComboBox, 0);
    const Widget years = quonrel.control(login, kComboBox, 1);
    const Widget ok = quonrel.button(login, "确定");
    const Widget exit = quonrel.button(login, "退出");
};

TEST_F(Login, ConnectsOnceAndOpensTheAccountSetAndYearThatAreShown) {
    waitForFocus(login, serverName);
    // Neither key may connect or close anything at this point; the single login expected at the
    // end covers this.
    desktop.press(Key::Enter);
    desktop.press(Key::Escape);
    quonrel.connect(sample::kPassword);
    waitForItems(accounts, ElementsAre("[001]江南精密机械", "[002]北辰电器制造"));
    waitForItems(years, ElementsAre("2024", "2025", "2026"));
    // One full round from the account list back to it. Coming back with both texts unchanged must
    // not connect again.
    tabThrough(login, {ok, exit, years, serverName, password, accounts});

    desktop.press(Key::Down);
    waitForItems(years, ElementsAre("2025", "2026"));
    desktop.click(years);
    // The latest year is preselected, so Up goes from 2026 to 2025, the year in the USE statement
    // below.
    desktop.press(Key::Up);
    desktop.press(Key::Enter);  // only closes the list
    tabThrough(login, {serverName});
    desktop.press(Key::Enter);

    quonrel.window(kMain);
    waitUntil("the login window to go", [&] { return quonrel.windows().size() == 1; });
    EXPECT_THAT(server.logins(), ElementsAre(standin::Login{"SA", sample::kPassword, "master"}));
    EXPECT_THAT(
        server.takeStatements(),
        ElementsAre(
            "SELECT '[' + CACC_ID + ']'+CACC_NAME FROM QZSYSTEM..ZM_ACCOUNT ORDER BY CACC_ID",
            " SELECT  distinct iYear FROM    QZSystem..ZM_period where   cAcc_ID='001' order by iYear",
            " SELECT  distinct iYear FROM    QZSystem..ZM_period where   cAcc_ID='002' order by iYear",
            "USE [QZDATA_002_2025]"));
}

TEST_F(Login, AnEmptyServerNameIsAskedForOnceEachTime) {
    // One key press is enough to empty the box, which relies on its text being selected on
    // arrival.
    desktop.press(Key::Backspace);
    for (const auto& leave : std::vector<std::function<void()>>{[&] { desktop.press(Key::Tab); },
                                                                [&] { desktop.click(accounts); }}) {
        leave();
        answerBox("登陆提示", "请输入服务器名称！", "none");
        quonrel.window(kLogin);
        waitForFocus(login, serverName);
    }

    // A blank counts as a name: Tab moves on without a message, and still nothing has connected.
    desktop.type(" ");
    tabThrough(login, {password});
    EXPECT_THAT(server.logins(), IsEmpty());
    desktop.click(exit);
    EXPECT_EQ(quonrel.end(), 0);
}

TEST_F(Login, AWrongPasswordIsTriedOnlyWhenTheUserComesToTheList) {
    // Blanks at the ends, a semicolon and both kinds of quote could break up a connection string.
    // The password must reach the server with all of them.
    const std::string wrong = " 错;误 'a\" ";
    desktop.click(password);
    desktop.type(wrong);
    for (const auto& arrive : std::vector<std::function<void()>>{[&] { desktop.press(Key::Tab); },
                                                                 [&] { desktop.click(accounts); }}) {
        arrive();
        answerBox("Quonrel", HasSubstr("Login failed for user 'SA'."), "none");
        quonrel.window(kLogin);
        waitForFocus(login, accounts);

        // Starting a second copy and clicking a label take the user away from the list and back.
        // Neither may cause a further attempt.
        Quonrel anotherProgram{desktop};
        anotherProgram.closeWith(anotherProgram.box("Quonrel"), "确定");
        anotherProgram.end();
        desktop.click(quonrel.button(login, "服务器："));
        quonrel.window(kLogin);

        desktop.press({Key::Shift, Key::Tab});
        waitForFocus(login, password);
    }

    desktop.type(sample::kPassword);
    desktop.click(accounts);
    waitForItems(years, ElementsAre("2024", "2025", "2026"));
    // One refused login for each of the two arrivals, then the accepted one.
    const standin::Login refused{"SA", wrong, "master"};
    EXPECT_THAT(server.logins(),
                ElementsAre(refused, refused, standin::Login{"SA", sample::kPassword, "master"}));
}

TEST_F(Login, ChangingEitherTextEmptiesTheListsUntilTheNextConnection) {
    quonrel.connect(sample::kPassword);
    for (const Widget& changed : {serverName, password}) {
        desktop.click(changed);
        desktop.press(Key::End);
        // The text ends up as it was, but the edit alone must empty the lists.
        desktop.type("x");
        desktop.press(Key::Backspace);
        waitForItems(accounts, IsEmpty());
        waitForItems(years, IsEmpty());

        desktop.press(Key::Enter);
        desktop.click(accounts);
        desktop.press(Key::Escape);  // closes the list that the click has dropped down
        waitForItems(years, ElementsAre("2024", "2025", "2026"));
    }
    // The first connection and one more after each of the two edits; Enter on the emptied lists
    // adds none.
    EXPECT_EQ(server.logins().size(), 3);
}

TEST_F(Login, AnAccountSetWithoutYearsCannotBeOpenedWithAnothersYear) {
    // The doubled quote stores the id 9'9, which must be quoted again in the query for its years.
    server.sql("QZSYSTEM", "INSERT INTO ZM_ACCOUNT VALUES ('9''9', '无年度')");
    // With this database present, a year left over from another account set would open it, and the
    // USE would show among the statements.
    server.createDatabase("QZDATA_9'9_2026");
    quonrel.connect(sample::kPassword);
    server.takeStatements();

    desktop.press(Key::End);
    answerBox("提示", kNoYears, "blue");
    desktop.click(quonrel.button(quonrel.window(kLogin), "确定"));
    answerBox("提示", kNoYears, "blue");

    desktop.click(quonrel.button(quonrel.window(kLogin), "退出"));
    EXPECT_EQ(quonrel.end(), 0);
    EXPECT_THAT(
        server.takeStatements(),
        ElementsAre(
            " SELECT  distinct iYear FROM    QZSystem..ZM_period where   cAcc_ID='9''9' order by iYear"));
}

TEST_F(Login, ARefusedDatabaseIsExplainedAndAnotherYearCanBeChosen) {
    // The new year has no database. Being the latest it is preselected, so Enter runs into the
    // error.
    server.sql("QZSYSTEM", "INSERT INTO ZM_period VALUES ('001', 2027, 1)");
    quonrel.connect(sample::kPassword);

    desktop.press(Key::Enter);
    answerBox("Quonrel", HasSubstr("QZDATA_001_2027"), "red");
    quonrel.window(kLogin);
    // The focus is still on the account list after the error, and the year is three steps away.
    tabThrough(login, {ok, exit, years});
    EXPECT_EQ(quonrel.windows().size(), 1);

    desktop.press(Key::Up);
    desktop.press(Key::Enter);
    quonrel.window(kMain);
    EXPECT_EQ(server.takeStatements().back(), "USE [QZDATA_001_2026]");
}

TEST_F(Login, AnEmptyOrUnreadableAccountListShowsNoMessage) {
    server.sql("QZSYSTEM", "DELETE FROM ZM_ACCOUNT");
    tabThrough(login, {password});
    desktop.type(sample::kPassword);
    desktop.press(Key::Tab);
    waitUntil("the connection", [&] { return !server.logins().empty(); });
    // With no account to show, the focus goes back to the password.
    waitForFocus(login, password);

    // Joining a NULL name to the id makes the whole text NULL. Reading ends at that row without a
    // message: the first account stays and the third is not listed.
    server.sql("QZSYSTEM", "INSERT INTO ZM_ACCOUNT VALUES ('001', '甲'), ('002', NULL), ('003', '丙')");
    desktop.press(Key::Tab);
    waitForItems(accounts, ElementsAre("[001]甲"));
    EXPECT_EQ(quonrel.control(login, kComboBox, 0).text, "");
    desktop.press(Key::Enter);
    tabThrough(login, {ok, exit});
    desktop.press(Key::Enter);
    EXPECT_EQ(quonrel.end(), 0);
}

}  // namespace
}  // namespace driver
