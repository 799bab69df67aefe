#pragma once
// One spectator comment of a saved show: the spectator 1..10 (picture "follower/head_{0:D2}") and
// the comment 1..26 (text "txt_comments_{0:D2}").
#include <cstdint>

namespace game {

struct ReplayTalkItemData {
    static constexpr int32_t kRoleCount = 10;
    static constexpr int32_t kTalkCount = 26;

    int32_t roleIndex = 0;
    int32_t talkIndex = 0;

    template <class V>
    void Fields(V& v) {
        v("roleIndex", roleIndex);
        v("talkIndex", talkIndex);
    }

    bool operator==(const ReplayTalkItemData&) const = default;
};

}  // namespace game
