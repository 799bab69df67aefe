// A stored state row that cannot be used: copied aside first, logged once as an error, then the
// record starts from its first-start values and saves them; records that go together start again
// together.
#include <gtest/gtest.h>

#include <list>
#include <optional>

#include "data/models/ModelFixture.h"
#include "data/models/StateModel.h"

namespace {

// A record with a rule of its own: no negative level.
struct TallyData : data::IStateData {
    // Follows a state row that cannot be used through loading, using two small models that name
    // each other's state as partner. The damaged text is copied to state_aside, one error is
    // logged, and the record starts again from its first-start values, which are saved. The
    // partner's row is set aside and restarted with it. If the copy cannot be made, the row is
    // kept and saves fail. If a live model meets the damage on a sync, it writes back the record
    // it holds.
    int level = 1;
    template <class V>
    void Fields(V& v) {
        v("level", level);
    }
    std::string GetStateName() const override { return "progressState"; }
    std::string ToLogString() const override { return "Tally " + std::to_string(level); }
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<TallyData>(*this);
    }
    // An empty reason accepts the record. Any other text makes a row that parsed well count as
    // damaged, and that text ends up in the log and in the copy's reason.
    std::string RefusalReason() const override { return level < 0 ? "a negative level" : ""; }
};

// Its partner, whose model gives a fresh record ten badges.
struct BadgeData : data::IStateData {
    // Differs on purpose from the first-start value of 10, so a record that skipped
    // FirstStartRecord can be told apart.
    int badges = 0;
    template <class V>
    void Fields(V& v) {
        v("badges", badges);
    }
    std::string GetStateName() const override { return "rewardState"; }
    std::string ToLogString() const override { return "Badges " + std::to_string(badges); }
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<BadgeData>(*this);
    }
};

class TallyModel : public data::StateModel<TallyData> {
public:
    // The list names the states that start again together with this one. BadgeModel names this
    // state in return.
    TallyModel() : StateModel("TallyModel", {"rewardState"}) {}
    int Level() const { return _data.level; }
    // The level is raised in memory before the save, and the result tells only whether the save
    // worked.
    bool LevelUp() {
        ++_data.level;
        return Save();
    }
};

class BadgeModel : public data::StateModel<BadgeData> {
public:
    BadgeModel() : StateModel("BadgeModel", {"progressState"}) {}
    int Badges() const { return _data.badges; }
    // Counts the validations, which shows whether a live model was started again.
    int validated = 0;

protected:
    BadgeData FirstStartRecord() const override {
        BadgeData first;
        first.badges = 10;
        return first;
    }
    // Zero badges are taken for a fresh record, which is replaced by the first-start one and
    // saved. A row with 3 badges passes unchanged.
    bool ValidateInit() override {
        ++validated;
        if (_data.badges == 0) {
            _data = FirstStartRecord();
            (void)Save();
        }
        return true;
    }
};

class StateSetAsideTest : public modeltest::ModelFixture {
protected:
    // The types are registered before Run binds them. The "currencyState" row belongs to neither
    // model and serves to show that a restart leaves other states alone.
    StateSetAsideTest() {
        registry.Type<TallyModel>();
        registry.Type<BadgeModel>();
        Sql(R"(UPDATE state SET state_data = '{"coins":7}' WHERE state_id = 'currencyState')");
    }
    // A model of a new run: a child context makes it again over the same file.
    template <class M>
    M& Run() {
        // Earlier contexts stay alive in the list, and a list does not move its elements, so
        // models from earlier runs remain usable when another run is added.
        runs_.emplace_back(registry);
        runs_.back().Injection().Bind<M>().ToSingleton();
        return *runs_.back().Injection().GetInstance<M>();
    }
    // No value stores SQL NULL. Sync status 0 lets a later save show as 1. The data is pasted
    // between single quotes, so it must not contain one.
    void SetRow(const std::string& state, const std::optional<std::string>& data) const {
        Sql("UPDATE state SET state_data = " + (data ? "'" + *data + "'" : std::string("NULL")) +
            ", state_sync = 0 WHERE state_id = '" + state + "'");
    }
    // The copies set aside, oldest first: state, data (or "NULL"), whether a time is given,
    // reason.
    std::string Aside() const {
        // In LIKE each underscore stands for any one character, so this checks only the shape of
        // the time and yields 1 or 0.
        return SqlText(
            "SELECT state_aside_state_id, ifnull(state_aside_data, 'NULL'), "
            "state_aside_time LIKE '____-__-__T__:__:__Z', state_aside_reason FROM state_aside "
            "ORDER BY state_aside_id");
    }

    // As a member of the derived class it is destroyed before the base fixture's registry and
    // database.
    std::list<ioc::Context> runs_;
};

TEST_F(StateSetAsideTest, ADamagedRowIsCopiedAsideLoggedOnceAndTheRecordStartsAgain) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        const char* aside;  // the stored text as copied
        const char* why;
    };
    // The "-3" row is valid JSON with the right type, and only RefusalReason turns it down.
    const Case cases[] = {
        {"unreadable", R"({"level":)", R"({"level":)", "it does not read: "},
        {"a field of the wrong type", R"({"level":"high"})", R"({"level":"high"})",
         "it does not read: "},
        {"refused by its record's rule", R"({"level":-3})", R"({"level":-3})", "a negative level"},
        {"null", std::nullopt, "NULL", "its data is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM state_aside");
        SetRow("progressState", c.stored);
        console.Clear();
        TallyModel& tally = Run<TallyModel>();

        // Cuts off the last column, the reason, because a parse failure adds details after "it
        // does not read: ". The final "1" says that the time has the expected shape.
        EXPECT_EQ(Aside().substr(0, Aside().find_last_of('|')),
                  std::string("progressState|") + c.aside + "|1");
        EXPECT_NE(Aside().find(c.why), std::string::npos) << Aside();
        EXPECT_EQ(console.Count(eng::LogKind::Error), 1);
        EXPECT_TRUE(console.Contains(std::string("Error in TallyModel.Load: - the stored row is "
                                                 "set aside, as ") +
                                     c.why));
        EXPECT_EQ(tally.Level(), 1);
        EXPECT_EQ(StateRow("progressState"), R"({"level":1}|1)") << "the first start is saved";
        EXPECT_TRUE(tally.LevelUp());
        EXPECT_EQ(StateRow("progressState"), R"({"level":2}|1)");
        EXPECT_EQ(StateRow("currencyState"), R"({"coins":7}|0)");
        // A second load finds a good row with level 2, so nothing is reset again.
        EXPECT_EQ(Run<TallyModel>().Level(), 2) << "the next run keeps the later save";
    }
}

TEST_F(StateSetAsideTest, ACopyAsideIsNeverReplacedByALaterOne) {
    SetRow("progressState", "first damage");
    Run<TallyModel>();
    SetRow("progressState", "second damage");
    Run<TallyModel>();
    const std::string aside = Aside();
    EXPECT_NE(aside.find("progressState|first damage|1|"), std::string::npos) << aside;
    // The leading line break shows that the second copy is a row of its own after the first.
    EXPECT_NE(aside.find("\nprogressState|second damage|1|"), std::string::npos) << aside;
}

TEST_F(StateSetAsideTest, ARowThatCannotBeCopiedAsideIsKept) {
    // Without this table the copy must fail.
    Sql("DROP TABLE state_aside");
    SetRow("progressState", "damaged");
    TallyModel& tally = Run<TallyModel>();
    EXPECT_TRUE(console.Contains("and could not be set aside, so it is kept as it is"));
    // Saving has to fail here, since it would overwrite the only copy of the damaged text.
    EXPECT_FALSE(tally.LevelUp());
    EXPECT_EQ(StateRow("progressState"), "damaged|0");
}

TEST_F(StateSetAsideTest, ADamagedRowMetOnASyncKeepsTheHeldRecordAndWritesItBack) {
    TallyModel& tally = Run<TallyModel>();
    ASSERT_TRUE(tally.LevelUp());
    // Changes the row behind the live model, which still holds level 2. The new text parses but
    // breaks the record's rule.
    SetRow("progressState", R"({"level":-1})");
    console.Clear();
    Dispatch<data::SyncStatesSignal>({"progressState"});
    // The 23 characters end right after "level": and so leave the value and the reason out of the
    // comparison.
    EXPECT_EQ(Aside().substr(0, 23), "progressState|{\"level\":");
    EXPECT_EQ(console.Count(eng::LogKind::Error), 1);
    EXPECT_TRUE(console.Contains("the held record is written in its place"));
    EXPECT_EQ(tally.Level(), 2);
    EXPECT_EQ(StateRow("progressState"), R"({"level":2}|1)");
}

TEST_F(StateSetAsideTest, RecordsThatGoTogetherStartAgainTogether) {
    struct Case {
        const char* what;
        bool partnerLive;  // its model was made before the damaged one
    };
    for (const Case c :
         {Case{"the partner is not made yet", false}, Case{"the partner is live", true}}) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's models, so that a live partner exists only in the case that
        // asks for one.
        runs_.clear();
        Sql("DELETE FROM state_aside");
        SetRow("rewardState", R"({"badges":3})");
        // The row is still good at this point, so a partner made now loads its 3 badges without a
        // restart.
        SetRow("progressState", R"({"level":4})");
        BadgeModel* live = c.partnerLive ? &Run<BadgeModel>() : nullptr;
        if (live) {
            EXPECT_EQ(live->Badges(), 3);
        }
        SetRow("progressState", "damaged");
        Run<TallyModel>();

        EXPECT_EQ(SqlText("SELECT state_aside_state_id, state_aside_data, state_aside_reason "
                          "FROM state_aside WHERE state_aside_state_id = 'rewardState'"),
                  R"(rewardState|{"badges":3}|started again together with progressState)");
        // One copy for the damaged row and one for its partner. The partner names "progressState"
        // back, but that does not set the first record aside again.
        EXPECT_EQ(SqlText("SELECT count(*) FROM state_aside"), "2") << "no restart goes further";
        BadgeModel& badges = live ? *live : Run<BadgeModel>();
        EXPECT_EQ(badges.Badges(), 10) << "its first start";
        // A live model validates once on its first load and once on the restart, while one made
        // afterwards validates only once.
        EXPECT_EQ(badges.validated, live ? 2 : 1);
        EXPECT_EQ(StateRow("rewardState"), R"({"badges":10}|1)");
        EXPECT_EQ(StateRow("currencyState"), R"({"coins":7}|0)");
    }
}

}  // namespace
