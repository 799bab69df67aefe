#pragma once
// One scene switch: covers the screen, tears the old scene down through the engine scene "Empty",
// attaches the new scene's module and loads its engine scene, offers an interstitial, uncovers the
// screen and destroys itself. Touch is off from its start to its end. The waits for the new
// scene's set-up and for the interstitial give up after waitLimit seconds of real time, with a
// warning, so that a scene or an ad that never reports cannot leave touch off for ever.
#include <memory>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "kit/core/KitSignals.h"
#include "kit/core/TouchOffHold.h"
#include "kit/main/QuibStartModule.h"
#include "kit/records/QuibGlobalData.h"
#include "kit/screens/QuibSceneTransitionBase.h"
#include "presentation/views/GameView.h"

namespace kit {

class QuibSceneSwitchControl : public presentation::GameView {
public:
    static constexpr const char* DEFAULT_TRANSITION_ASSET_PATH = "UI Scene Transition";
    inline static QuibSceneID m_EnterSceneID = QuibSceneID::None;

    std::shared_ptr<QuibGlobalData> GlobalData;
    std::shared_ptr<QuibSceneInitFinishSignal> SceneInitFinishSignal;
    std::shared_ptr<QuibSceneLoadingFinishSignal> SceneLoadingFinishSignal;
    std::shared_ptr<QuibSceneLoadingStartSignal> SceneLoadingStartSignal;
    eng::Ref<QuibStartModule> StartModule;
    bool unloadAssetsAfterLoadEmptyScene = false;

    template <class V>
    void Fields(V& v) {
        v("unloadAssetsAfterLoadEmptyScene", unloadAssetsAfterLoadEmptyScene);
        v("waitLimit", waitLimit_);
    }
    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(GlobalData);
        in(SceneInitFinishSignal);
        in(SceneLoadingFinishSignal);
        in(SceneLoadingStartSignal);
        in(StartModule);
    }

    // The switch from the template at transitionAssetPath (empty: "UI Scene Transition"; a bare
    // object when it is missing), with no parent.
    // Owned by the world; the switch destroys its own object when it is done.
    static QuibSceneSwitchControl* Create(QuibSceneID id, std::string_view transitionAssetPath);

    void OnStarted() override;
    void SceneInitFinish(bool value) { m_SceneInitFinished = value; }
    // Owned by the world; null once the transition's object is gone.
    QuibSceneTransitionBase* Transition() const { return m_Transition.Get(); }

protected:
    virtual void PlayLoadScene();
    void AddListeners() override;
    void RemoveListeners() override;

private:
    eng::Routine LoadScene();
    // Frame by frame until done() holds or the real-time limit has passed (then a warning).
    eng::Routine WaitUntil(std::function<bool()> done, float startedAt, const char* what,
                           QuibSceneID scene);

    bool m_SceneInitFinished = true;
    eng::Ref<QuibSceneTransitionBase> m_Transition;
    float waitLimit_ = 60;
    // Touch is off from the cover to the uncover.
    TouchOffHold touchHold_;
};

}  // namespace kit
