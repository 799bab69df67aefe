// The three model bases over a real database: made by the container, loaded once, copies handed
// out, reloaded on their own sync names only, saved as Outdated.
#include <gtest/gtest.h>

#include "ModelFixture.h"
#include "data/models/ConfigModel.h"
#include "data/models/SharedStateModel.h"
#include "data/models/StateModel.h"
#include "data/models/TextConfigModel.h"
#include "foundation/log/Debugger.h"

namespace {

// Runs the config, state and shared-state model bases against a real database, using small records
// and models made for the tests. A record lists its members in Fields, through which its JSON is
// read and written, and names the table or state row that ties it to its storage and to sync
// signals. Making a model loads it, so tests insert rows first; a row changed by SQL afterwards is
// picked up only by a sync that names the model's own table or state.
struct ItemData : data::IConfigData {
    std::string id;
    int price = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("price", price);
    }
    std::string GetTableName() const override { return "item_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return "Item " + id; }
    // Copies the complete ItemData, where a copy made through the base type would lose id and
    // price.
    std::unique_ptr<data::IConfigData> Clone() const override { return std::make_unique<ItemData>(*this); }
};

class ItemConfigModel : public data::ConfigModel<ItemData> {
public:
    ItemConfigModel() : ConfigModel("ItemConfigModel") {}
};

struct ProgressData : data::IStateData {
    int level = 1;
    // A loaded row without a stage leaves this initial value in place.
    std::string stage = "start";
    template <class V>
    void Fields(V& v) {
        // The order of these calls is the order in the saved text, for example
        // {"level":2,"stage":"start"}, which the tests compare exactly.
        v("level", level);
        v("stage", stage);
    }
    // This is both the state_id of the row and the name a sync must carry to reload the model.
    std::string GetStateName() const override { return "progressState"; }
    std::string ToLogString() const override { return "Progress " + std::to_string(level); }
    std::unique_ptr<data::IStateData> Clone() const override { return std::make_unique<ProgressData>(*this); }
};

class ProgressStateModel : public data::StateModel<ProgressData> {
public:
    ProgressStateModel() : StateModel("ProgressStateModel") {}
    // Changing _data touches memory only; Save is what writes the row.
    void LevelUp() {
        ++_data.level;
        Save();
    }
    // Counts the first-load check, which stays at 1 when a sync reloads the model; afterSync
    // counts those reloads.
    int validated = 0;
    int afterSync = 0;

protected:
    bool ValidateInit() override {
        ++validated;
        return true;
    }
    void PerformAfterSync() override { ++afterSync; }
};

// A state model keeps one record, but a shared-state table holds many of these, each found by its
// id.
struct EventData : data::ISharedData {
    std::string id;
    int score = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("score", score);
    }
    std::string GetTableName() const override { return "event_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return "Event " + id; }
    std::unique_ptr<data::ISharedData> Clone() const override { return std::make_unique<EventData>(*this); }
};

class EventStateModel : public data::SharedStateModel<EventData> {
public:
    EventStateModel() : SharedStateModel("EventStateModel") {}
    int validated = 0;
    int afterSync = 0;

protected:
    bool ValidateInit() override {
        ++validated;
        return true;
    }
    // Unlike the state model's hook, this one returns a verdict on the reloaded data; here it
    // accepts everything.
    bool ValidateAfterSync() override {
        ++afterSync;
        return true;
    }
};

class ModelBasesTest : public modeltest::ModelFixture {
protected:
    // Binding makes no model yet, so a test can still add rows before its first call to Model.
    ModelBasesTest() {
        BindModel<ItemConfigModel>();
        BindModel<ProgressStateModel>();
        BindModel<EventStateModel>();
    }
    // The id goes unescaped into both JSON and SQL, so it must not contain quotes. AddItem("hat",
    // 5) stores {"id":"hat","price":5}.
    void AddItem(const std::string& id, int price) const {
        AddConfig("item_config", id, R"({"id":")" + id + R"(","price":)" + std::to_string(price) + "}");
    }
    // The last column is the sync state: tests insert 0, and a save by the model writes 1.
    void AddEvent(const std::string& id, int score, int sync) const {
        Sql("INSERT INTO event_state VALUES ('" + id + R"(', '{"id":")" + id + R"(","score":)" +
            std::to_string(score) + "}', " + std::to_string(sync) + ")");
    }
};

TEST_F(ModelBasesTest, ConfigModelIsMadeOnceLoadedOnceAndLogsItsRecords) {
    AddItem("hat", 5);
    AddItem("shoe", 7);
    ItemConfigModel& model = Model<ItemConfigModel>();
    EXPECT_EQ(&Model<ItemConfigModel>(), &model);
    // Still one load after the model was asked for twice.
    EXPECT_EQ(console.Count("LOAD CONFIG (ItemConfigModel)"), 1);
    EXPECT_TRUE(console.Contains("LOAD CONFIG (ItemConfigModel) got 2 configs:\nItem hat\nItem shoe"));
    ASSERT_EQ(model.GetAllConfigs().size(), 2u);
    EXPECT_EQ(model.GetConfig("shoe").price, 7);
    // The model's logger module carries its own name.
    EXPECT_EQ(foundation::CoreLogger::GetThreshold("ItemConfigModel"), foundation::CoreLogger::GetThreshold(0));
}

TEST_F(ModelBasesTest, LoadLogsListAtMost25RecordsAndTellHowManyWereLeftOut) {
    std::string items, events;
    for (int i = 0; i < 30; ++i) {
        const std::string n = std::to_string(i);
        // Only the first row has no leading comma, so the rows join into one VALUES list. The JSON
        // leaves out the price, which then keeps its default of 0.
        items += (i ? "," : "") + ("('item" + n + R"(', '{"id":"item)" + n + R"("}'))");
        events += (i ? "," : "") + ("('event" + n + R"(', '{"id":"event)" + n + R"("}', 0))");
    }
    Sql("INSERT INTO item_config VALUES " + items + "; INSERT INTO event_state VALUES " + events);
    Model<ItemConfigModel>();
    Model<EventStateModel>();
    for (const char* header : {"LOAD CONFIG (ItemConfigModel) got 30 configs:",
                               "LOAD SHAREDSTATE (EventStateModel) got 30 sharedStates:"}) {
        SCOPED_TRACE(header);
        // Kept in a local variable because the iterator found below points into it.
        const auto texts = console.Texts(eng::LogKind::Log);
        const auto line = std::find_if(texts.begin(), texts.end(),
                                       [&](const std::string& t) { return t.starts_with(header); });
        ASSERT_NE(line, texts.end());
        // One line break stands before each of the 25 listed records and one before the closing
        // note, which makes 26.
        EXPECT_EQ(std::count(line->begin(), line->end(), '\n'), 26);
        // Records are numbered from 0, so the twenty-fifth and last one listed ends in 24.
        EXPECT_TRUE(line->ends_with("24\n.... (Reached maximum items to display. Displayed 25 items out of 30)"));
    }
}

TEST_F(ModelBasesTest, AccessorsHandOutCopies) {
    AddItem("hat", 5);
    AddEvent("e1", 3, 0);
    auto& items = Model<ItemConfigModel>();
    auto& progress = Model<ProgressStateModel>();
    auto& events = Model<EventStateModel>();

    ItemData item = items.GetConfig("hat");
    item.price = 99;
    // The change is made to a temporary; it would reach the model only if the accessor returned a
    // reference to its own list.
    items.GetAllConfigs()[0].price = 99;
    ProgressData state = progress.GetState();
    state.level = 99;
    auto event = events.GetSharedStateItem("e1");
    event->score = 99;
    events.GetAllSharedState()[0].score = 99;

    // Reading again gives 5, 1 and 3, so none of the values set to 99 reached a model.
    EXPECT_EQ(items.GetConfig("hat").price, 5);
    EXPECT_EQ(progress.GetState().level, 1);
    EXPECT_EQ(events.GetSharedStateItem("e1")->score, 3);
}

TEST_F(ModelBasesTest, AnUnknownConfigIdIsAProgrammingError) {
    auto& items = Model<ItemConfigModel>();
    // Catching by hand lets the test compare the message, and FAIL covers the case where nothing
    // is thrown.
    try {
        items.GetConfig("nothing");
        FAIL() << "no assertion";
    } catch (const foundation::AssertionFailed& e) {
        EXPECT_STREQ(e.what(), "ItemConfigModel.GetConfig(id) - Request for config data with illegal id: nothing");
    }
}

TEST_F(ModelBasesTest, ConfigModelsReloadOnlyWhenASyncNamesTheirTable) {
    AddItem("hat", 5);
    auto& items = Model<ItemConfigModel>();
    Model<data::TextConfigModel>();
    // Added after the load, so the number of configs shows whether a reload took place: 1 before,
    // 2 after.
    AddItem("shoe", 7);
    console.Clear();

    // An empty list names no table and must not be taken to mean all of them.
    Dispatch<data::SyncConfigsSignal>({});
    // Names have to match exactly; ITEM_CONFIG differs from the table's name only in case and
    // still reloads nothing.
    Dispatch<data::SyncConfigsSignal>({"text_config_x", "ITEM_CONFIG"});
    EXPECT_EQ(items.GetAllConfigs().size(), 1u);
    EXPECT_FALSE(console.Contains("LOAD CONFIG"));

    Dispatch<data::SyncConfigsSignal>({"item_config"});
    EXPECT_EQ(items.GetAllConfigs().size(), 2u);
    EXPECT_EQ(console.Count("LOAD CONFIG (ItemConfigModel)"), 1);
    // The text model was made earlier just for this check: a sync for one table leaves the other
    // config model alone.
    EXPECT_FALSE(console.Contains("LOAD CONFIG (TextConfigModel)"));
}

TEST_F(ModelBasesTest, StateModelLoadsValidatesAndReloadsOnItsOwnStateName) {
    Sql(R"(UPDATE state SET state_data = '{"level":4}' WHERE state_id = 'progressState')");
    auto& progress = Model<ProgressStateModel>();
    EXPECT_TRUE(console.Contains("Name is ProgressStateModel"));
    EXPECT_TRUE(console.Contains("LOAD STATE (ProgressStateModel) Progress 4"));
    EXPECT_EQ(progress.validated, 1);
    EXPECT_EQ(progress.GetState().stage, "start");  // missing from the row: the record's default

    Sql(R"(UPDATE state SET state_data = '{"level":6}' WHERE state_id = 'progressState')");
    Dispatch<data::SyncStatesSignal>({"settingsState"});
    // The row already says 6, but a sync for another state leaves the loaded 4 in place.
    EXPECT_EQ(progress.GetState().level, 4);
    EXPECT_EQ(progress.afterSync, 0);
    Dispatch<data::SyncStatesSignal>({"settingsState", "progressState"});
    EXPECT_EQ(progress.GetState().level, 6);
    EXPECT_EQ(progress.afterSync, 1);
    EXPECT_EQ(progress.validated, 1);
}

TEST_F(ModelBasesTest, StateSaveWritesTheRecordAsOutdated) {
    auto& progress = Model<ProgressStateModel>();
    progress.LevelUp();
    // StateRow joins the data and the sync value with "|". Level 1 was raised to 2, and the 1
    // after the bar marks the row as Outdated.
    EXPECT_EQ(StateRow("progressState"), R"({"level":2,"stage":"start"}|1)");
}

TEST_F(ModelBasesTest, AMissingOrUnreadableStateRowStartsFromDefaultsAndSaveStoresIt) {
    Sql("DELETE FROM state WHERE state_id = 'progressState'");
    auto& progress = Model<ProgressStateModel>();
    EXPECT_TRUE(console.Contains("Loaded empty data for : ProgressStateModel"));
    EXPECT_EQ(progress.GetState().level, 1);
    progress.LevelUp();
    // The row had been deleted, so the save must be able to insert it and not only update it.
    EXPECT_EQ(StateRow("progressState"), R"({"level":2,"stage":"start"}|1)");

    // An unreadable row is kept as it is until the next real change.
    Sql(R"(UPDATE state SET state_data = '{"level":' WHERE state_id = 'progressState')");
    Dispatch<data::SyncStatesSignal>({"progressState"});
    // A reload that cannot read the row falls back to defaults, so the level drops from the 2 in
    // memory to 1.
    EXPECT_EQ(progress.GetState().level, 1);
    // The 1 comes from the earlier save, since the UPDATE changed only the data.
    EXPECT_EQ(StateRow("progressState"), R"({"level":|1)");
    progress.LevelUp();
    EXPECT_EQ(StateRow("progressState"), R"({"level":2,"stage":"start"}|1)");
}

TEST_F(ModelBasesTest, SharedStateModelValidatesAndReloadsOnItsOwnName) {
    AddEvent("first", 1, 0);
    auto& events = Model<EventStateModel>();
    EXPECT_EQ(events.validated, 1);
    EXPECT_EQ(events.Tag(), "EventStateModel");

    AddEvent("new", 2, 0);
    Dispatch<data::SyncSharedStateSignal>({"level_state"});
    // The second row is already in the table, yet a sync for level_state must not bring it in.
    EXPECT_EQ(events.GetAllSharedState().size(), 1u);
    EXPECT_EQ(events.afterSync, 0);
    Dispatch<data::SyncSharedStateSignal>({"event_state"});
    EXPECT_EQ(events.GetAllSharedState().size(), 2u);
    EXPECT_EQ(events.afterSync, 1);
}

TEST_F(ModelBasesTest, SharedStateSaveDeleteAndClear) {
    AddEvent("old", 1, 0);
    auto& events = Model<EventStateModel>();

    EventData added;
    added.id = "fresh";
    added.score = 9;
    EXPECT_TRUE(events.Save(added));
    // Saving an id the model has not seen adds the record in memory as well as in the table.
    EXPECT_EQ(events.GetSharedStateItem("fresh")->score, 9);
    EXPECT_EQ(SqlText("SELECT event_state_sync FROM event_state WHERE event_state_id = 'fresh'"), "1");

    EXPECT_TRUE(events.DeleteSharedState(*events.GetSharedStateItem("old")));
    // An unknown id gives an empty result here, whereas GetConfig treats it as a programming
    // error.
    EXPECT_FALSE(events.GetSharedStateItem("old"));
    EXPECT_EQ(SqlText("SELECT count(*) FROM event_state WHERE event_state_id = 'old'"), "0");

    // The "fresh" record is still present at this point, so the clear has something to remove from
    // both memory and table.
    events.OnClearSharedState();
    EXPECT_TRUE(events.GetAllSharedState().empty());
    EXPECT_EQ(SqlText("SELECT count(*) FROM event_state"), "0");
}

TEST_F(ModelBasesTest, AModelOfAChildContextStopsListeningWhenItGoes) {
    auto& signal = *Injection().GetInstance<data::SyncConfigsSignal>();
    {
        // The inner scope ends the child context, and the model with it, while the parent's signal
        // lives on.
        ioc::Context child(registry);
        child.Injection().Bind<ItemConfigModel>().ToSingleton();
        // Called only to make the model, which then listens to the parent's signal; the fixture's
        // own models are bound but not made, so the count is 1.
        child.Injection().GetInstance<ItemConfigModel>();
        EXPECT_EQ(signal.ListenerCount(), 1u);
    }
    EXPECT_EQ(signal.ListenerCount(), 0u);
    // A listener left behind would be called here on a destroyed model.
    signal.Dispatch({"item_config"});
}

}  // namespace
