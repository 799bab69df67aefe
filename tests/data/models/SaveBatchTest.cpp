// Saves that belong together: rows written in one transaction, and save batches of models that
// write them when the outermost closes or reload when they cannot.
#include <gtest/gtest.h>

#include "data/models/ModelFixture.h"
#include "data/models/SaveBatch.h"
#include "data/models/SettingsStateModel.h"
#include "data/models/SharedStateModel.h"

namespace modeltest {
namespace {

// Covers writing several rows as one unit, first directly through GameDB::UpdateRows and then
// through SaveBatch over two models. While a batch is open, a model's save changes its memory at
// once but leaves the database rows alone. Closing an inner batch only reports success, and the
// outermost Close does the writing. If the batch was cancelled or the write fails, the rows stay
// as they were and the models that saved load them again.
class EventModel : public data::SharedStateModel<dbtest::EventRecord> {
public:
    EventModel() : SharedStateModel("EventModel") {}
};

dbtest::EventRecord Event(const char* id, int score) {
    dbtest::EventRecord e;
    e.id = id;
    e.score = score;
    return e;
}

class SaveBatchTest : public ModelFixture {
protected:
    SaveBatchTest() { BindModel<EventModel>(); }
    data::SettingsStateModel& Settings() { return Model<data::SettingsStateModel>(); }
    EventModel& Events() { return Model<EventModel>(); }
    // The columns come back joined by "|" as id, data and sync status, and the ordering by id
    // keeps the text stable.
    std::string EventRows() const { return SqlText("SELECT * FROM event_state ORDER BY 1"); }
};

TEST_F(SaveBatchTest, RowsWrittenTogetherAreAllWrittenOrNone) {
    struct Case {
        const char* what;
        data::RowWrites rows;
        const char* trigger;  // SQL run first, empty for none
        bool written;
    };
    // The first list holds state rows as name and data, the second holds rows of shared tables as
    // table, id and data.
    const data::RowWrites both{{{"settingsState", R"({"sound":false})"}, {"newState", "{}"}},
                               {{"event_state", {"e1", R"({"id":"e1","score":4})"}}}};
    // The refused cases also carry valid state rows, which must not remain. RAISE(ABORT) undoes
    // only the failing insert, so the rows before it vanish only if the whole transaction is
    // rolled back.
    const Case cases[] = {
        {"all rows", both, "", true},
        {"a shared table that is not one",
         {{{"settingsState", "{}"}}, {{"state", {"x", "{}"}}}},
         "",
         false},
        {"the last row refused", both,
         "CREATE TRIGGER refuse BEFORE INSERT ON event_state BEGIN SELECT RAISE(ABORT, 'full'); "
         "END",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the rows back to one known start, with sync status 0 so that a 1 afterwards can
        // only come from the write. "newState" is removed, so writing it has to insert a row.
        Sql("DROP TRIGGER IF EXISTS refuse; DELETE FROM event_state; DELETE FROM state WHERE "
            "state_id = 'newState'; UPDATE state SET state_data = '{}', state_sync = 0 WHERE "
            "state_id = 'settingsState'");
        if (*c.trigger) Sql(c.trigger);
        EXPECT_EQ(db->UpdateRows(c.rows), c.written);
        if (c.written) {
            EXPECT_EQ(StateRow("settingsState"), R"({"sound":false}|1)");
            EXPECT_EQ(StateRow("newState"), "{}|1");
            EXPECT_EQ(EventRows(), R"(e1|{"id":"e1","score":4}|1)");
        } else {
            EXPECT_EQ(StateRow("settingsState"), "{}|0");
            // Empty text means that there is no such row.
            EXPECT_EQ(StateRow("newState"), "");
            EXPECT_EQ(EventRows(), "");
        }
    }
    // The database works on after a refused transaction.
    EXPECT_TRUE(db->UpdateState("settingsState", "{}"));
}

TEST_F(SaveBatchTest, SavesInsideABatchAreWrittenWhenTheOutermostCloses) {
    // Both models are requested here so that they have loaded before the batch opens.
    Settings();
    Events();
    {
        data::SaveBatch outer(*db);
        ASSERT_TRUE(Settings().ToggleSound());
        {
            data::SaveBatch inner(*db);
            ASSERT_TRUE(Events().Save(Event("e1", 7)));
            // True here does not mean written: the checks below, made with the outer batch still
            // open, find both tables unchanged.
            EXPECT_TRUE(inner.Close());
        }
        ASSERT_TRUE(Settings().ToggleMusic());  // a later save of the same row replaces it
        EXPECT_EQ(StateRow("settingsState"), "{}|0");
        EXPECT_EQ(EventRows(), "");
        EXPECT_EQ(Events().GetSharedStateItem("e1")->score, 7);  // the model shows it already
        EXPECT_TRUE(outer.Close());
    }
    // The 28 characters reach just past the second "false", so later fields do not matter here.
    EXPECT_EQ(StateRow("settingsState").substr(0, 28), R"({"sound":false,"music":false)");
    EXPECT_EQ(StateRow("settingsState").back(), '1');
    EXPECT_EQ(EventRows(), R"(e1|{"id":"e1","score":7}|1)");
    // No batch open: saves write at once again.
    ASSERT_TRUE(Settings().ToggleSound());
    EXPECT_EQ(StateRow("settingsState").substr(0, 10), R"({"sound":t)");
}

TEST_F(SaveBatchTest, ACancelledOrFailedBatchWritesNothingAndItsModelsReload) {
    struct Case {
        const char* what;
        bool cancelInner;
        bool failWrite;
        const char* line;
    };
    const Case cases[] = {
        {"cancelled inside", true, false, ""},
        {"write fails", false, true, "SaveBatch - the batch could not be written; 2 models reload"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DROP TRIGGER IF EXISTS refuse; DELETE FROM event_state;");
        // This write leaves sync status 1, which is why the untouched row is expected as "{}|1" at
        // the end.
        ASSERT_TRUE(db->UpdateState("settingsState", "{}"));
        // Loading again drops what the previous case left in the models.
        ASSERT_TRUE(Settings().Load());
        ASSERT_TRUE(Events().Load());
        if (c.failWrite) {
            // The trigger leaves the saves inside the batch succeeding, so the refusal shows only
            // when the outer batch writes.
            Sql("CREATE TRIGGER refuse BEFORE INSERT ON event_state BEGIN SELECT RAISE(ABORT, "
                "'full'); END");
        }
        console.Clear();
        data::SaveBatch outer(*db);
        ASSERT_TRUE(Settings().ToggleSound());
        ASSERT_TRUE(Events().Save(Event("e1", 7)));
        {
            data::SaveBatch inner(*db);
            // Cancelling affects the whole nest: both the inner and the outer Close give false.
            // When only the write fails, the inner Close still gives true, because it writes
            // nothing itself.
            if (c.cancelInner) data::SaveBatch::CancelOpen(*db);
            EXPECT_EQ(inner.Close(), !c.cancelInner);
        }
        EXPECT_FALSE(outer.Close());
        EXPECT_FALSE(data::SaveBatch::IsOpen(*db));
        // The toggle had turned sound off in memory. The row is still "{}", and a missing field
        // loads as on.
        EXPECT_TRUE(Settings().SoundOn());  // reloaded from the row
        EXPECT_FALSE(Events().GetSharedStateItem("e1"));
        EXPECT_EQ(StateRow("settingsState"), "{}|1");
        EXPECT_EQ(EventRows(), "");
        if (*c.line) {
            EXPECT_TRUE(console.Contains(c.line));
        }
    }
}

}  // namespace
}  // namespace modeltest
