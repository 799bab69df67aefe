/*
 * Brings the contest to its board and then watches what the game saves. BootIntoShow must come
 * first, because it creates the table that Writes counts from; writes made during the boot are
 * therefore not included.
 */
#include "ContestFlowFixture.h"

#include "ContestShowPlayer.h"
#include "PlayerDatabase.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "kit/core/QuibRoot.h"

namespace game::test {

// The time scale is global, so it is put back for the next test.
ContestFlowFixture::~ContestFlowFixture() { eng::Time::SetTimeScale(1); }

bool ContestFlowFixture::BootIntoShow() {
    BootIntoContest(e2e::ContestShowPlayer::AtTheBoard);
    // A failed assertion inside the boot ends only that call, so the failure is checked here.
    if (HasFatalFailure()) return false;
    // Inserts and updates fire separate triggers, so both are needed. Each adds a row: saving one
    // state twice counts 2.
    ExecSql(
        "CREATE TABLE state_writes (state_id TEXT);"
        "CREATE TRIGGER state_written_insert AFTER INSERT ON state BEGIN "
        "INSERT INTO state_writes VALUES (NEW.state_id); END;"
        "CREATE TRIGGER state_written_update AFTER UPDATE ON state BEGIN "
        "INSERT INTO state_writes VALUES (NEW.state_id); END;");
    eng::Random::Seed(7);
    return !HasFatalFailure();
}

ContestSceneManager* ContestFlowFixture::Manager() {
    return eng::World::Current().FindObjectOfType<ContestSceneManager>();
}

GameRoleModule& ContestFlowFixture::Role() { return *kit::QuibRoot::GetInstance<GameRoleModule>(); }

GLDControl& ContestFlowFixture::Rules() { return *kit::QuibRoot::GetInstance<GLDControl>(); }

ContestData& ContestFlowFixture::Data() { return *kit::QuibRoot::GetInstance<ContestData>(); }

int ContestFlowFixture::Writes(const char* stateId) const {
    int count = 0;
    e2e::ExecSql(
        data.Path(),
        std::string("SELECT count(*) FROM state_writes WHERE state_id = '") + stateId + "'",
        &count);
    return count;
}

std::string ContestFlowFixture::Saved(const char* stateId) const {
    return e2e::SavedState(data.Path(), stateId);
}

void ContestFlowFixture::ExecSql(const std::string& sql) const { e2e::ExecSql(data.Path(), sql); }

}  // namespace game::test
