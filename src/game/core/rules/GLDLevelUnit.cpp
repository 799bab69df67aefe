/*
 * Moves the player through levels and seasons by editing the level record in place. A move first
 * copies the current place to LastLevel, and the change queries compare the two until
 * CancelLevelChange makes them equal. LevelUp and ResetSeason also mark the end-of-show flows as
 * pending, and CompleteEndShowFlow clears them.
 */
#include "game/core/rules/GLDLevelUnit.h"

#include <algorithm>

#include "engine/Console.h"
#include "game/core/rules/GLDStateModel.h"

namespace game {

void GLDLevelUnit::InitState() {
    GLDLevelRecordData fresh;
    // Both places start equal, so a new record reports no level change.
    fresh.CurrLevel = {1, 1};
    fresh.LastLevel = {1, 1};
    fresh.MaxLevel = 1;
    Record() = fresh;
}

void GLDLevelUnit::ValidateInit() {
    GLDLevelRecordData& record = Record();
    // Copied before the clamping, to detect a correction and to name the old place in the warning.
    const GLDLevelRecordData stored = record;
    for (GLDLevelData* place : {&record.CurrLevel, &record.LastLevel}) {
        // A stored level 20 becomes 15 and a stored 0 becomes 1.
        place->Level = std::clamp(place->Level, 1, SEASON_MAX_LEVEL);
        place->Season = std::max(place->Season, 1);
    }
    record.MaxLevel = std::clamp(record.MaxLevel, 1, SEASON_MAX_LEVEL);
    if (record.CurrLevel == stored.CurrLevel && record.LastLevel == stored.LastLevel &&
        record.MaxLevel == stored.MaxLevel)
        return;
    eng::Console::LogWarning("GLDLevelUnit->ValidateInit: stored level [" +
                             stored.CurrLevel.ToString() + "] brought into the career as [" +
                             record.CurrLevel.ToString() + "]");
    SaveState();
}

GLDLevelRecordData& GLDLevelUnit::Record() const { return StateModel().LevelRecordData(); }

GLDLevelData GLDLevelUnit::CurrLevelData() const { return Record().CurrLevel; }
GLDLevelData GLDLevelUnit::LastLevelData() const { return Record().LastLevel; }

GLDLevelData GLDLevelUnit::DisplayLevelData() const {
    // The Season flow becomes pending after an ordinary level-up too: going from 3 to 4 still
    // displays 3 until that flow is completed.
    return IsEndShowFlowPending(GLDLevelEndShowFlowType::Season) ? Record().LastLevel
                                                                 : Record().CurrLevel;
}

int32_t GLDLevelUnit::CurrLevel() const { return Record().CurrLevel.Level; }
void GLDLevelUnit::SetCurrLevel(int32_t value) { SetLevel(Record(), value); }
int32_t GLDLevelUnit::CurrSeason() const { return Record().CurrLevel.Season; }

bool GLDLevelUnit::IsLevelUpped() const {
    const GLDLevelRecordData& record = Record();
    // The season test covers the rollover: from level 15 of season 1 to level 1 of season 2, the
    // level comparison alone would say no.
    return record.LastLevel.Level < record.CurrLevel.Level ||
           record.LastLevel.Season < record.CurrLevel.Season;
}

bool GLDLevelUnit::IsLevelChanged() const { return Record().LastLevel != Record().CurrLevel; }

bool GLDLevelUnit::IsSeasonChanged() const {
    return Record().LastLevel.Season != Record().CurrLevel.Season;
}

void GLDLevelUnit::CancelLevelChange() {
    Record().LastLevel = Record().CurrLevel;
    SaveState();
}

void GLDLevelUnit::LevelUp() {
    GLDLevelRecordData& record = Record();
    if (record.CurrLevel.Level < SEASON_MAX_LEVEL) {
        SetLevel(record, record.CurrLevel.Level + 1);
    } else {
        SeasonUp(record);
    }
    record.PendingEndShowFlowType = Bits(GLDLevelEndShowFlowType::All);
    SaveState();
}

void GLDLevelUnit::ResetSeason() {
    GLDLevelRecordData& record = Record();
    SeasonUp(record);
    record.PendingEndShowFlowType = Bits(GLDLevelEndShowFlowType::All);
    SaveState();
}

bool GLDLevelUnit::IsEndShowFlowPending(GLDLevelEndShowFlowType flowType) const {
    // Any shared bit is enough, so a combined flow type stays pending until its last bit is
    // cleared.
    return (Record().PendingEndShowFlowType & Bits(flowType)) != 0;
}

void GLDLevelUnit::CompleteEndShowFlow(GLDLevelEndShowFlowType flowType) {
    if (!IsEndShowFlowPending(flowType)) return;
    Record().PendingEndShowFlowType &= ~Bits(flowType);
    SaveState();
}

void GLDLevelUnit::SetLevel(GLDLevelRecordData& record, int32_t level) {
    // Must precede the change. Setting the level already held therefore makes both places equal.
    record.LastLevel = record.CurrLevel;
    level = std::clamp(level, 1, SEASON_MAX_LEVEL);
    record.CurrLevel.Level = level;
    // Only ever raised here: level 12 followed by level 3 keeps 12.
    record.MaxLevel = std::max(record.MaxLevel, level);
}

void GLDLevelUnit::SeasonUp(GLDLevelRecordData& record) {
    // Keeps the level the season ended on, so a reset at level 7 leaves 7 in LastLevel and 1 in
    // CurrLevel. MaxLevel is untouched.
    record.LastLevel = record.CurrLevel;
    record.CurrLevel.Level = 1;
    record.CurrLevel.Season = GLDIncrement(record.CurrLevel.Season);
}

}  // namespace game
