#pragma once
// The ladder tab of the season popup: the sixteen rows, eliminated rivals greyed, and the rival
// eliminated since the ladder was last shown greyed with an animation, after which the popup is
// told to close.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "game/contest/season/RankItem.h"
#include "game/core/GameRoleModule.h"
#include "presentation/views/GameView.h"

namespace game {

class RankControl : public presentation::GameView {
public:
    // How long after the elimination animation starts the popup is told it has finished.
    static constexpr float kShowFinishedDelay = 2.8f;

    eng::Ref<eng::SceneObject> m_ItemRoot;
    eng::Ref<eng::ScrollView> m_ScrollView;
    std::shared_ptr<GameRoleModule> RoleModule;
    std::function<void()> OnShowFinished;

    template <class V>
    void Fields(V& v) {
        v("m_ItemRoot", m_ItemRoot);
        v("m_ScrollView", m_ScrollView);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(RoleModule);
    }

    // Shows the tab; the rows are set up the first time only.
    void ShowPopup();
    // Animates the newly eliminated row, if any.
    void PlayFadeout();

    // Owned by the world; null once gone.
    RankItem* FadeoutItem() const { return m_FadeoutItem.Get(); }

private:
    // The figure a row shows: the player's row her likes; a rival's row derived from the
    // figures authored on it and on her row, so that the rows above hers show more than her
    // likes and the rows below it fewer (never below zero), in rank order.
    static int32_t LadderFigure(int index, int32_t authored, int32_t playersAuthored,
                                int32_t likes);
    void InitRows();
    // The row's fans label written and laid out; `playersFigure` is the one authored on her row.
    void ShowFans(RankItem& item, int32_t playersFigure) const;

    std::map<int, eng::Ref<RankItem>> m_ItemDict;
    // Part of RoleModule's record, which this control keeps.
    RankData* m_RankData = nullptr;
    bool m_Inited = false;
    eng::Ref<RankItem> m_FadeoutItem;
};

}  // namespace game
