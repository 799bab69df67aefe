/*
 * Links the styling signals to two bars, the step bar of a station and the final bar of the scene.
 * An init signal picks the config and prepares the step bar, add-step signals feed it stars, and
 * its completion goes to ReachProgresss, as a reach signal also does. From there the final unit
 * runs its star, and its OnUpdated leads to the completed signal. currStylingType carries the
 * station through this chain.
 */
#include "game/styling/scene/StylingProgressControl.h"

#include "game/core/rules/GLDStylingUnit.h"
#include "kit/resources/QuibLoad.h"

namespace game {

void StylingProgressControl::OnStarted() {
    GameView::OnStarted();
    FinalInit();
}

void StylingProgressControl::AddListeners() {
    GameView::AddListeners();
    if (ProgressInitSignal)
        ProgressInitSignal->AddListener(this, &StylingProgressControl::OnProgressInit);
    if (ProgressAddStepSignal)
        ProgressAddStepSignal->AddListener(this, &StylingProgressControl::OnProgressAddStep);
    if (ProgresssCleanSignal)
        ProgresssCleanSignal->AddListener(this, &StylingProgressControl::OnProgresssClean);
    if (ProgresssReachSignal)
        ProgresssReachSignal->AddListener(this, &StylingProgressControl::OnProgresssReach);
}

void StylingProgressControl::RemoveListeners() {
    if (ProgressInitSignal) ProgressInitSignal->RemoveListeners(this);
    if (ProgressAddStepSignal) ProgressAddStepSignal->RemoveListeners(this);
    if (ProgresssCleanSignal) ProgresssCleanSignal->RemoveListeners(this);
    if (ProgresssReachSignal) ProgresssReachSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void StylingProgressControl::FinalInit() {
    if (!finalUnit || !m_GLDControl) return;
    GLDStylingUnit& styling = m_GLDControl->StylingUnit();
    // The counts are read once, here; afterwards the final unit adds one for each landed star
    // itself, without asking the rules engine again.
    finalUnit->Init(styling.FinalStarMaxCount(), styling.FinalStarCount());
    finalUnit->OnUpdated = [this] { CompleteProgress(); };
}

void StylingProgressControl::OnProgressInit(const GLDStylingType& type) {
    currStylingType = type;
    StepInit();
}

void StylingProgressControl::StepInit() {
    const GLDStylingStepConfigData* config =
        m_GLDControl ? m_GLDControl->StylingUnit().GetStepConfigData(currStylingType) : nullptr;
    if (!config) {
        // With the config empty, OnProgressAddStep does nothing, even if a step unit from an
        // earlier init is still there.
        stepConfigData.reset();
        return;
    }
    stepConfigData = *config;
    // The step unit is built on the first init that has a config and reused by later ones, which
    // give it a new full value and callback.
    if (!stepUnit) {
        if (!stepUnitParent) stepUnitParent = eng::UiRect::Of(*Owner());
        eng::SceneObject* parent = stepUnitParent ? stepUnitParent->Owner() : Owner();
        stepUnit = kit::QuibLoad::Instantiate<StylingStepUnit>(
            stepUnitAssetPath, parent, kit::QuibLoad::TransStayOption::Local);
        if (!stepUnit) return;
    }
    stepUnit->starPoint = stepStarPoint;
    stepUnit->Init(stepConfigData->FullProgress);
    stepUnit->OnCompleted = [this] {
        if (stepUnit) ReachProgresss(currStylingType, stepUnit->BarIconPos());
    };
}

void StylingProgressControl::OnProgressAddStep(const bool& useRV) {
    if (!stepUnit || !stepConfigData) return;
    const GLDStylingStepStarConfigData& stars =
        useRV ? stepConfigData->RVStarConfigData : stepConfigData->StarConfigData;
    stepUnit->GenerateStars(stars.StarCount, stars.TotalProgress);
}

void StylingProgressControl::OnProgresssReach(const GLDStylingType& type,
                                              const eng::Vector3& position) {
    ReachProgresss(type, position);
}

void StylingProgressControl::ReachProgresss(GLDStylingType type, eng::Vector3 position) {
    // Saved before the final star flies: leaving mid-flight keeps the star.
    if (m_GLDControl) m_GLDControl->StylingUnit().CompleteProgress(type);
    // The final unit reports back without a type, so CompleteProgress reads it from here; a reach
    // signal may name another type than the last init did.
    currStylingType = type;
    if (finalUnit) finalUnit->ShowStar(position);
}

void StylingProgressControl::OnProgresssClean() {
    StepClean();
    FinalClean();
}

void StylingProgressControl::StepClean() {
    if (!stepUnit) return;
    // The callback is dropped before Clean, so nothing during the cleaning can record a final
    // star. StepInit sets it again.
    stepUnit->OnCompleted = nullptr;
    stepUnit->Clean();
}

void StylingProgressControl::FinalClean() {
    if (finalUnit) finalUnit->Clean();
}

void StylingProgressControl::CompleteProgress() {
    if (ProgresssCompletedSignal) ProgresssCompletedSignal->Dispatch(currStylingType);
}

}  // namespace game
