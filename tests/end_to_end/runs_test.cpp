/*
 * Takes the real program through whole checks and repairs from its main window, and compares the
 * result text, the stored identity records and the statements sent. The fixture logs in and keeps
 * the records as they were at the start. Some tests hold a statement on the server, which freezes
 * the run in the middle so that the windows can be examined, or drop the connection there. Others
 * cover the choice of documents, the keyboard, the backup question and the ways out.
 */
#include "end_to_end/program_test.h"
#include "support/records.h"
#include "support/reports.h"

namespace driver {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr auto kExitQuestion = "您确定要退出吗？";
constexpr auto kFinalMessage =
    "修复完成，请立即详细检查业务操作情况！\r\n如发现问题，请恢复系统数据（QZSYSTEM）库！";

class Runs : public ProgramTest {
protected:
    // The member initialisers have logged in by now, so this drops the login's statements and
    // leaves a test with its own.
    void SetUp() override { server.takeStatements(); }

    void choose(const std::string& document) {
        desktop.click(quonrel.item(available, document), 2);
        // Waiting for the move to finish keeps the next step from looking up an item in a list
        // that is still changing.
        waitForItems(chosen, Contains(document));
    }

    void exit() {
        quonrel.clickTool("退出");
        answerBox("Quonrel", kExitQuestion, "none");
        EXPECT_EQ(quonrel.end(), 0);
    }

    const Widget main = quonrel.logIn(sample::kPassword);
    const Widget available = quonrel.control(main, kListView, 0);
    const Widget chosen = quonrel.control(main, kListView, 1);
    const standin::Rows recordsAtStart = storedRecords(server);
};

TEST_F(Runs, CheckUpdateCheckEndsCleanWithTheRightNumbersStored) {
    quonrel.chooseAll();

    quonrel.clickTool("检测");
    EXPECT_EQ(quonrel.readAndCloseResult(), "以下单据有错\r\n" + kRule + kSampleDrift);
    // A check must not write, even where it has found differences.
    EXPECT_EQ(storedRecords(server), recordsAtStart);

    quonrel.clickTool("修复");
    desktop.click(quonrel.tickBackup());
    EXPECT_EQ(quonrel.readAndCloseResult(), "修复结果：\r\n" + kRule + allRepaired());
    answerBox("提示", kFinalMessage, "blue");
    EXPECT_THAT(storedRecords(server), testing::UnorderedElementsAreArray(soundSampleRecords()));

    // No table differs after the repair, so no block is added and the message for an empty report
    // appears.
    quonrel.clickTool("检测");
    EXPECT_EQ(quonrel.readAndCloseResult(), "所选单据检测没有错误！");
    exit();
}

TEST_F(Runs, TheLongestReportIsShownWholeAndCannotBeChanged) {
    // Far from any real maximum, so each record differs, and at eleven characters about as long as
    // a 32-bit number gets.
    server.sql("QZSYSTEM", "UPDATE ZM_IDENTITY SET iChildId = -2000000000");
    quonrel.chooseAll();
    quonrel.clickTool("检测");

    const Widget result = quonrel.window(kResult);
    const Widget text = quonrel.control(result, kTextBox);
    waitForFocus(result, text);
    // The letter must not get into the text, and neither key may close the window; the Tab that
    // follows still finds it open.
    desktop.type("x");
    desktop.press(Key::Escape);
    desktop.press(Key::Enter);
    tabThrough(result, {quonrel.button(result, "确定")});

    const std::string report = quonrel.control(result, kTextBox).text;
    // Two lines at the top, then four for each of the 72 tables: heading, identity number, largest
    // number and separator. That makes 290.
    EXPECT_EQ(std::ranges::count(report, '\n'), 2 + 72 * 4);
    EXPECT_THAT(report,
                AllOf(testing::StartsWith("以下单据有错"), testing::EndsWith("(7225,7225)\r\n" + kRule)));
    desktop.press(Key::Enter);
    quonrel.window(kMain);
}

TEST_F(Runs, DocumentsKeepTheOrderOfTheirMovesAndAreRunInIt) {
    const Texts all = textsOf(desktop.items(available));
    ASSERT_THAT(all, SizeIs(72));
    EXPECT_THAT((Texts{all[0], all[39], all[40], all[71]}),
                ElementsAre("BOM版本", "产品预测单明细", "产品预测单明细1", "Mps/Mrp供需"));
    // Nothing has been chosen or selected yet, so these three clicks must have no effect.
    quonrel.clickTool("检测");
    quonrel.clickTool("修复");
    desktop.click(quonrel.button(main, ">"));

    choose("产能资源负载");
    desktop.click(quonrel.item(available, "BOM子件"));
    desktop.click(quonrel.button(main, ">"));
    // The order is that of the moves: BOM子件 comes second although it was in the list from the
    // start.
    waitForItems(chosen, ElementsAre("产能资源负载", "BOM子件"));
    choose("工程变更单");
    choose("BOM版本");
    desktop.click(quonrel.item(chosen, "BOM子件"), 2);
    waitForItems(chosen, SizeIs(3));
    desktop.click(quonrel.item(chosen, "工程变更单"));
    desktop.click(quonrel.button(main, "<"));
    waitForItems(chosen, ElementsAre("产能资源负载", "BOM版本"));

    quonrel.clickTool("修复");
    desktop.click(quonrel.tickBackup());
    EXPECT_EQ(quonrel.readAndCloseResult(), "修复结果：\r\n" + kRule +
                                                "产能资源负载（crp_resload）：修复成功！\r\n" + kRule +
                                                "BOM版本（bom_bom）：修复成功！\r\n" + kRule);
    quonrel.closeFinalMessage();

    desktop.click(quonrel.button(quonrel.window(kMain), "<<"));
    waitForItems(chosen, IsEmpty());
    const Texts back = textsOf(desktop.items(available));
    ASSERT_THAT(back, testing::UnorderedElementsAreArray(all));
    // Returned documents go to the end in the order of their return: first the double click, then
    // "<", then the two that "<<" moves together.
    EXPECT_THAT(Texts(back.end() - 4, back.end()),
                ElementsAre("BOM子件", "工程变更单", "产能资源负载", "BOM版本"));
}

TEST_F(Runs, TheMainWindowWorksByKeyboard) {
    const Widget toolbar = quonrel.control(main, kToolbar);
    tabThrough(main, {quonrel.button(main, ">"), quonrel.button(main, ">>")});
    // The focus is on ">>", so Enter chooses all documents. Escape must then do nothing.
    desktop.press(Key::Enter);
    desktop.press(Key::Escape);
    tabThrough(main, {quonrel.button(main, "<"), quonrel.button(main, "<<"), available, chosen, toolbar});
    // Space on the toolbar presses its first button, the check.
    desktop.press(Key::Space);
    EXPECT_EQ(quonrel.readAndCloseResult(), "以下单据有错\r\n" + kRule + kSampleDrift);
}

TEST_F(Runs, AnUnconfirmedBackupWritesNothingEvenAfterAConfirmedOne) {
    // A confirmed repair comes first, so that a confirmation kept from it would let the later ones
    // through.
    choose("BOM版本");
    quonrel.clickTool("修复");
    desktop.click(quonrel.tickBackup());
    quonrel.readAndCloseResult();
    quonrel.closeFinalMessage();
    choose("BOM子件");
    server.takeStatements();

    quonrel.clickTool("修复");
    const Widget backup = quonrel.window(kBackup);
    EXPECT_FALSE(quonrel.button(backup, "确定").enabled());
    desktop.press(Key::Enter);

    quonrel.clickTool("修复");
    quonrel.tickBackup();
    // Escape and Enter must leave the window and its tick alone. Space then clears the tick, and
    // the disabled OK shows that all three keys have been handled.
    desktop.press(Key::Escape);
    desktop.press(Key::Enter);
    desktop.press(Key::Space);
    waitUntil("OK to be disabled",
              [&] { return !quonrel.button(quonrel.window(kBackup), "确定").enabled(); });
    quonrel.tickBackup();
    quonrel.closeWith(quonrel.window(kBackup), "取消");

    quonrel.clickTool("修复");
    quonrel.tickBackup();
    desktop.clickCloseBox(quonrel.window(kBackup));

    exit();
    EXPECT_THAT(server.takeStatements(), IsEmpty());
    // This holds despite the confirmed repair, because the record of BOM版本 was right already and
    // got the same numbers again.
    EXPECT_EQ(storedRecords(server), recordsAtStart);
}

TEST_F(Runs, InputDuringARunHasNoEffectThenOrAfterwards) {
    choose("BOM子件");
    choose("BOM版本");
    const Widget toolbar = quonrel.control(main, kToolbar);
    // Looked up before the run, while the main window still answers, so that the clicks need no
    // lookup during it.
    const Widgets targets{quonrel.item(toolbar, "检测"), quonrel.item(toolbar, "修复"),
                          quonrel.item(toolbar, "退出"), quonrel.button(main, ">>"),
                          quonrel.button(main, "<<"),    quonrel.item(chosen, "BOM子件")};

    // In the first table more are to come; after the last one the run ends at once.
    for (const char* table : {"..bom_opcomponent", "..bom_bom"}) {
        SCOPED_TRACE(table);
        // The run stands still inside this table's query, so all the input below falls within the
        // run.
        const HeldStatement held{server, table};
        quonrel.clickTool("检测");
        held.waitUntilReached();

        for (const Widget& target : targets) {
            desktop.click(target, 2);
        }
        desktop.clickCloseBox(main);
        desktop.closeFromTaskbar(main);
        desktop.press({Key::Alt, Key::F4});
        desktop.press(Key::Tab);
        desktop.press(Key::Enter);
        desktop.askToLogOff(main);
        EXPECT_THAT(textsOf(quonrel.windows()), ElementsAre(kProgress, kMain));
        held.release();

        EXPECT_FALSE(desktop.logOffAllowed());
        EXPECT_THAT(quonrel.readAndCloseResult(), testing::HasSubstr("(225,225)"));
        // Three statements for each of the two tables: existence, identity number and largest
        // number. More would mean that a click made during the run had started another.
        EXPECT_THAT(server.takeStatements(), SizeIs(6));
        EXPECT_THAT(textsOf(desktop.items(chosen)), ElementsAre("BOM子件", "BOM版本"));
    }
    exit();
}

TEST_F(Runs, AProgressTextLeavesNoTraceOfTheOneBefore) {
    choose("工程变更记录单明细");
    choose("BOM子件");
    choose("BOM版本");
    // Returns a picture of the progress window during the queries of the last table, when the text
    // of the table reported before it is still showing.
    const auto progressAtTheLastTable = [&] {
        const HeldStatement held{server, "..bom_bom"};
        quonrel.clickTool("检测");
        held.waitUntilReached();
        std::string picture =
            desktop.screenshot(quonrel.window(kProgress), SOURCE_DIR "/build/tests/progress.png");
        held.release();
        quonrel.readAndCloseResult();
        return picture;
    };

    const std::string alone = progressAtTheLastTable();
    // An absent record counts as 0, so the first table now differs and shows its longer text
    // before that of BOM子件. The picture must not change.
    server.sql("QZSYSTEM", "DELETE FROM ZM_IDENTITY WHERE cVouchType = 'ecn_ecnnotedetail'");
    EXPECT_TRUE(progressAtTheLastTable() == alone);
    // BOM子件 now agrees and sets no text, so the first table's text stays. This shows that the
    // comparison can tell two texts apart.
    server.sql("QZSYSTEM", "UPDATE ZM_IDENTITY SET iChildId = 225 WHERE cVouchType = 'bom_opcomponent'");
    EXPECT_FALSE(progressAtTheLastTable() == alone) << "another text must look different";
}

TEST_F(Runs, AConnectionLostInMidRunIsNeverReportedAsSuccess) {
    choose("BOM版本");
    choose("BOM子件");
    choose("BOM子件选项");
    const auto progressText = [&] { return quonrel.control(quonrel.windows().at(1), "Static").text; };

    // The verdict is given in advance and takes effect when a statement with this text arrives. In
    // a repair the id column occurs only in the write, so the connection breaks at the write for
    // BOM子件, the second table.
    HeldStatement{server, "isnull(OpComponentId"}.release(standin::Verdict::DropConnection);
    quonrel.clickTool("修复");
    desktop.click(quonrel.tickBackup());
    // The progress text is set after a table's queries, so each box stands over the name of the
    // table before the one that failed.
    for (const char* shown : {"正在修复BOM版本....................", "正在修复BOM子件...................."}) {
        quonrel.box("Quonrel");
        EXPECT_EQ(progressText(), shown);
        answerBox("Quonrel", Not(IsEmpty()), "red");
    }
    EXPECT_EQ(quonrel.readAndCloseResult(), "修复结果：\r\n" + kRule + "BOM版本（bom_bom）：修复成功！\r\n" +
                                                kRule + "BOM子件（bom_opcomponent）：修复失败！\r\n" + kRule +
                                                "BOM子件选项（bom_opcomponentopt）：修复失败！\r\n" + kRule);
    answerBox("提示", kFinalMessage, "blue");
    // The broken write has left nothing behind, and the one for BOM版本 stored the numbers that were
    // there.
    EXPECT_EQ(storedRecords(server), recordsAtStart);

    quonrel.clickTool("检测");
    quonrel.box("Quonrel");
    // The first table fails before any table has been reported, so the opening text is still
    // there.
    EXPECT_EQ(progressText(), "正在处理，请稍候..........................");
    // One box for each table: a failure does not end the run.
    for (int table = 0; table < 3; ++table) {
        answerBox("Quonrel", Not(IsEmpty()), "red");
    }
    EXPECT_EQ(quonrel.readAndCloseResult(), "以下单据有错\r\n" + kRule +
                                                "BOM版本（bom_bom）：检测失败！\r\n" + kRule +
                                                "BOM子件（bom_opcomponent）：检测失败！\r\n" + kRule +
                                                "BOM子件选项（bom_opcomponentopt）：检测失败！\r\n" + kRule);
    exit();
}

TEST_F(Runs, EveryWayOutAsksFirst) {
    choose("BOM版本");

    quonrel.clickTool("退出");
    answerBox("Quonrel", kExitQuestion, "none", "取消");
    desktop.clickCloseBox(quonrel.window(kMain));
    quonrel.box("Quonrel");
    // Escape must count as a refusal, since the program has to be there for the next step.
    desktop.press(Key::Escape);
    desktop.askToLogOff(quonrel.window(kMain));
    answerBox("Quonrel", kExitQuestion, "none", "取消");
    EXPECT_FALSE(desktop.logOffAllowed());
    EXPECT_THAT(textsOf(desktop.items(chosen)), ElementsAre("BOM版本"));

    quonrel.clickTool("检测");
    const Widget result = quonrel.window(kResult);
    desktop.askToLogOff(main);
    // The question must belong to the result window, which is in front of the main window at this
    // moment.
    EXPECT_EQ(quonrel.box("Quonrel").owner, result.handle);
    answerBox("Quonrel", kExitQuestion, "none", "取消");
    EXPECT_FALSE(desktop.logOffAllowed());
    quonrel.readAndCloseResult();

    desktop.askToLogOff(quonrel.window(kMain));
    answerBox("Quonrel", kExitQuestion, "none");
    // Only a confirmed question lets the log-off go ahead, and the program then ends normally.
    EXPECT_TRUE(desktop.logOffAllowed());
    EXPECT_EQ(quonrel.end(), 0);
}

}  // namespace
}  // namespace driver
