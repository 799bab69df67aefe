#pragma once
// The comment panel under one carousel frame: the saved show's spectator comments, stacked in a
// scroll view from its top.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "game/core/ContestReplayItemData.h"

namespace game {

class RankTalkControl : public eng::Behaviour {
public:
    // Room below the last comment.
    static constexpr float kBottomSpace = 10;

    eng::Ref<eng::ScrollView> m_ScrollView;
    eng::Ref<eng::UiRect> m_TalkRoot;

    template <class V>
    void Fields(V& v) {
        v("m_ScrollView", m_ScrollView);
        v("m_TalkRoot", m_TalkRoot);
    }

    // The show's comments in place of the panel's; none for no show.
    void Init(const ContestReplayItemData* show);
    // The panel in the carousel's middle.
    void SetShowState();
};

}  // namespace game
