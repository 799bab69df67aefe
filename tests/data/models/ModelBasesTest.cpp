// The three model bases over a real database: made by the container, loaded once, copies handed
// out, reloaded on their own sync names only, saved as Outdated.
#include <gtest/gtest.h>

#include "data/db/DeniedRead.h"
#include "data/models/ConfigModel.h"
#include "data/models/GeneralParameterConfigModel.h"
#include "data/models/ModelFixture.h"
#include "data/models/SharedStateModel.h"
#include "data/models/StateModel.h"
#include "foundation/log/Debugger.h"

namespace {

// Config and shared records of the database's own tests: TextRecord {id, text} of "text_config"
// and EventRecord {id, score} of "event_state".
class TextRecordModel : public data::ConfigModel<dbtest::TextRecord> {
public:
    // The name given to the base appears in the model's log lines and assertion texts, which the
    // tests compare literally.
    TextRecordModel() : ConfigModel("TextRecordModel") {}
};

struct ProgressData : data::IStateData {
    // These initial values are the defaults that remain when a row lacks the key or there is no
    // row at all.
    int level = 1;
    std::string stage = "start";
    template <class V>
    void Fields(V& v) {
        // The order of these calls is the key order of the saved JSON,
        // {"level":2,"stage":"start"}. Swapping them would break every comparison with a stored
        // row.
        v("level", level);
        v("stage", stage);
    }
    // One name serves twice: it is the state_id of the row and the name a SyncStatesSignal must
    // carry to reload the model.
    std::string GetStateName() const override { return "progressState"; }
    std::string ToLogString() const override { return "Progress " + std::to_string(level); }
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<ProgressData>(*this);
    }
};

// How often a model's hooks ran.
struct HookCounts {
    int validated = 0;
    int afterSync = 0;
};

class ProgressStateModel : public data::StateModel<ProgressData>, public HookCounts {
public:
    ProgressStateModel() : StateModel("ProgressStateModel") {}
    // The held record changes before Save runs and is not rolled back here, so a refused save can
    // leave the higher level in memory only.
    bool LevelUp() {
        ++_data.level;
        return Save();
    }

protected:
    // The count is at least 1 after the increment, so the hook returns true and also records the
    // call.
    bool ValidateInit() override { return ++validated; }
    void PerformAfterSync() override { ++afterSync; }
};

class EventStateModel : public data::SharedStateModel<dbtest::EventRecord>, public HookCounts {
public:
    EventStateModel() : SharedStateModel("EventStateModel") {}

protected:
    bool ValidateInit() override { return ++validated; }
    bool ValidateAfterSync() override { return ++afterSync; }
};

class ModelBasesTest : public modeltest::ModelFixture {
protected:
    ModelBasesTest() {
        BindModel<TextRecordModel>();
        BindModel<ProgressStateModel>();
        BindModel<EventStateModel>();
        // Emptied so that the record counts in the tests cover only the rows they add themselves.
        Sql("DELETE FROM text_config");
    }
    void AddText(const std::string& id, const std::string& text) const {
        // The id and text go into the JSON unescaped, so they must not contain double quotes or
        // backslashes.
        AddConfig("text_config", id, R"({"id":")" + id + R"(","text":")" + text + R"("})");
    }
    void AddEvent(const std::string& id, int score, int sync) const {
        // AddEvent("e1", 3, 0) inserts ('e1', '{"id":"e1","score":3}', 0). Nothing is escaped, so
        // an id must not contain quotes.
        Sql("INSERT INTO event_state VALUES ('" + id + R"(', '{"id":")" + id + R"(","score":)" +
            std::to_string(score) + "}', " + std::to_string(sync) + ")");
    }
};

TEST_F(ModelBasesTest, ConfigModelIsMadeOnceLoadedOnceAndLogsItsRecords) {
    AddText("hat", "five");
    AddText("shoe", "seven");
    TextRecordModel& model = Model<TextRecordModel>();
    EXPECT_EQ(&Model<TextRecordModel>(), &model);
    // Two requests for the model above, yet one load line: the second request returned the
    // existing object without reading the table again.
    EXPECT_EQ(console.Count("LOAD CONFIG (TextRecordModel)"), 1);
    EXPECT_TRUE(console.Contains("LOAD CONFIG (TextRecordModel) got 2 configs:\nhat\nshoe"));
    ASSERT_EQ(model.GetAllConfigs().size(), 2u);
    EXPECT_EQ(model.GetConfig("shoe").text, "seven");
    // The model's logger module carries its own name.
    EXPECT_EQ(foundation::CoreLogger::GetThreshold("TextRecordModel"),
              foundation::CoreLogger::GetThreshold(0));
}

TEST_F(ModelBasesTest, LoadLogsListAtMost25RecordsAndTellHowManyWereLeftOut) {
    std::string texts, events;
    for (int i = 0; i < 30; ++i) {
        const std::string n = std::to_string(i);
        // The comma goes before every row but the first: i = 0 gives ('text0', '{"id":"text0"}')
        // and i = 1 starts with a comma.
        texts += (i ? "," : "") + ("('text" + n + R"(', '{"id":"text)" + n + R"("}'))");
        events += (i ? "," : "") + ("('event" + n + R"(', '{"id":"event)" + n + R"("}', 0))");
    }
    Sql("INSERT INTO text_config VALUES " + texts + "; INSERT INTO event_state VALUES " + events);
    Model<TextRecordModel>();
    Model<EventStateModel>();
    for (const char* header : {"LOAD CONFIG (TextRecordModel) got 30 configs:",
                               "LOAD SHAREDSTATE (EventStateModel) got 30 sharedStates:"}) {
        SCOPED_TRACE(header);
        const auto texts = console.Texts(eng::LogKind::Log);
        const auto line = std::find_if(texts.begin(), texts.end(),
                                       [&](const std::string& t) { return t.starts_with(header); });
        ASSERT_NE(line, texts.end());
        // The header, 25 records and the closing remark make 27 lines, hence 26 line breaks.
        // Records are numbered from 0, so the last one shown ends in 24.
        EXPECT_EQ(std::count(line->begin(), line->end(), '\n'), 26);
        EXPECT_TRUE(line->ends_with(
            "24\n.... (Reached maximum items to display. Displayed 25 items out of 30)"));
    }
}

TEST_F(ModelBasesTest, AccessorsHandOutCopies) {
    AddText("hat", "five");
    AddEvent("e1", 3, 0);
    auto& texts = Model<TextRecordModel>();
    auto& progress = Model<ProgressStateModel>();
    auto& events = Model<EventStateModel>();

    dbtest::TextRecord text = texts.GetConfig("hat");
    text.text = "changed";
    // The write hits an element of the returned list. If the accessor returned a reference, it
    // would land in the model's own record and the check below would read "changed".
    texts.GetAllConfigs()[0].text = "changed";
    ProgressData state = progress.GetState();
    state.level = 99;
    auto event = events.GetSharedStateItem("e1");
    event->score = 99;
    events.GetAllSharedState()[0].score = 99;

    EXPECT_EQ(texts.GetConfig("hat").text, "five");
    EXPECT_EQ(progress.GetState().level, 1);
    EXPECT_EQ(events.GetSharedStateItem("e1")->score, 3);
}

TEST_F(ModelBasesTest, AnUnknownConfigIdIsAProgrammingError) {
    auto& texts = Model<TextRecordModel>();
    // Caught by hand because the message is compared too, not just the exception type.
    try {
        texts.GetConfig("nothing");
        FAIL() << "no assertion";
    } catch (const foundation::AssertionFailed& e) {
        EXPECT_STREQ(
            e.what(),
            "TextRecordModel.GetConfig(id) - Request for config data with illegal id: nothing");
    }
}

TEST_F(ModelBasesTest, ConfigModelsReloadOnlyWhenASyncNamesTheirTable) {
    AddText("hat", "five");
    auto& texts = Model<TextRecordModel>();
    // A second config model on another table, made before the console is cleared so that its first
    // load line is not mistaken for a reload.
    Model<data::GeneralParameterConfigModel>();
    AddText("shoe", "seven");
    console.Clear();

    Dispatch<data::SyncConfigsSignal>({});
    // Near misses: a longer name and one in capitals. Table names must match whole and in case.
    // The "shoe" row is already stored, so a wrong reload would show as 2 records.
    Dispatch<data::SyncConfigsSignal>({"text_config_x", "TEXT_CONFIG"});
    EXPECT_EQ(texts.GetAllConfigs().size(), 1u);
    EXPECT_FALSE(console.Contains("LOAD CONFIG"));

    Dispatch<data::SyncConfigsSignal>({"text_config"});
    EXPECT_EQ(texts.GetAllConfigs().size(), 2u);
    EXPECT_EQ(console.Count("LOAD CONFIG (TextRecordModel)"), 1);
    EXPECT_FALSE(console.Contains("LOAD CONFIG (GeneralParameterConfigModel)"));
}

TEST_F(ModelBasesTest, StateModelLoadsValidatesAndReloadsOnItsOwnStateName) {
    Sql(R"(UPDATE state SET state_data = '{"level":4}' WHERE state_id = 'progressState')");
    auto& progress = Model<ProgressStateModel>();
    EXPECT_TRUE(console.Contains("Name is ProgressStateModel"));
    EXPECT_TRUE(console.Contains("LOAD STATE (ProgressStateModel) Progress 4"));
    EXPECT_EQ(progress.validated, 1);
    EXPECT_EQ(progress.GetState().stage, "start");  // missing from the row: the record's default

    Sql(R"(UPDATE state SET state_data = '{"level":6}' WHERE state_id = 'progressState')");
    // The row already says 6, so a held level of 4 proves that another state's name caused no
    // read.
    Dispatch<data::SyncStatesSignal>({"settingsState"});
    EXPECT_EQ(progress.GetState().level, 4);
    EXPECT_EQ(progress.afterSync, 0);
    // The model's own name comes second, so the whole list has to be searched, not just its first
    // entry.
    Dispatch<data::SyncStatesSignal>({"settingsState", "progressState"});
    EXPECT_EQ(progress.GetState().level, 6);
    EXPECT_EQ(progress.afterSync, 1);
    // ValidateInit belongs to the first load; a reload runs PerformAfterSync instead.
    EXPECT_EQ(progress.validated, 1);
}

TEST_F(ModelBasesTest, StateSaveWritesTheRecordAsOutdated) {
    auto& progress = Model<ProgressStateModel>();
    progress.LevelUp();
    // The sync column after "|" has gone from 0 to 1, the value that marks a row as Outdated.
    EXPECT_EQ(StateRow("progressState"), R"({"level":2,"stage":"start"}|1)");
}

TEST_F(ModelBasesTest, AMissingStateRowStartsFromDefaultsAndSaveStoresIt) {
    Sql("DELETE FROM state WHERE state_id = 'progressState'");
    auto& progress = Model<ProgressStateModel>();
    EXPECT_TRUE(console.Contains("Loaded empty data for : ProgressStateModel"));
    EXPECT_EQ(progress.GetState().level, 1);
    // Save has to insert here, as there is no row to update.
    progress.LevelUp();
    EXPECT_EQ(StateRow("progressState"), R"({"level":2,"stage":"start"}|1)");

    // An unreadable row met later is set aside and the held record goes back in its place.
    Sql(R"(UPDATE state SET state_data = '{"level":' WHERE state_id = 'progressState')");
    // The stored text is cut off after "level":, so it can be read but not parsed. The reload
    // keeps level 2 in memory, moves the broken text to state_aside and writes the held record
    // back as Outdated.
    Dispatch<data::SyncStatesSignal>({"progressState"});
    EXPECT_EQ(progress.GetState().level, 2);
    EXPECT_EQ(StateRow("progressState"), R"({"level":2,"stage":"start"}|1)");
    EXPECT_EQ(SqlText("SELECT state_aside_data FROM state_aside"), R"({"level":)");
    progress.LevelUp();
    EXPECT_EQ(StateRow("progressState"), R"({"level":3,"stage":"start"}|1)");
}

TEST_F(ModelBasesTest, AStateThatCannotBeReadOnASyncKeepsTheHeldRecord) {
    auto& progress = Model<ProgressStateModel>();
    // Two changes bring the level to 3, away from the default of 1, so a fall back to defaults
    // would show: the last save would then store 2 instead of 4.
    progress.LevelUp();
    progress.LevelUp();
    {
        // Here the read itself fails, unlike a row whose text cannot be parsed. The fault ends
        // with the block, so the later save can reach the row again.
        dbtest::DeniedRead fault(*db, "state", "state_data");
        console.Clear();
        Dispatch<data::SyncStatesSignal>({"progressState"});
    }
    EXPECT_TRUE(console.Contains("Error in ProgressStateModel.Load: - "));
    EXPECT_FALSE(console.Contains("Loaded empty data"));
    EXPECT_EQ(progress.GetState().level, 3);
    // so the next change builds on the player's record, not on the defaults
    progress.LevelUp();
    EXPECT_EQ(StateRow("progressState"), R"({"level":4,"stage":"start"}|1)");
}

TEST_F(ModelBasesTest, AModelWhoseFirstReadFailedWritesNothingOverThePlayersRow) {
    struct Case {
        const char* what;
        const char* stored;
        bool failsAgainAtTheSave;
        bool saved;
        const char* row;  // after the first change
        int level;        // held after the first change
        const char* errorLine;
        int later;  // stored after two more changes without the fault
    };
    // In each case the model starts on level 1 after a failed read, and LevelUp makes it 2. First
    // case: Save cannot read the row and keeps 7; the next change is dropped when 7 comes in, and
    // the last one stores 8. Second: the first Save already brings in 7, then 8 and 9 follow.
    // Third: the row holds only defaults, so 2 is written, then 3 and 4.
    const Case cases[] = {
        {"the read fails again: the row is kept", R"({"level":7})", true, false, R"({"level":7}|0)",
         2, "the stored record could not be read, so it is kept as it is", 8},
        {"the read works now: the player's record comes in, the change made on the defaults is "
         "dropped",
         R"({"level":7})", false, false, R"({"level":7}|0)", 7,
         "the stored record was read only now; the change made before is not written", 9},
        {"the stored record is the defaults: the change is written", "{}", false, true,
         R"({"level":2,"stage":"start"}|1)", 2, nullptr, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sync value is reset as well, because the case before left the row at 1.
        Sql(std::string("UPDATE state SET state_data = '") + c.stored +
            "', state_sync = 0 WHERE state_id = 'progressState'");
        // A fresh child context for each case gives a new model with a first read of its own; a
        // singleton of the fixture's context would load only once.
        ioc::Context child(registry);
        child.Injection().Bind<ProgressStateModel>().ToSingleton();
        // The fault must be in place before GetInstance, which makes the model and loads it. The
        // optional allows it to be lifted at a chosen moment.
        std::optional<dbtest::DeniedRead> fault(std::in_place, *db, "state", "state_data");
        auto& progress = *child.Injection().GetInstance<ProgressStateModel>();
        if (!c.failsAgainAtTheSave) fault.reset();
        // Drops the lines of the failed first load, so the checks below see only what the save
        // logs. The third case expects no error at all.
        console.Clear();
        EXPECT_EQ(progress.LevelUp(), c.saved);
        // Ends the fault in the first case; in the others it is already gone and this does
        // nothing.
        fault.reset();
        EXPECT_EQ(StateRow("progressState"), c.row);
        EXPECT_EQ(progress.GetState().level, c.level);
        if (c.errorLine) {
            EXPECT_TRUE(console.Contains(std::string("Error in ProgressStateModel.Save: - ") +
                                         c.errorLine));
        } else {
            EXPECT_EQ(console.Count(eng::LogKind::Error), 0);
        }
        // Once the row has been read, changes build on it.
        progress.LevelUp();
        progress.LevelUp();
        EXPECT_EQ(StateRow("progressState"),
                  R"({"level":)" + std::to_string(c.later) + R"(,"stage":"start"}|1)");
    }
}

TEST_F(ModelBasesTest, SharedStateModelValidatesAndReloadsOnItsOwnName) {
    AddEvent("first", 1, 0);
    auto& events = Model<EventStateModel>();
    EXPECT_EQ(events.validated, 1);
    EXPECT_EQ(events.Tag(), "EventStateModel");

    AddEvent("new", 2, 0);
    // A different shared state name leaves the new row unseen, although it is already in the
    // table.
    Dispatch<data::SyncSharedStateSignal>({"level_state"});
    EXPECT_EQ(events.GetAllSharedState().size(), 1u);
    EXPECT_EQ(events.afterSync, 0);
    Dispatch<data::SyncSharedStateSignal>({"event_state"});
    EXPECT_EQ(events.GetAllSharedState().size(), 2u);
    EXPECT_EQ(events.afterSync, 1);
}

TEST_F(ModelBasesTest, SharedStateSaveDeleteAndClear) {
    AddEvent("old", 1, 0);
    auto& events = Model<EventStateModel>();

    dbtest::EventRecord added;
    added.id = "fresh";
    added.score = 9;
    // Saving a record with an unknown id adds it to the held list and inserts its row, marked 1
    // for sync.
    EXPECT_TRUE(events.Save(added));
    EXPECT_EQ(events.GetSharedStateItem("fresh")->score, 9);
    EXPECT_EQ(SqlText("SELECT event_state_sync FROM event_state WHERE event_state_id = 'fresh'"),
              "1");

    // The accessor returns a copy, yet the delete still removes both the held record and its row.
    // The result is dereferenced, so "old" must be held at this point.
    EXPECT_TRUE(events.DeleteSharedState(*events.GetSharedStateItem("old")));
    EXPECT_FALSE(events.GetSharedStateItem("old"));
    EXPECT_EQ(SqlText("SELECT count(*) FROM event_state WHERE event_state_id = 'old'"), "0");

    // Clearing empties the table as well as memory, including the "fresh" row that was still
    // marked for sync.
    events.OnClearSharedState();
    EXPECT_TRUE(events.GetAllSharedState().empty());
    EXPECT_EQ(SqlText("SELECT count(*) FROM event_state"), "0");
}

TEST_F(ModelBasesTest, AModelOfAChildContextStopsListeningWhenItGoes) {
    // This signal belongs to the fixture's context. Its cross-context binding lets the model in
    // the child context listen to the same object.
    auto& signal = *Injection().GetInstance<data::SyncConfigsSignal>();
    {
        ioc::Context child(registry);
        child.Injection().Bind<TextRecordModel>().ToSingleton();
        child.Injection().GetInstance<TextRecordModel>();
        // Just the child's model listens: the fixture's config models are bound too, but a
        // singleton is not made until it is requested.
        EXPECT_EQ(signal.ListenerCount(), 1u);
    }
    EXPECT_EQ(signal.ListenerCount(), 0u);
    // A listener left behind would now be called on a destroyed model.
    signal.Dispatch({"text_config"});
}

}  // namespace
