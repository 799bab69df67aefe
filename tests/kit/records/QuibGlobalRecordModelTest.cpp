// The kit record's play statistics: one launch per start of the main controller, one minute per
// 60 s of game time, none while the game is paused.
#include <gtest/gtest.h>

#include "data/db/GameDbFixture.h"
#include "engine/Time.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"

namespace kit::test {
namespace {

class PlayRecord : public KitFixture {
protected:
    // The instance is dereferenced unchecked, so call this after Boot().
    QuibGlobalRecordModel& Record() { return *QuibRoot::GetInstance<QuibGlobalRecordModel>(); }
    // Reads the row from the local database and not from the model, so a count that changed in
    // memory but was not saved is noticed.
    std::string Saved() const {
        return dbtest::SqlText(files.Local(),
                               "SELECT state_data FROM state WHERE state_id = 'QuibRecordState'");
    }
};

// Game time runs 59.5 s, still minute 0, then 60.5 s, minute 1. After the pause another 60 s
// brings it to 120.5 s, minute 2.
TEST_F(PlayRecord, EachStartCountsALaunchAndEachMinuteOfGameTimeAMinute) {
    Boot();
    EXPECT_EQ(Record().SessionNumber(), 1);
    EXPECT_EQ(Record().GameDuration(), 0);
    EXPECT_NE(Saved().find("\"mSessionNumber\":1"), std::string::npos);
    engine.RunSeconds(59.5f);
    EXPECT_EQ(Record().GameDuration(), 0);
    engine.RunSeconds(1);
    EXPECT_EQ(Record().GameDuration(), 1);
    EXPECT_NE(Saved().find("\"mGameDuration\":1"), std::string::npos);

    Controller().PauseGame();
    // This is longer than a whole minute, so if paused time counted, the duration would already
    // read 2 here.
    engine.RunSeconds(61);
    EXPECT_EQ(Record().GameDuration(), 1);
    Controller().ResumeGame();
    engine.RunSeconds(60);
    EXPECT_EQ(Record().GameDuration(), 2);
}

// The second pause finds the scale already at 0. If it saved that value over 0.5, resuming would
// leave the game stopped.
TEST_F(PlayRecord, PauseTwiceThenResumeRestoresTheFirstSavedScale) {
    Boot();
    eng::Time::SetTimeScale(0.5f);
    Controller().PauseGame();
    Controller().PauseGame();
    EXPECT_EQ(eng::Time::TimeScale(), 0);
    Controller().ResumeGame();
    EXPECT_EQ(eng::Time::TimeScale(), 0.5f);
}

// Each change of scene moves the current one to the front scene. CoverPage to Map allows no
// interstitial, while Map to Contest does.
TEST(QuibGlobalData, TheFrontSceneIsTheOneLeftAndTheTitleHoldsBackTheInterstitial) {
    QuibGlobalData data;
    EXPECT_EQ(data.CurSceneID(), QuibSceneID::None);
    data.SetCurSceneID(QuibSceneID::CoverPage);
    data.SetCurSceneID(QuibSceneID::Map);
    EXPECT_FALSE(data.CanShowInterstitialBetweenScene(data.FrontSceneID(), data.CurSceneID()));
    data.SetCurSceneID(QuibSceneID::Contest);
    EXPECT_EQ(data.FrontSceneID(), QuibSceneID::Map);
    EXPECT_EQ(data.CurSceneID(), QuibSceneID::Contest);
    EXPECT_TRUE(data.CanShowInterstitialBetweenScene(data.FrontSceneID(), data.CurSceneID()));
}

}  // namespace
}  // namespace kit::test
