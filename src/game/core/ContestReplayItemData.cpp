/*
 * Draws the spectator comments of a show about to be saved, and checks a stored show before it is
 * replayed. Drawing and checking use the same limits, so freshly drawn comments pass Normalise
 * untouched.
 */
#include "game/core/ContestReplayItemData.h"

#include <algorithm>

#include "engine/Console.h"
#include "kit/base/QuibRandomIdGenerator.h"
#include "kit/tools/QBRandom.h"

namespace game {

void ContestReplayItemData::SetRandomTalk() {
    kit::QuibRandomIdGenerator roles(ReplayTalkItemData::kRoleCount);
    kit::QuibRandomIdGenerator talks(ReplayTalkItemData::kTalkCount);
    // The upper bound is exclusive, so 10 gives at most nine comments, within the ten spectators
    // there are to draw without a repeat.
    const int count = kit::QBRandom::Range(3, 10);
    talkData.clear();
    // The generators count from 0 while stored numbers start at 1: a draw of 0 and 25 is kept as
    // spectator 1, comment 26.
    for (int i = 0; i < count; ++i)
        talkData.push_back({.roleIndex = roles.RandomId() + 1, .talkIndex = talks.RandomId() + 1});
}

bool ContestReplayItemData::HasPlainShotPath() const {
    return !shotPath.empty() && shotPath.find_first_of("/\\") == std::string::npos &&
           shotPath.find("..") == std::string::npos && shotPath.find('\0') == std::string::npos;
}

bool ContestReplayItemData::Normalise(std::string_view who) {
    bool repaired = false;
    // Logging and setting the flag happen together, so a repair that warns is also reported to the
    // caller.
    const auto warn = [&](const std::string& what) {
        eng::Console::LogWarning(std::string(who) + ": saved show of season " +
                                 std::to_string(season) + " level " + std::to_string(level) + ", " +
                                 what);
        repaired = true;
    };
    if (roleIndex < 0 || roleIndex >= kRoleLooks) {
        warn("roleIndex [" + std::to_string(roleIndex) + "] is no look, 0 is used");
        roleIndex = 0;
    }
    const auto badTalk = [](const ReplayTalkItemData& talk) {
        return talk.roleIndex < 1 || talk.roleIndex > ReplayTalkItemData::kRoleCount ||
               talk.talkIndex < 1 || talk.talkIndex > ReplayTalkItemData::kTalkCount;
    };
    if (const auto dropped = std::erase_if(talkData, badTalk))
        warn(std::to_string(dropped) + " comments outside spectator 1..10, comment 1..26 dropped");
    const auto moves = static_cast<int32_t>(stepDataList.size());
    // Positions count from 0: with 6 moves, 5 stays and 6 goes; with no moves every effect is
    // dropped.
    const auto badEffect = [moves](const ContestEffectData& effect) {
        return effect.aniIndex < 0 || effect.aniIndex >= moves;
    };
    if (const auto dropped = std::erase_if(effectDataList, badEffect))
        warn(std::to_string(dropped) + " effects of moves the show does not have dropped");
    return repaired;
}

}  // namespace game
