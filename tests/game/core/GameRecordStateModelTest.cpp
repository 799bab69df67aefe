/*
 * GameRecordStateModel is a key and value store whose values live in one JSON text, saved inside
 * the SaveStr field of its own record. Each change writes that text back, and a new model reads it
 * again. The tests therefore look at both sides: the getters of a model and the text that is
 * stored. Records can also be replaced from outside by a sync, which the model learns of through a
 * signal.
 */
#include <gtest/gtest.h>

#include "data/models/SyncSignals.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/RecordFixture.h"
#include "meta/Json.h"

namespace game::test {
namespace {

using GameRecordStateModelTest = RecordFixture;

// The SaveStr of the stored record.
std::string SaveStrOf(const std::string& stored) {
    meta::Json json;
    // The marker keeps a missing or unreadable row apart from a SaveStr that is merely empty.
    if (!meta::ParseJson(stored, json) || !json.contains("SaveStr")) return "<none>";
    return json["SaveStr"].get<std::string>();
}

// Getters give zero, false or empty text for an absent key, so HasKey is needed to tell a stored 0
// from no value.
TEST_F(GameRecordStateModelTest, AFreshRecordHasNoKeys) {
    const auto record = Make<GameRecordStateModel>();
    EXPECT_FALSE(record->HasKey(GameRecordStateModel::kAgeGateAgeKey));
    EXPECT_EQ(record->GetInt(GameRecordStateModel::kAgeGateAgeKey), 0);
    EXPECT_FALSE(record->GetBool("any"));
    EXPECT_EQ(record->GetFloat("any"), 0.0f);
    EXPECT_EQ(record->GetString("any"), "");
}

// The inner scope ends the first model before the second is made, so the value 13 can only come
// from the stored record. Both are used through the store interface, as kernel code would see
// them.
TEST_F(GameRecordStateModelTest, ASetValueIsSavedAtOnceAndReadAfterARestart) {
    {
        const auto record = Make<GameRecordStateModel>();
        kernel::IGameRecordStore& store = *record;
        store.SetData(GameRecordStateModel::kAgeGateAgeKey, 13);
    }
    EXPECT_EQ(SaveStrOf(Saved("GameRecordState")), R"({"GameAgeGateAgeKey":13})");
    const auto record = Make<GameRecordStateModel>();
    const kernel::IGameRecordStore& store = *record;
    EXPECT_TRUE(store.HasKey(GameRecordStateModel::kAgeGateAgeKey));
    EXPECT_EQ(store.GetInt(GameRecordStateModel::kAgeGateAgeKey), 13);
}

// Conversion goes by the whole text: 1.5 reads as the int 0, not 1, and 42 does not read as true.
// The text 7 does read as a number, although it was set as a string.
TEST_F(GameRecordStateModelTest, EachGetterReadsTheValueTextAsItsType) {
    const auto record = Make<GameRecordStateModel>();
    record->SetData("flag", true);
    record->SetData("count", 42);
    record->SetData("ratio", 1.5f);
    // In C++ a string literal converts to bool more readily than to std::string, so these two
    // entries also show that literals are stored as text.
    record->SetData("digits", "7");
    record->SetData("name", "Mia");

    struct Case {
        const char* key;
        bool asBool;
        int asInt;
        float asFloat;
        const char* asString;
    };
    const Case cases[] = {
        {"flag", true, 0, 0, "true"},     {"count", false, 42, 42, "42"},
        {"ratio", false, 0, 1.5f, "1.5"}, {"digits", false, 7, 7, "7"},
        {"name", false, 0, 0, "Mia"},     {"missing", false, 0, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(record->GetBool(c.key), c.asBool) << c.key;
        EXPECT_EQ(record->GetInt(c.key), c.asInt) << c.key;
        EXPECT_EQ(record->GetFloat(c.key), c.asFloat) << c.key;
        EXPECT_EQ(record->GetString(c.key), c.asString) << c.key;
    }
}

// The outer row is valid JSON here and only the text inside SaveStr is broken. Loading reports it
// but writes nothing, so the old text is still there to look at.
TEST_F(GameRecordStateModelTest, AnUnreadableTextStartsEmptyAndIsKeptUntilTheNextChange) {
    Store("GameRecordState", R"({"SaveStr": "{not json"})");
    const auto record = Make<GameRecordStateModel>();
    EXPECT_FALSE(record->HasKey("GameAgeGateAgeKey"));
    EXPECT_TRUE(console.Contains("GameRecordStateModel->m_JsData"));
    EXPECT_EQ(SaveStrOf(Saved("GameRecordState")), "{not json");

    // The first change writes the model's own values, here just the new key, and so replaces the
    // broken text for good.
    record->SetData("GameAgeGateAgeKey", 9);
    EXPECT_EQ(SaveStrOf(Saved("GameRecordState")), R"({"GameAgeGateAgeKey":9})");
}

// A sync replaces the model's values as a whole and does not merge them: the key local, saved
// before, is gone once the new row has been read.
TEST_F(GameRecordStateModelTest, ASyncedRecordIsReadAgainSoTheNextChangeKeepsIt) {
    const auto record = Make<GameRecordStateModel>();
    record->SetData("local", 1);
    Store("GameRecordState", R"({"SaveStr": "{\"GameAgeGateAgeKey\":15}"})");
    // Store changes the row behind the model's back, and this signal, naming the record, is what
    // makes the model read it again. Without that, the next SetData would write the old values
    // over the synced 15.
    Main().Injection().GetInstance<data::SyncStatesSignal>()->Dispatch({"GameRecordState"});

    EXPECT_EQ(record->GetInt("GameAgeGateAgeKey"), 15);
    EXPECT_FALSE(record->HasKey("local"));
    record->SetData("local", 2);
    EXPECT_EQ(SaveStrOf(Saved("GameRecordState")), R"({"GameAgeGateAgeKey":15,"local":2})");
}

}  // namespace
}  // namespace game::test
