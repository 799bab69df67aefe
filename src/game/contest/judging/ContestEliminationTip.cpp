/*
 * Shows three panels one after another and lets the player pick the photo contest or the other
 * mode. OnStarted runs the panels as a routine and connects the buttons right away, so a choice
 * can come before the last panel is in. Choose records the mode, removes the tip and reports the
 * choice through the callback.
 */
#include "game/contest/judging/ContestEliminationTip.h"

#include "engine/Console.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"

namespace game {

ContestEliminationTip* ContestEliminationTip::Create(eng::SceneObject* parent,
                                                     std::function<void(bool)> finish) {
    auto* tip = kit::QuibLoad::Instantiate<ContestEliminationTip>(
        kTemplatePath, parent, kit::QuibLoad::TransStayOption::Non);
    if (tip) tip->Init(std::move(finish));
    return tip;
}

void ContestEliminationTip::OnStarted() {
    GameView::OnStarted();
    StartRoutine(Show());
    if (m_ButtonPhoto)
        m_ButtonPhoto->AddClickHandler([this](kit::QuibUINormalButton&) { Choose(true); });
    if (m_ButtonMap)
        m_ButtonMap->AddClickHandler([this](kit::QuibUINormalButton&) { Choose(false); });
}

eng::Routine ContestEliminationTip::Show() {
    for (const auto& panel : m_TypeAnimation)
        if (panel) panel->Init();
    const auto showPanel = [this](std::size_t index, const char* sound) {
        kit::QuibAudio::PlaySound(sound);
        if (index < m_TypeAnimation.size() && m_TypeAnimation[index])
            m_TypeAnimation[index]->Show();
    };
    showPanel(0, "contest/judge_popup_01");
    co_yield eng::Seconds{kFirstPanelSeconds};
    showPanel(1, "contest/category_popup");
    co_yield eng::Seconds{kPanelSeconds};
    showPanel(2, "contest/category_popup");
}

void ContestEliminationTip::Choose(bool photo) {
    // A click on a tip that is hidden or already being destroyed is dropped, so one tip gives one
    // answer.
    if (!Owner()->ActiveInHierarchy() || Owner()->IsDestroyPending()) return;
    roleModule->ContestGoPhoto = photo;
    const ContestMode mode = photo ? ContestMode::Photo : ContestMode::Contest;
    // State is written only when the mode changes; a failed save is logged and the choice still
    // goes through.
    if (roleModule->ContestSaveData().contestMode != mode) {
        roleModule->ContestSaveData().contestMode = mode;
        if (!roleModule->SaveState())
            eng::Console::LogError("ContestEliminationTip: the contest mode is not saved!");
    }
    eng::SceneObject::Destroy(Owner());
    // The callback is emptied before it runs, so it cannot be called twice.
    if (onFinish) std::exchange(onFinish, nullptr)(photo);
}

}  // namespace game
