#pragma once
// One saved show: everything its replay needs without the player (type, moves, clothes, look,
// make-up, the effects that fired with their timing, the pose screenshot) and the spectator
// comments drawn when it was saved.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/ContestEffectData.h"
#include "game/core/ContestStepData.h"
#include "game/core/GameTypes.h"
#include "game/core/MakeupRoleData.h"
#include "game/core/ReplayTalkItemData.h"

namespace game {

struct ContestReplayItemData {
    static constexpr int32_t kRoleLooks = 4;

    ContestType type = ContestType::Flexibility;
    int32_t season = 0;
    int32_t level = 0;
    // A file name in the folder "contest" of the persistent data folder.
    std::string shotPath;
    int32_t roleIndex = 0;
    std::vector<ContestStepData> stepDataList;
    std::vector<std::string> dressList;
    MakeupRoleData makeupData;
    std::vector<ContestEffectData> effectDataList;
    std::vector<ReplayTalkItemData> talkData;

    template <class V>
    void Fields(V& v) {
        v("type", type);
        v("season", season);
        v("level", level);
        v("shotPath", shotPath);
        v("roleIndex", roleIndex);
        v("stepDataList", stepDataList);
        v("dressList", dressList);
        v("makeupData", makeupData);
        v("effectDataList", effectDataList);
        v("talkData", talkData);
    }

    // Three to nine comments, no spectator and no comment twice; draws from the engine's generator.
    void SetRandomTalk();

    // True when shotPath names a file of the contest folder itself: not empty, no separator, no
    // "..". A stored name is outside input; nothing else may be opened through it.
    bool HasPlainShotPath() const;

    // Puts a stored show in shape for its replay: a look 0..3 (else 0), comments with spectator
    // 1..10 and comment 1..26 (others dropped), effects of moves the show has (others dropped).
    // Each repair is warned under who; true when one was made.
    bool Normalise(std::string_view who);
};

}  // namespace game
