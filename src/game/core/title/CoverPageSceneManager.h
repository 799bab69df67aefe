#pragma once
// The title scene's manager. On a fresh launch it fills the start-up loading bar and then asks for
// the age gate; from another scene it asks at once. The start button hides the title's elements
// and begins play: during the first run (step Intro open) the first-run flow takes over, then the
// session-start signal goes once a run and the map is entered. The replay button loads the
// cinematic's scene "Intro" on top; the title unloads it when it ends or is left.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameStartLoadingEffect.h"
#include "game/core/common/FTUESignals.h"
#include "game/core/title/IntroSignals.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "publishing/yoxa/YoxaTypes.h"

namespace game {

class CoverPageSceneManager : public GameGenericSceneBase {
public:
    static constexpr const char* INTRO_SCENE = "Intro";

    std::shared_ptr<publishing::YoxaSessionStartSignal> YoxaSessionStartSignal;
    std::vector<eng::Ref<kit::QuibTweenShowOrHide>> _entities;
    std::shared_ptr<game::IntroEndedSignal> IntroEndedSignal;
    std::shared_ptr<game::IntroCleanedSignal> IntroCleanedSignal;
    std::shared_ptr<game::IntroInterruptedSignal> IntroInterruptedSignal;
    std::shared_ptr<game::FTUEStartSceneFlowSignal> FTUEStartSceneFlowSignal;
    std::shared_ptr<game::FTUESceneFlowEndedSignal> FTUESceneFlowEndedSignal;
    eng::Ref<GameStartLoadingEffect> _loadingEffect;

    template <class V>
    void Fields(V& v) {
        GameGenericSceneBase::Fields(v);
        v("_entities", _entities);
        v("_loadingEffect", _loadingEffect);
    }
    template <class I>
    void Inject(I& in) {
        GameGenericSceneBase::Inject(in);
        in(YoxaSessionStartSignal);
        in(IntroEndedSignal);
        in(IntroCleanedSignal);
        in(IntroInterruptedSignal);
        in(FTUEStartSceneFlowSignal);
        in(FTUESceneFlowEndedSignal);
    }

    void OnStarted() override;

    bool IsInited() const { return _isInited; }
    bool FTUEInProgress() const { return _ftueInProgress; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnLoadingFinished() override;
    void OnButtonClickWithButtonId(kit::QuibUINormalButton* button,
                                   kit::QuibUIButtonID buttonID) override;

private:
    void InitCoverPage();
    void InitFTUESceneFlow();
    void StartGamePlay();
    void EnterGamePlay();
    void StartFTUESceneFlow();
    void ShowIntro();
    void CleanIntro(std::function<void()> endAction);
    void OnIntroEnded();
    void OnIntroCleaned();
    void OnIntroInterrupted();
    void InterruptGamePlay();
    void OnFTUESceneFlowEnded();

    bool _isInited = false;
    bool _isGamePlayStarted = false;
    bool _ftueInProgress = false;
};

}  // namespace game
