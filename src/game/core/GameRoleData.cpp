/*
 * Writes the starting values into a role record once and makes copies of it. The inited flag,
 * itself a saved field, decides whether Init does anything, so a loaded record keeps its values.
 */
#include "game/core/GameRoleData.h"

#include "engine/Console.h"
#include "meta/Json.h"

namespace game {

bool GameRoleData::Init() {
    if (inited) return false;
    inited = true;
    InitData();
    eng::Console::LogError("GameRoleData->Init: a new role record, the first-start values written");
    return true;
}

void GameRoleData::InitData() {
    roleName = "You";
    curRoleIndex = 0;
    likes = 5000;
    makeUpData = MakeupRoleData::GetDefaultData();
    rankData.Init();
    contestSaveData.Init();
    // The step list is built after the contest data's own Init, on top of what that call has set.
    contestSaveData.InitStepList();
    replayData.Init();
    trophyData.Init();
}

// Copies by writing the record to JSON text and reading it back, and falls back to plain
// assignment when the text cannot be read.
std::unique_ptr<data::IStateData> GameRoleData::Clone() const {
    auto copy = std::make_unique<GameRoleData>();
    if (!meta::FromJsonText(meta::ToJsonText(*this), *copy)) *copy = *this;
    return copy;
}

}  // namespace game
