// The kit record's key-value store and the saved currencies, over the shipped state rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/db/GameDbFixture.h"
#include "data/models/SyncSignals.h"
#include "engine/test/ConsoleCapture.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/records/QuibCurrencyStateModel.h"
#include "kit/records/QuibData.h"
#include "meta/Json.h"

namespace kit::test {
namespace {

class RecordStore : public KitFixture {
protected:
    // Starts the kit before each test, so Record() has an instance to return.
    void SetUp() override { Boot(); }
    QuibGlobalRecordModel& Record() { return *QuibRoot::GetInstance<QuibGlobalRecordModel>(); }
    // Gives the stored text of one state row, which lets a test compare what was saved with what
    // the model holds in memory.
    std::string Saved(const std::string& state) const {
        return dbtest::SqlText(files.Local(),
                               "SELECT state_data FROM state WHERE state_id = '" + state + "'");
    }
    eng::test::ConsoleCapture console;
};

// The store keeps the kind of each value. A missing key and a value of another kind both read as
// the type's default, but the second also writes a message to the console.
TEST_F(RecordStore, SetDataSavesTheStoreAndTypedReadsGiveTheDefaultForAnotherKind) {
    QuibGlobalRecordModel& record = Record();
    EXPECT_FALSE(record.HasKey("k"));
    EXPECT_EQ(record.GetInt("k"), 0);
    record.SetData("k", 5);
    EXPECT_EQ(record.GetState().SaveStr, R"({"k":5})");
    // The store is JSON text kept as a string inside the record's own JSON, so its quotes are
    // escaped once more: {"k":5} is saved as {\"k\":5}.
    EXPECT_NE(Saved("QuibRecordState").find(R"("SaveStr":"{\"k\":5}")"), std::string::npos);

    record.SetData("f", 1.5f);
    record.SetData("t", "text");
    record.SetData("b", true);
    EXPECT_EQ(record.GetFloat("f"), 1.5f);
    EXPECT_EQ(record.GetFloat("k"), 5.0f);  // an integer reads as a float
    EXPECT_EQ(record.GetString("t"), "text");
    EXPECT_TRUE(record.GetBool("b"));

    struct Case {
        const char* what;
        const char* key;
        bool (*read)(QuibGlobalRecordModel&, const char*);
    };
    // Conversion goes one way. The integer 5 reads as 5.0, but 1.5 read as an int gives 0 and is
    // not cut to 1.
    const Case cases[] = {
        {"a float as an int", "f",
         [](QuibGlobalRecordModel& r, const char* k) { return r.GetInt(k) == 0; }},
        {"a text as an int", "t",
         [](QuibGlobalRecordModel& r, const char* k) { return r.GetInt(k) == 0; }},
        {"an int as a bool", "k",
         [](QuibGlobalRecordModel& r, const char* k) { return !r.GetBool(k); }},
        {"a text as a float", "t",
         [](QuibGlobalRecordModel& r, const char* k) { return r.GetFloat(k) == 0; }},
    };
    for (const Case& c : cases) {
        // All four cases expect the same message, so one left over from the case before would hide
        // a missing one.
        console.Clear();
        EXPECT_TRUE(c.read(record, c.key)) << c.what;
        EXPECT_TRUE(console.Contains("another kind of value")) << c.what;
    }
}

TEST_F(RecordStore, AReloadedRecordKeepsItsValues) {
    Record().SetData("level", 7);
    Record().SetFirstTimeFlowOver(true);
    Record().SetCurGPType(GPType::Test_B);
    // No setter is called on this second model, so the values it returns must come from what the
    // first one stored.
    QuibGlobalRecordModel again;
    QuibRoot::Context()->Injection().Inject(again);
    EXPECT_EQ(again.GetInt("level"), 7);
    EXPECT_TRUE(again.FirstTimeFlowOver());
    EXPECT_EQ(again.CurGPType(), GPType::Test_B);
}

TEST_F(RecordStore, ASyncedRecordIsReadAgainSoTheNextChangeKeepsIt) {
    Record().SetData("local", 1);
    // Writes the row behind the model's back, as a sync would. Until the signal below, the model
    // still holds "local" in memory.
    dbtest::Sql(files.Local(), R"(UPDATE state SET state_data = '{"SaveStr": "{\"synced\":15}"}')"
                               R"( WHERE state_id = 'QuibRecordState')");
    // The signal carries the ids of the states that changed, and the record reads its row again
    // when its own id is among them.
    QuibRoot::Context()->Injection().GetInstance<data::SyncStatesSignal>()->Dispatch(
        {"QuibRecordState"});

    EXPECT_EQ(Record().GetInt("synced"), 15);
    // Reading again replaces the store and does not merge, so the unsynced key is gone.
    EXPECT_FALSE(Record().HasKey("local"));
    Record().SetData("local", 2);
    // Without the second read this change would have saved {"local":2} and lost the synced value.
    EXPECT_EQ(Record().GetState().SaveStr, R"({"synced":15,"local":2})");
}

TEST_F(RecordStore, ACurrencyCountsWhatWasReallyAddedAndTakenAndIsSaved) {
    // The currency model is bound here, before GetInstance is asked for it.
    ASSERT_NE(QuibRoot::Bind<QuibCurrencyStateModel>(), nullptr);
    auto& currency = *QuibRoot::GetInstance<QuibCurrencyStateModel>();
    // The value starts at 10 with a range of 0 to 12. Adding 5 has room for 2, so income is 2 and
    // the value 12. Taking 20 finds 12, so spending is 12 and the value 0.
    currency.Init("gold", 10, 0, 12);
    currency.Increase("gold", 5);
    EXPECT_EQ(currency.GetValue("gold"), 12);
    EXPECT_EQ(currency.GetTotalIncome("gold"), 2);
    currency.Decrease("gold", 20);
    EXPECT_EQ(currency.GetValue("gold"), 0);
    EXPECT_EQ(currency.GetTotalSpending("gold"), 12);
    EXPECT_EQ(Saved("quibCurrencyState"),
              R"({"dataDic":{"gold":{"TotalSpending":12,"TotalIncome":2,"Value":0,"Min":0,)"
              R"("Max":12,"IsInfinity":false}}})");

    // A created-only counter has no room; infinity reads back from its flag.
    currency.Increase("gems", 5);
    EXPECT_EQ(currency.GetValue("gems"), 0);
    // The value is still 0 here, so it is the flag that makes a million sufficient.
    currency.SetInfinity("gems", true);
    EXPECT_TRUE(currency.IsSufficient("gems", 1'000'000));
}

// The second increase is accepted although the first already added kInfinity, and the total stays
// at kInfinity instead of growing past it.
TEST(QuibCurrencyData, TotalsStopAtTheIntRangeAndInfinityReadsBack) {
    QuibCurrencyData currency;
    currency.Init(0, 0, QuibNumericalData::kInfinity);
    currency.SetIsInfinity(true);
    ASSERT_TRUE(currency.Increase(QuibNumericalData::kInfinity));
    ASSERT_TRUE(currency.Increase(QuibNumericalData::kInfinity));
    EXPECT_EQ(currency.TotalIncome, QuibNumericalData::kInfinity);

    QuibCurrencyData read;
    // Min and the totals are absent from the text, and reading still succeeds.
    ASSERT_TRUE(meta::FromJsonText(R"({"Value":3,"Max":5,"IsInfinity":true})", read));
    EXPECT_TRUE(read.IsInfinity());
    auto copy = read.Clone();
    EXPECT_TRUE(copy->IsInfinity());
    // The cast checks the clone's real type, so a copy cut down to a base class would fail.
    EXPECT_NE(dynamic_cast<QuibCurrencyData*>(copy.get()), nullptr);
}

TEST(QuibData, JsonFilesAreWrittenWholeAndMalformedTextGivesNothing) {
    eng::test::ConsoleCapture console;
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("quibdata-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    // The test creates neither folder nor sub, so the save has to make the missing directories.
    const auto file = folder / "sub" / "cur.json";
    QuibCurrencyData currency;
    currency.Init(4, 0, 9);
    ASSERT_TRUE(QuibData::SaveToJsonFile(currency, file, true));
    auto back = QuibData::LoadFromJsonFile<QuibCurrencyData>(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Value(), 4);
    EXPECT_EQ(back->Max(), 9);

    {
        // The inner block closes the stream, so the cut-off text is on disk before the load reads
        // it.
        std::ofstream broken(file, std::ios::trunc);
        broken << "{\"Value\":";
    }
    EXPECT_FALSE(QuibData::LoadFromJsonFile<QuibCurrencyData>(file));
    EXPECT_TRUE(console.Contains("QuibData->LoadFromJsonFile"));
    // A missing file gives an empty result just as malformed text does, so the caller needs one
    // check for both.
    EXPECT_FALSE(QuibData::LoadFromJsonFile<QuibCurrencyData>(folder / "missing.json"));
    std::filesystem::remove_all(folder);

    // An empty list gives the type's default value. With a single item the random choice has one
    // possible outcome, so it can be compared exactly.
    EXPECT_EQ(QuibData::GetRandomItem(std::vector<int>{}), 0);
    EXPECT_EQ(QuibData::GetRandomItem(std::vector<int>{7}), 7);
    // The count comes first and the value second: 3 and 2 give three twos.
    EXPECT_EQ(QuibData::CreateList(3, 2), (std::vector<int>{2, 2, 2}));
}

}  // namespace
}  // namespace kit::test
