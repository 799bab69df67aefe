/*
 * Keeps the tab bar's selection: a tab's click goes through OnTabClick, which updates the looks
 * and the marker with SetState and then calls OnCategoryClick. SetState itself does not call back,
 * so the popup can set its opening tab without being told of it.
 */
#include "game/contest/replay/RankVideoCategoryControl.h"

#include "engine/ui/Canvas.h"

namespace game {

namespace {
void SetWorldX(eng::SceneObject& object, float x) {
    eng::Vector3 at = object.GetTransform().Position();
    at.x = x;
    object.GetTransform().SetPosition(at);
}
}  // namespace

void RankVideoCategoryControl::OnStarted() {
    // The callbacks live in the buttons, so they hold a Ref and check that the bar still exists.
    const eng::Ref<RankVideoCategoryControl> self = this;
    for (const auto& button : {m_ButtonRank, m_ButtonVideo, m_TrophyButton}) {
        if (button)
            button->OnCategoryClick = [self](RankVideoState state) {
                if (self) self->OnTabClick(state);
            };
    }
}

void RankVideoCategoryControl::InitPos() {
    if (m_AnchorObj) SetWorldX(*Owner(), m_AnchorObj->GetTransform().Position().x);
}

void RankVideoCategoryControl::OnTabClick(RankVideoState state) {
    // A click on the tab already selected neither moves the marker nor calls the popup.
    if (state == m_Sate) return;
    SetState(state);
    if (OnCategoryClick) OnCategoryClick(state);
}

void RankVideoCategoryControl::SetState(RankVideoState state) {
    m_Sate = state;
    GameRankTypeButton* selected = state == RankVideoState::Video    ? m_ButtonVideo.Get()
                                   : state == RankVideoState::Trophy ? m_TrophyButton.Get()
                                   : state == RankVideoState::Rank   ? m_ButtonRank.Get()
                                                                     : nullptr;
    // Without a button for the state, m_Sate has changed but the looks and the marker stay as they
    // were.
    if (!selected) return;
    for (const auto& button : {m_ButtonRank, m_ButtonVideo, m_TrophyButton}) {
        if (!button) continue;
        if (button.Get() == selected)
            button->SetSelcted();
        else
            button->SetUnSelected();
    }
    if (!m_SelectedSign) return;
    // On the popup's first frame its canvas has not placed the tabs yet, and would place the
    // marker back where the template has it.
    if (eng::Canvas* canvas = eng::Canvas::RootOf(*Owner())) canvas->Layout();
    SetWorldX(*m_SelectedSign, selected->Owner()->GetTransform().Position().x);
}

}  // namespace game
