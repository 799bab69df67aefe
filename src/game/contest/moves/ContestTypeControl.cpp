/*
 * Presents the contest types as buttons that pop in one after another, then turns the first
 * accepted tap into a started show. OnStarted sets the title, routes the buttons' OnClickAction to
 * SelectContestType and starts the Show routine, which paces sounds and animations with waits.
 * SelectContestType writes the type into the shared contestData, starts the show in the rules,
 * signals the step and destroys this view.
 */
#include "game/contest/moves/ContestTypeControl.h"

#include "game/contest/moves/ContestTypeSelectItem.h"
#include "game/contest/show/ContestSignals.h"
#include "game/contest/stage/ContestAdmissionControl.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kernel/interfaces/IDebugLog.h"
#include "kit/audio/QuibAudio.h"
#include "kit/guides/QBGuideManager.h"
#include "kit/localisation/GameLocalization.h"
#include "kit/resources/QuibLoad.h"

namespace game {

ContestTypeControl* ContestTypeControl::Create(eng::SceneObject* parent) {
    return kit::QuibLoad::Instantiate<ContestTypeControl>(kTemplatePath, parent,
                                                          kit::QuibLoad::TransStayOption::Non);
}

void ContestTypeControl::OnStarted() {
    GameView::OnStarted();
    if (m_TextTittle)
        m_TextTittle->text = kit::GameLocalization::Get(contestData->IsEliminationMode()
                                                            ? "txt_show_judge_resolve_events_01"
                                                            : "txt_show_judge_events_select_01");
    // The true argument takes in inactive children too, so a button still hidden before its pop-in
    // gets its handler.
    for (ContestTypeSelectItem* item :
         Owner()->GetComponentsInChildren<ContestTypeSelectItem>(true))
        item->OnClickAction = [this](ContestType type) { SelectContestType(type); };
    StartRoutine(Show());

    ContestAdmissionControl::StandByRole(roleControl ? roleControl->CurRole() : nullptr);
}

eng::Routine ContestTypeControl::Show() {
    for (const auto& entry : m_TypeAnimation)
        if (entry) entry->Init();
    // A short list or an empty entry is skipped here, while the sounds and waits of the loop go
    // on.
    const auto show = [this](std::size_t index) {
        if (index < m_TypeAnimation.size() && m_TypeAnimation[index])
            m_TypeAnimation[index]->Show();
    };
    kit::QuibAudio::PlaySound("contest/judge_popup_01");
    show(0);
    co_yield eng::Seconds{kHeadingSeconds};
    for (std::size_t i = 1; i <= 3; ++i) {
        kit::QuibAudio::PlaySound("contest/category_popup");
        show(i);
        co_yield eng::Seconds{kButtonSeconds};
    }
    if (!m_GLDConrol->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest) &&
        m_TypeAnimation.size() > 1 && m_TypeAnimation[1]) {
        eng::SceneObject* first = m_TypeAnimation[1]->Owner();
        eng::SceneObject* holder = first->Parent() ? first->Parent()->Parent() : nullptr;
        if (kit::QBGuideManager* guide =
                kit::QBGuideManager::Create(holder ? &holder->GetTransform() : nullptr))
            guide->ShowHandClick(first->GetTransform().Position(), false);
    }
    co_yield eng::Seconds{kGuideSeconds};
    // The first type is free from the start and never celebrates.
    for (std::size_t i = 2; i <= 3 && i < m_TypeAnimation.size(); ++i) {
        if (!m_TypeAnimation[i]) continue;
        if (auto* item =
                m_TypeAnimation[i]->Owner()->GetComponentInChildren<ContestTypeSelectItem>(true))
            item->PlayRepleaseEffect();
    }
}

void ContestTypeControl::SelectContestType(ContestType type) {
    // A second tap before the object is gone must not start another show.
    if (selected) return;
    selected = true;
    // Stored before the signal, so a listener of the SelectType step already finds the chosen
    // type.
    contestData->contestType = type;
    kernel::IDebugLog::Current().Log("StartShow total level: " +
                                     std::to_string(m_GLDConrol->LevelUnit().ReachedMaxLevel()));
    kernel::IDebugLog::Current().Log("StartShow role level: " +
                                     std::to_string(m_GLDConrol->LevelUnit().CurrLevel()));
    m_GLDConrol->ContestUnit().StartShow();
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::SelectType);
    eng::SceneObject::Destroy(Owner());
}

}  // namespace game
