#pragma once
// The manager of the scene "Contest": plays one show as a fixed chain of seven steps (the
// competitors board, the walk-in, the type choice, the move choice, the pose picture, the dance,
// the rating), each ended by its own view with ContestStepSingal, and saves the show once the
// board has decided it: the saved show, the contest progress, level and
// season, the ladder, trophies and achievement counts, all in one save batch, so the role record
// and the rules record are written together or not at all.
//
// The board's result routine leaves the outcome for the rating routine, which saves the show when
// it resumes (a board that lost the show has removed itself by then). Until the show is saved, the
// back key at the rating does nothing: a pause there could leave for the map before the show is
// recorded.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "data/db/IGameDB.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/judging/ContestCompetitor.h"
#include "game/contest/judging/ContestRaterControl.h"
#include "game/contest/moves/ContestStepControl.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/show/ContestSceneStep.h"
#include "game/contest/stage/ContestScreenShot.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameRoleModule.h"

namespace game {

class ContestSceneManager : public GameGenericSceneBase {
public:
    static constexpr float kWinSeconds = 3;
    static constexpr float kGameOverSeconds = 1;

    eng::Ref<ContestCompetitor> m_ContestCompetitor;
    eng::Ref<ContestStepControl> m_SetpControl;
    eng::Ref<eng::SceneObject> m_UIRoot;
    eng::Ref<eng::SceneObject> m_BgRoot;
    eng::Ref<DanceControl> m_DanceControl;
    eng::Ref<ContestRaterControl> m_RaterControl;
    eng::Ref<ContestScreenShot> m_ScreenShot;
    eng::Ref<eng::SceneObject> m_RoleIcon;
    std::shared_ptr<GameRoleModule> m_RoleModule;
    std::shared_ptr<ContestData> m_ContestData;
    ContestSceneStep m_CurStep = ContestSceneStep::Null;
    // The walk-in comes second although its number is 4.
    static constexpr std::array<ContestSceneStep, 7> m_StepArray{
        ContestSceneStep::Competitor, ContestSceneStep::Admission,  ContestSceneStep::SelectType,
        ContestSceneStep::SelectStep, ContestSceneStep::ScreenShot, ContestSceneStep::Dance,
        ContestSceneStep::Rater,
    };
    // This elimination show is the first one after the player's first failure.
    bool InFirstFailedGuide = false;

    template <class V>
    void Fields(V& v) {
        GameGenericSceneBase::Fields(v);
        v("m_UIRoot", m_UIRoot);
        v("m_BgRoot", m_BgRoot);
        v("m_DanceControl", m_DanceControl);
        v("m_RaterControl", m_RaterControl);
        v("m_ScreenShot", m_ScreenShot);
        v("m_RoleIcon", m_RoleIcon);
    }
    template <class I>
    void Inject(I& in) {
        GameGenericSceneBase::Inject(in);
        in(m_RoleModule);
        in(m_ContestData);
        in(gameDB_);
    }

    void PlayStep(ContestSceneStep step);
    // The step after `step` in the step order; Null after the last one or for a step not in it.
    static ContestSceneStep GetNextStep(ContestSceneStep step);
    void OnStepComplete(const ContestSceneStep& step);
    // The save of a decided show, with its replay.
    void SaveReplayData(bool failed);
    eng::Routine PlayRater();
    eng::Routine PlayRaterElimination();
    // From the move choice back to a fresh type choice; nothing at any other step.
    void StepBackType();
    void EnterMap();
    // The show music of the show's type.
    void PlayBgMusic();

    void OnStarted() override;

protected:
    void OnDestroyed() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void cleanCharacter() override;
    void OnLoadingFinished() override;
    void OnBackButtonClick() override;
    void OnButtonClickWithButtonName(kit::QuibUINormalButton* button,
                                     const std::string& name) override;

private:
    void SetBgShown(bool shown);
    void ShowRoleIcon(bool shown);
    void CreateTypeControl();
    // The saved-show record of this show, as it stands before the save changes anything.
    ContestReplayItemData MakeReplayItem() const;

    // The main context's database, kept for the whole run; injected.
    data::IGameDB* gameDB_ = nullptr;
    // The show's outcome has been saved (or its save has failed, logged).
    bool showSaved_ = false;
};

}  // namespace game
