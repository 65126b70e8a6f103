#include "repair/key_runs.h"

#include "sample/sample_data.h"
#include "support/database_test.h"
#include "support/records.h"
#include "support/reports.h"

namespace {

using standin::Row;
using standin::Rows;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;
using Keys = std::vector<std::string>;

// Both number columns get the same value, as they do after a repair.
Row record(const char* account, const char* table, std::int64_t number) {
    return {account, table, number, number};
}

// Each number is printed twice although the check reads just iChildID and one maximum, so one
// argument serves both places.
std::string orderBlock(const std::string& identity, const std::string& largest) {
    return "生产订单（mom_order）：\r\n    ZM_Identity表中对应的最大号为：(" + identity + "," + identity +
           ")；\r\n    分别不等于对应表中的相应值：(" + largest + "," + largest + ")\r\n" + kRule;
}

// The fixture is itself the screen handed to the engine, so messages, progress texts and yields
// land in `shown` in the order they happen.
class Engine : public DatabaseTest, repair::Screen {
protected:
    void SetUp() override {
        ASSERT_TRUE(open());
        state.gTitle = "Title";
        state.gAccId = "001";
        state.gDataBase = "QZDATA_001_2026";
    }

    std::string check(const Keys& keys) { return run(repair::checkByKey, keys); }
    std::string update(const Keys& keys) { return run(repair::repairByKey, keys); }

    std::vector<std::string> shown;  // by the last run

private:
    // Both steps must share one signature to be passed here. The report and `shown` are cleared
    // first, so results belong to the latest run alone, while the stored records carry over from
    // run to run.
    std::string run(decltype(repair::checkByKey) step, const Keys& keys) {
        shown.clear();
        state.gReport.clear();
        for (const std::string& key : keys) {
            step(state, *this, key);
        }
        return state.gReport;
    }

    void showError(const std::string& text, const std::string& title) override {
        shown.push_back(title + ": " + text);
    }
    void setProgressText(const std::string& text) override { shown.push_back(text); }
    void yield() override { shown.emplace_back("yield"); }
};

TEST_F(Engine, CheckUpdateCheckOverAllTablesEndsCleanWithTheRightNumbersStored) {
    sample::load(server);
    const Rows drifted = storedRecords(server);
    Keys all;
    for (int n = 1; n <= 72; ++n) {
        all.push_back("Key" + std::to_string(n));
    }

    EXPECT_EQ(check(all), kSampleDrift);
    // A check must not write, even where it finds differences.
    EXPECT_EQ(storedRecords(server), drifted);
    EXPECT_EQ(update(all), allRepaired());
    EXPECT_THAT(storedRecords(server), UnorderedElementsAreArray(soundSampleRecords()));
    EXPECT_EQ(check(all), "");
    // A table without differences shows no progress text and does not yield, so a clean check
    // leaves the screen untouched.
    EXPECT_THAT(shown, IsEmpty());
}

// The table of Key28, mom_order, is all there is; the two records beside its own must never change.
class OneTable : public Engine {
protected:
    void SetUp() override {
        // This has to come first, because it sets the `gDataBase` name used below.
        Engine::SetUp();
        sample::createSystemDatabase(server);
        server.createDatabase(state.gDataBase);
    }

    // Replaces all earlier data, so a loop can call it for each case. `column` is a full column
    // definition, `ids` a VALUES list that may be empty, and each entry of `numbers` is an
    // "iFatherId, iChildId" pair that becomes one record for account 001. The records of account
    // 002 and of `bom_bom` would reveal a write that ignores the account or the table.
    void given(const std::string& column, const std::string& ids, const std::vector<std::string>& numbers) {
        server.sql(state.gDataBase, "DROP TABLE IF EXISTS mom_order; CREATE TABLE mom_order(" + column + ")");
        if (!ids.empty()) {
            server.sql(state.gDataBase, "INSERT INTO mom_order VALUES " + ids);
        }
        server.sql("QZSYSTEM",
                   "DELETE FROM ZM_IDENTITY;"
                   "INSERT INTO ZM_IDENTITY VALUES ('002', 'mom_order', 8, 8), ('001', 'bom_bom', 9, 9)");
        for (const std::string& pair : numbers) {
            server.sql("QZSYSTEM", "INSERT INTO ZM_IDENTITY VALUES ('001', 'mom_order', " + pair + ")");
        }
    }

    // A `count` of 0 leaves just the two records that must not change, whatever `own` holds.
    static Rows othersAnd(std::size_t count, const Row& own) {
        Rows rows{record("002", "mom_order", 8), record("001", "bom_bom", 9)};
        rows.insert(rows.end(), count, own);
        return rows;
    }

    static inline const std::string kRepaired = "生产订单（mom_order）：修复成功！\r\n" + kRule;
    static inline const std::string kNotRepaired = "生产订单（mom_order）：修复失败！\r\n" + kRule;
    static inline const std::string kNotChecked = "生产订单（mom_order）：检测失败！\r\n" + kRule;
    static inline const std::string kChecking = "正在检测生产订单....................";
    static inline const std::string kRepairing = "正在修复生产订单....................";
};

TEST_F(OneTable, TheSixStatementsArriveExactlyAndNoOthers) {
    given("MoId INT", "(125)", {});

    check({"Key28"});
    // The first repair finds no record and inserts one; the second finds it and updates it. With
    // the check before them that makes nine statements, six of them different.
    update({"Key28", "Key28"});

    const std::string tableTest = "SELECT * FROM QZDATA_001_2026..SYSOBJECTS WHERE NAME ='mom_order'";
    const std::string lookup =
        "Select * from QZSYSTEM..ZM_IDENTITY  where cAcc_ID = '001' and cVouchType='mom_order'";
    const std::string maximum =
        "IsNull((SELECT MAX(CAST(RIGHT(isnull(MoId,0),7) AS INT)) FROM QZDATA_001_2026..mom_order),0)";
    EXPECT_THAT(
        server.takeStatements(),
        ElementsAre(
            tableTest,
            "Select iChildID  FROM QZSYSTEM..ZM_IDENTITY  where cAcc_ID = '001' and cVouchType='mom_order'",
            "Select MAX(CAST(RIGHT(isnull(MoId,0),7) AS INT)) from QZDATA_001_2026..mom_order", tableTest,
            lookup,
            "INSERT INTO QZSYSTEM..ZM_IDENTITY SELECT '001','mom_order', " + maximum + ",  " + maximum,
            tableTest, lookup,
            "UPDATE   QZSYSTEM..ZM_IDENTITY  SET iFatherId = " + maximum + " ,iChildId = " + maximum +
                " WHERE  cAcc_ID = '001' and cVouchType='mom_order'"));
}

TEST_F(OneTable, CheckReportsADifferenceAndUpdateStoresTheLargestIdNumber) {
    struct Case {
        const char* name;
        std::string ids;
        std::vector<std::string> numbers;
        std::string report;
        std::int64_t stored;
    };
    // Only the last seven digits count: 1000000125 gives 0000125, which is 125, and 99990000009
    // gives 9, so 10 is the larger in that case. A missing record and an empty table both read as
    // 0, which is why "neither" reports nothing. With two records the check reads the first, 4,
    // and reports it although the second is right.
    const std::vector<Case> cases{
        {"behind", "(1000000125), (45), (NULL)", {"120, 120"}, orderBlock("120", "125"), 125},
        {"ahead", "(57)", {"90, 90"}, orderBlock("90", "57"), 57},
        {"no record", "(57)", {}, orderBlock("0", "57"), 57},
        {"no rows", "", {"3, 3"}, orderBlock("3", "0"), 0},
        {"neither", "", {}, "", 0},
        {"negative", "(-5)", {"-7, -7"}, orderBlock("-7", "-5"), -5},
        {"seven digits count", "(99990000009), (10000010)", {"10, 10"}, "", 10},
        {"iFatherId is not compared", "(57)", {"1, 57"}, "", 57},
        {"two records", "(57)", {"4, 4", "57, 57"}, orderBlock("4", "57"), 57},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        given("MoId BIGINT", c.ids, c.numbers);

        EXPECT_EQ(check({"Key28"}), c.report);
        EXPECT_EQ(shown, (c.report.empty() ? Keys{} : Keys{kChecking, "yield"}));
        // A repair reports success and shows its progress even when the check found no difference.
        EXPECT_EQ(update({"Key28"}), kRepaired);
        EXPECT_THAT(shown, ElementsAre(kRepairing, "yield"));
        // The repair updates every record of this account and table, so two stay two; without one
        // it inserts one, hence at least 1.
        EXPECT_EQ(storedRecords(server), othersAnd(std::max<std::size_t>(c.numbers.size(), 1),
                                                   record("001", "mom_order", c.stored)));
    }
}

TEST_F(OneTable, AnUnreadableTableFailsBothRunsAndNothingIsWritten) {
    struct Case {
        std::string column, ids;
        std::vector<std::string> numbers;
        std::string reason;
    };
    // The second and third cases differ in whether a record exists, so the failure is tried in
    // both the UPDATE and the INSERT.
    const std::vector<Case> cases{
        {"Other INT", "(1)", {"5, 5"}, "MoId"},
        {"MoId TEXT", "('1'), ('12X4')", {"5, 5"}, "12X4"},
        {"MoId TEXT", "('1'), ('12X4')", {}, "12X4"},
    };
    for (const Case& c : cases) {
        given(c.column, c.ids, c.numbers);
        const Rows before = storedRecords(server);
        const auto box = AllOf(StartsWith("Title: "), HasSubstr(c.reason));

        EXPECT_EQ(check({"Key28"}), kNotChecked);
        // The error box comes before the progress text, since the text is shown after the table
        // has been read.
        EXPECT_THAT(shown, ElementsAre(box, kChecking, "yield"));
        EXPECT_EQ(update({"Key28"}), kNotRepaired);
        EXPECT_THAT(shown, ElementsAre(box, kRepairing, "yield"));
        EXPECT_EQ(storedRecords(server), before);
    }
}

TEST_F(OneTable, AnUnreadableIdentityNumberFailsTheCheckAndIsOverwrittenByTheRepair) {
    // The second value is one above the largest 32-bit integer. The check has to read it and
    // fails, while the repair computes its number from the table and does not need the old one.
    for (const std::string number : {"NULL", "2147483648"}) {
        given("MoId INT", "(57)", {"57, " + number});
        const Rows before = storedRecords(server);

        EXPECT_EQ(check({"Key28"}), kNotChecked);
        EXPECT_THAT(shown, ElementsAre(AllOf(StartsWith("Title: "), HasSubstr(number)), kChecking, "yield"));
        EXPECT_EQ(storedRecords(server), before);
        EXPECT_EQ(update({"Key28"}), kRepaired);
        EXPECT_EQ(storedRecords(server), othersAnd(1, record("001", "mom_order", 57)));
    }
}

TEST_F(OneTable, AMissingTableIsReportedAsMissingAndLeftAlone) {
    given("MoId INT", "", {});

    // Key1 belongs to `bom_bom`, which `given` does not create in the account database, though its
    // identity record exists.
    EXPECT_EQ(check({"Key1"}), "BOM版本（bom_bom）：\r\n    帐套数据库中不存在该表！\r\n" + kRule);
    EXPECT_THAT(shown, ElementsAre("正在检测BOM版本....................", "yield"));
    EXPECT_EQ(update({"Key1"}), "BOM版本（bom_bom）：修复失败！\r\n    帐套数据库中不存在该表！\r\n" + kRule);
    EXPECT_THAT(shown, ElementsAre("正在修复BOM版本....................", "yield"));

    // One existence test per run is all that is sent; the identity record is neither read nor
    // written.
    EXPECT_THAT(server.takeStatements(), ElementsAre(HasSubstr("SYSOBJECTS"), HasSubstr("SYSOBJECTS")));
    EXPECT_EQ(storedRecords(server), othersAnd(0, {}));
}

TEST_F(OneTable, AConnectionLostAtTheWriteFailsThatTableAndAllAfterIt) {
    given("MoId INT", "(57)", {"5, 5"});
    // The existence test and the lookup still succeed, so the connection breaks exactly at the
    // write.
    server.beforeStatement([](const std::string& statement) {
        return statement.starts_with("UPDATE") ? standin::Verdict::DropConnection : standin::Verdict::Execute;
    });
    const auto box = testing::MatchesRegex("Title: .+");

    // The engine does not reconnect: the second key fails too, as does the check that follows. The
    // stored 5 stays.
    EXPECT_EQ(update({"Key28", "Key28"}), kNotRepaired + kNotRepaired);
    EXPECT_THAT(shown, ElementsAre(box, kRepairing, "yield", box, kRepairing, "yield"));
    EXPECT_EQ(check({"Key28"}), kNotChecked);
    EXPECT_THAT(shown, ElementsAre(box, kChecking, "yield"));
    EXPECT_EQ(storedRecords(server), othersAnd(1, record("001", "mom_order", 5)));
}

TEST_F(OneTable, AnAccountIdCannotChangeWhatTheStatementsDo) {
    // The quote would end a text literal and the bracket a quoted name if either went into a
    // statement unescaped.
    state.gAccId = "']-";
    state.gDataBase = "QZDATA_']-_2026";
    server.createDatabase(state.gDataBase);
    given("MoId INT", "(57)", {});

    EXPECT_EQ(check({"Key28"}), orderBlock("0", "57"));
    // The second repair must find the record the first one inserted. If the lookup and the insert
    // escaped the id differently, there would be two records.
    EXPECT_EQ(update({"Key28", "Key28"}), kRepaired + kRepaired);
    EXPECT_EQ(storedRecords(server), othersAnd(1, record("']-", "mom_order", 57)));
}

TEST_F(OneTable, AnUnknownKeyReachesNoTable) {
    // Keys match exactly: case, leading zeros, trailing blanks and the range 1 to 72 all matter. A
    // repair still adds its closing rule to the report.
    for (const char* key : {"", "Key0", "Key73", "key28", "Key028", "Key28 "}) {
        EXPECT_EQ(check({key}), "");
        EXPECT_EQ(update({key}), kRule);
    }
    EXPECT_THAT(server.takeStatements(), IsEmpty());
}

}  // namespace
