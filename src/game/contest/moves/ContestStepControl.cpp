/*
 * Runs the move choice from its opening animation to Go. On start it wires the slots and move
 * buttons to its handlers, opens the preview camera and starts the Show routine. Taps and drops
 * change only the slots' own data, and the handlers then call UpdateGoButton, which recounts the
 * slots instead of keeping a tally. PlayGo turns the slots into the contest's move list, reports
 * bonuses, removes the view and signals the end of the step.
 */
#include "game/contest/moves/ContestStepControl.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/gfx/Screen.h"
#include "game/contest/moves/ContestStepConfigData.h"
#include "game/contest/show/ContestSignals.h"
#include "game/core/rules/GLDContestUnit.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBTool.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

// These times overlap on purpose of the sequence in Show: the first wave starts at 0.3 s, while
// the slots are still growing until 0.4 s, and each button grows for 0.3 s although the next wave
// follows after 0.15 s.
constexpr float kSlotsSeconds = 0.4f;
constexpr float kAfterSlotsSeconds = 0.3f;
constexpr float kWaveSeconds = 0.15f;
constexpr float kButtonSeconds = 0.3f;
constexpr float kBeforeGoSeconds = 0.5f;

// A diagonal sweep over the two rows of three buttons.
const std::vector<std::vector<std::size_t>> kWaves = {{0}, {1, 3}, {2, 4}, {5}};

// The moves of the player's last saved show; empty when there is none.
std::vector<ContestStepData> LastShowMoves(GameRoleModule& role) {
    // Returned by value, so the caller's list does not depend on the replay data staying
    // unchanged.
    const auto& shows = role.ReplayData().replayData;
    return shows.empty() ? std::vector<ContestStepData>{} : shows.back().stepDataList;
}

}  // namespace

ContestStepControl* ContestStepControl::Create(eng::SceneObject* parent) {
    return kit::QuibLoad::Instantiate<ContestStepControl>(kTemplatePath, parent,
                                                          kit::QuibLoad::TransStayOption::Non);
}

ContestStepControl* ContestStepControl::CreateGuide(eng::SceneObject* parent) {
    return kit::QuibLoad::Instantiate<ContestStepControl>(kGuideTemplatePath, parent,
                                                          kit::QuibLoad::TransStayOption::Non);
}

void ContestStepControl::OnStarted() {
    GameView::OnStarted();
    for (const auto& slot : m_SelectedList) {
        if (!slot) continue;
        slot->OnDragEndAction = [this](ContestStepSelectItem& dragged, eng::Vector2 position) {
            OnSelectButtonDragEnd(dragged, position);
        };
        slot->OnClearAction = [this] { UpdateGoButton(); };
    }
    InitMoveButtons();
    // Must be set before Show runs, as UpdateGoButton reads it to choose how many moves are
    // required.
    m_InFTUE = !m_GLDConrol->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Contest);

    m_CameraControl = ContestStepCameraControl::Create();
    if (m_CameraControl) {
        // The preview starts at the left edge and is twice as wide as the marker's distance from
        // it, which puts its middle at the marker. On a screen 1920 wide with the marker at x 480,
        // the width is 480 / 960 = 0.5. Without a marker or a screen width it stays 1, which also
        // avoids dividing by zero.
        float width = 1;
        if (m_RolePos && eng::Screen::Width() > 0)
            width = kit::QBTool::GetUIToScreenPos(m_RolePos->GetTransform().Position()).x /
                    (eng::Screen::Width() * 0.5f);
        m_CameraControl->Init({0, 0, width, kPreviewHeight});
    }
    if (m_GoButton) m_GoButton->AddClickHandler([this](kit::QuibUINormalButton&) { PlayGo(); });
    StartRoutine(Show());
    if (m_InFTUE)
        m_Guide = kit::QBGuideManager::Create(m_GuideRoot ? &m_GuideRoot->GetTransform() : nullptr);
}

// Buttons, locks and moves are matched by position: button 0 takes lock entry 0 and move 1. The
// local table can go when the method ends because Init copies the move into the button.
void ContestStepControl::InitMoveButtons() {
    const auto* locks =
        m_GLDConrol->ContestUnit().GetMoveLockConfigDatas(m_ContestData->contestType);
    const ContestStepConfigData table;
    for (std::size_t i = 0; i < m_OriginList.size(); ++i) {
        ContestStepItem* button = m_OriginList[i].Get();
        if (!button) continue;
        const ContestStepData* move =
            table.GetStepData(m_ContestData->contestType, static_cast<int>(i) + 1);
        if (!move) continue;
        ContestStepLockData lockData;
        if (locks && i < locks->size()) {
            lockData.lockType = (*locks)[i].LockType;
            lockData.limitLevel = (*locks)[i].UnlockLevel;
        } else {
            // The configuration should give one lock per button; a move it leaves out is free.
            eng::Console::LogWarning("ContestStepControl: no lock entry for move " +
                                     move->GetItemID() + ", it is unlocked");
        }
        button->Init(*move, lockData);
        button->OnDragEndAction = [this](ContestStepItem& dragged, eng::Vector2 position) {
            OnOriginButtonDragEnd(dragged, position);
        };
        button->OnClickAction = [this](ContestStepItem& tapped) { OnOriginButtonClick(tapped); };
    }
}

// Counting from the start, the waves come at 0.3, 0.45, 0.6 and 0.75 s, and the last button is
// full size at about 1.05 s. The closing steps run at about 1.4 s, when the buttons are at rest,
// so the unlock effects find their labels in place.
eng::Routine ContestStepControl::Show() {
    auto& tweener = tween::Tweener::Current();
    for (const auto& button : m_OriginList)
        if (button) button->Owner()->SetActive(false);
    if (m_SelectRoot) {
        m_SelectRoot->GetTransform().SetLocalScale(eng::Vector3::Zero());
        tweener.Scale(*m_SelectRoot, eng::Vector3::One(), kSlotsSeconds)
            .SetEase(tween::Ease::InSine);
    }
    co_yield eng::Seconds{kAfterSlotsSeconds};
    for (const auto& wave : kWaves) {
        for (std::size_t index : wave) {
            if (index >= m_OriginList.size() || !m_OriginList[index]) continue;
            eng::SceneObject* button = m_OriginList[index]->Owner();
            button->GetTransform().SetLocalScale(eng::Vector3::One() * 0.5f);
            button->SetActive(true);
            tweener.Scale(*button, eng::Vector3::One(), kButtonSeconds);
        }
        kit::QuibAudio::PlaySound("contest/category_popup");
        co_yield eng::Seconds{kWaveSeconds};
    }
    co_yield eng::Seconds{kBeforeGoSeconds};
    UpdateGoButton();
    for (const auto& button : m_OriginList)
        if (button) button->PlayRepleaseEffect();
}

// Where slots overlap, the first in list order wins.
ContestStepSelectItem* ContestStepControl::SlotAt(eng::Vector2 position) const {
    for (const auto& slot : m_SelectedList)
        if (slot && slot->Contains(position)) return slot.Get();
    return nullptr;
}

// Type and index together identify a move; the index alone repeats across types.
bool ContestStepControl::InSlots(const ContestStepData& move) const {
    return std::any_of(m_SelectedList.begin(), m_SelectedList.end(), [&](const auto& slot) {
        return slot && slot->m_StepData && slot->m_StepData->type == move.type &&
               slot->m_StepData->index == move.index;
    });
}

void ContestStepControl::PlayRolePose() {
    if (m_CameraControl) m_CameraControl->PlayRolePose();
}

// A full row ends the tap before any bonus is reported. The set insert succeeds just the first
// time for a key, so tapping the same video-locked move again does not report the bonus twice. The
// lock type is the configured one and stays RV after unlocking; a button that is still locked does
// not call this handler.
void ContestStepControl::OnOriginButtonClick(ContestStepItem& button) {
    const auto empty = std::find_if(m_SelectedList.begin(), m_SelectedList.end(),
                                    [](const auto& slot) { return slot && !slot->HasStep(); });
    if (empty == m_SelectedList.end()) return;
    if (button.m_LockType == kit::QuibLockType::RV &&
        _reachedRVCategoryIds.insert(button.AnalyticsKey()).second)
        m_GLDConrol->ContestUnit().ReachBonusFlag(GLDContestBonusType::UseRV);
    (*empty)->SetStepData(button.m_StepData);
    UpdateGoButton();
    PlayRolePose();
}

void ContestStepControl::OnOriginButtonDragEnd(ContestStepItem& button, eng::Vector2 position) {
    ContestStepSelectItem* slot = SlotAt(position);
    if (!slot) return;
    // A drop replaces whatever the slot holds, unlike a tap, which looks for an empty one.
    slot->SetStepData(button.m_StepData);
    UpdateGoButton();
    PlayRolePose();
}

void ContestStepControl::OnSelectButtonDragEnd(ContestStepSelectItem& dragged,
                                               eng::Vector2 position) {
    ContestStepSelectItem* target = SlotAt(position);
    if (!target) {
        dragged.Clear();
        UpdateGoButton();
        return;
    }
    // Both values are copied before either slot is written, since the first write would otherwise
    // destroy what the second needs. With A dragged onto B, the slots trade moves; dropped on an
    // empty slot, A moves over and its old slot is cleared; dropped on its own slot, A stays.
    const std::optional<ContestStepData> moved = dragged.m_StepData;
    const std::optional<ContestStepData> held = target->m_StepData;
    dragged.SetStepData(held);
    target->SetStepData(moved);
    UpdateGoButton();
    PlayRolePose();
}

void ContestStepControl::UpdateGoButton() {
    const auto filled = std::count_if(m_SelectedList.begin(), m_SelectedList.end(),
                                      [](const auto& slot) { return slot && slot->HasStep(); });
    // Outside the tutorial the whole row must be filled: with three slots, two moves leave Go
    // disabled, while in the tutorial they enable it.
    const auto required =
        m_InFTUE ? kTutorialMoves : static_cast<std::ptrdiff_t>(m_SelectedList.size());
    const bool enable = filled >= required;
    if (m_GoButton) m_GoButton->SetButtonEnable(enable);
    if (!m_InFTUE || !m_Guide) return;
    // The old hand goes first, because its target may have just been used. The hand then points at
    // Go when it is enabled, or else at the first of the first two buttons whose move is in no
    // slot yet.
    m_Guide->HideHandClick();
    if (enable) {
        if (m_GoButton)
            m_Guide->ShowHandClick(m_GoButton->Owner()->GetTransform().Position(), false);
        return;
    }
    for (std::size_t i = 0; i < 2 && i < m_OriginList.size(); ++i) {
        if (!m_OriginList[i] || InSlots(m_OriginList[i]->m_StepData)) continue;
        m_Guide->ShowHandClick(m_OriginList[i]->Owner()->GetTransform().Position(), false);
        return;
    }
}

void ContestStepControl::PlayGo() {
    kit::QuibAudio::PlaySound("contest/tap_go");
    // The list is rebuilt from empty, in slot order and without gaps, before PlayGLD reads the
    // contest data.
    m_ContestData->stepDataList.clear();
    for (const auto& slot : m_SelectedList)
        if (slot && slot->m_StepData) m_ContestData->stepDataList.push_back(*slot->m_StepData);
    PlayGLD();
    Clear();
    // Sent last, after the view has been given up, and it uses no member of this object.
    ContestSignals::ContestStepSingal().Dispatch(ContestSceneStep::SelectStep);
}

void ContestStepControl::PlayGLD() {
    GLDContestUnit& contest = m_GLDConrol->ContestUnit();
    const ContestStepDict current = m_ContestData->GetStepDict();
    if (current.Count() > 2) contest.ReachBonusFlag(GLDContestBonusType::DifferentMovesInCurrShow);
    const std::vector<ContestStepData> last = LastShowMoves(*m_RoleModule);
    if (last.empty()) return;
    // The front move stands for the whole show, as the buttons of one choice share a type.
    if (last.front().type != m_ContestData->contestType)
        contest.ReachBonusFlag(GLDContestBonusType::DifferentMovesFromPrevShow);
    // Within one type, comparing indexes is enough. After 1, 2, 3, a show of 4, 5, 6 repeats
    // nothing and earns the bonus; 3, 4, 5 shares move 3 and does not.
    const bool repeats = std::any_of(last.begin(), last.end(), [&](const ContestStepData& move) {
        return current.stepDict.contains(move.index);
    });
    if (!repeats) contest.ReachBonusFlag(GLDContestBonusType::DifferentMovesFromPrevShow);
}

// The camera reference is dropped after use, so a repeated call skips the preview.
void ContestStepControl::Clear() {
    if (m_CameraControl) m_CameraControl->Clear();
    m_CameraControl.Reset();
    eng::SceneObject::Destroy(Owner());
}

}  // namespace game
