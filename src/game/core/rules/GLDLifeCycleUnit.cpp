/*
 * Keeps the play record inside the shared rules record: the initial state sets a zero count and
 * both times, each start adds a run, and later stamps move only the last active time.
 */
#include "game/core/rules/GLDLifeCycleUnit.h"

#include "engine/Time.h"
#include "game/core/rules/GLDStateModel.h"

namespace game {

void GLDLifeCycleUnit::InitState() {
    GLDLifeCycleRecordData& record = StateModel().LifeCycleRecordData();
    // One reading of the clock serves both fields, so a fresh record has equal times.
    const std::string now = eng::WallClock::FormatUtc(eng::WallClock::Now());
    record = {0, now, now};
}

void GLDLifeCycleUnit::StartupActive() {
    _isActiving = true;
    int32_t& playCount = StateModel().LifeCycleRecordData().PlayCount;
    playCount = GLDIncrement(playCount);
    SaveState();
}

void GLDLifeCycleUnit::RecordActiveTime() {
    if (!_isActiving) return;
    StateModel().LifeCycleRecordData().LastActiveTime =
        eng::WallClock::FormatUtc(eng::WallClock::Now());
    SaveState();
}

const GLDLifeCycleRecordData& GLDLifeCycleUnit::LifeCycleRecordData() const {
    return StateModel().LifeCycleRecordData();
}

}  // namespace game
