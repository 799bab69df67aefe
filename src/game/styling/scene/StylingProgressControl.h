#pragma once
// The scene's star progress: builds the step bar when a station starts, turns each first use
// into a batch of stars, and when the bar fills records the final star in the rules engine (the
// one save), flies it into the final bar and reports the completion.
#include <memory>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UiRect.h"
#include "game/core/GameTypes.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDStylingConfigData.h"
#include "game/styling/scene/StylingFinalUnit.h"
#include "game/styling/scene/StylingStepUnit.h"
#include "presentation/views/GameView.h"

namespace game {

class StylingProgressControl : public presentation::GameView {
public:
    std::shared_ptr<StylingProgressInitSignal> ProgressInitSignal;
    std::shared_ptr<StylingProgressAddStepSignal> ProgressAddStepSignal;
    std::shared_ptr<StylingProgresssCompletedSignal> ProgresssCompletedSignal;
    std::shared_ptr<StylingProgresssCleanSignal> ProgresssCleanSignal;
    std::shared_ptr<StylingProgresssReachSignal> ProgresssReachSignal;
    eng::Ref<GLDControl> m_GLDControl;

    GLDStylingType currStylingType = GLDStylingType::None;
    std::string stepUnitAssetPath = "styling/styling_step_unit";
    eng::Ref<eng::UiRect> stepUnitParent;
    eng::Ref<eng::UiRect> stepStarPoint;
    eng::Ref<StylingStepUnit> stepUnit;
    // A copy of the rules engine's entry; empty when it has none for the station.
    std::optional<GLDStylingStepConfigData> stepConfigData;
    eng::Ref<StylingFinalUnit> finalUnit;

    template <class V>
    void Fields(V& v) {
        v("stepUnitAssetPath", stepUnitAssetPath);
        v("stepUnitParent", stepUnitParent);
        v("stepStarPoint", stepStarPoint);
        v("finalUnit", finalUnit);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(ProgressInitSignal);
        in(ProgressAddStepSignal);
        in(ProgresssCompletedSignal);
        in(ProgresssCleanSignal);
        in(ProgresssReachSignal);
        in(m_GLDControl);
    }

    void OnStarted() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnProgressInit(const GLDStylingType& type);
    void OnProgressAddStep(const bool& useRV);
    void OnProgresssReach(const GLDStylingType& type, const eng::Vector3& position);
    void OnProgresssClean();
    void FinalInit();
    void StepInit();
    void StepClean();
    void FinalClean();
    void ReachProgresss(GLDStylingType type, eng::Vector3 position);
    void CompleteProgress();
};

}  // namespace game
