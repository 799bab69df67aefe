#pragma once
// The season popup's tab bar: three tabs, the selected one in its selected look with the marker
// under it; a click on another tab selects it and tells the popup.
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/contest/replay/GameRankTypeButton.h"
#include "game/contest/replay/RankVideoState.h"

namespace game {

class RankVideoCategoryControl : public eng::Behaviour {
public:
    eng::Ref<GameRankTypeButton> m_ButtonRank;
    eng::Ref<GameRankTypeButton> m_ButtonVideo;
    eng::Ref<GameRankTypeButton> m_TrophyButton;
    eng::Ref<eng::SceneObject> m_SelectedSign;
    eng::Ref<eng::SceneObject> m_AnchorObj;
    std::function<void(RankVideoState)> OnCategoryClick;
    RankVideoState m_Sate = RankVideoState::Video;

    template <class V>
    void Fields(V& v) {
        v("m_ButtonRank", m_ButtonRank);
        v("m_ButtonVideo", m_ButtonVideo);
        v("m_TrophyButton", m_TrophyButton);
        v("m_SelectedSign", m_SelectedSign);
        v("m_AnchorObj", m_AnchorObj);
    }

    void OnStarted() override;
    // The bar stands where its anchor stands across.
    void InitPos();
    void SetState(RankVideoState state);

private:
    void OnTabClick(RankVideoState state);
};

}  // namespace game
