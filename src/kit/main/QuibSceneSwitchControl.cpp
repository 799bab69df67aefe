#include "kit/main/QuibSceneSwitchControl.h"

#include "engine/Console.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "kit/core/IQuibAdsControl.h"
#include "kit/main/QuibMainController.h"
#include "kit/resources/QuibLoad.h"

namespace kit {

namespace {
// What the interstitial's two actions report; shared, as the ad routine runs on its own.
struct InterstitialState {
    bool shown = false;
    bool done = true;
};
}  // namespace

QuibSceneSwitchControl* QuibSceneSwitchControl::Create(QuibSceneID id,
                                                       std::string_view transitionAssetPath) {
    const std::string_view path =
        transitionAssetPath.empty() ? DEFAULT_TRANSITION_ASSET_PATH : transitionAssetPath;
    m_EnterSceneID = id;
    return QuibLoad::InstantiateOrCreate<QuibSceneSwitchControl>(path, nullptr,
                                                                 QuibLoad::TransStayOption::Non);
}

void QuibSceneSwitchControl::OnStarted() {
    GameView::OnStarted();
    m_Transition = Owner()->GetComponentInChildren<QuibSceneTransitionBase>(true);
    PlayLoadScene();
}

void QuibSceneSwitchControl::PlayLoadScene() { StartRoutine(LoadScene()); }

void QuibSceneSwitchControl::AddListeners() {
    GameView::AddListeners();
    SceneInitFinishSignal->AddListener(this, &QuibSceneSwitchControl::SceneInitFinish);
}

void QuibSceneSwitchControl::RemoveListeners() {
    SceneInitFinishSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

eng::Routine QuibSceneSwitchControl::WaitUntil(std::function<bool()> done, float startedAt,
                                               const char* what, QuibSceneID scene) {
    while (!done()) {
        if (eng::Time::RealTimeSinceStartup() - startedAt >= waitLimit_) {
            eng::Console::LogWarning(
                "QuibSceneSwitchControl->LoadScene: " + std::string(what) + " of scene [" +
                QuibSceneIDName(scene) + "] did not end within " +
                std::to_string(static_cast<int>(waitLimit_)) + " s; the switch goes on.");
            co_return;
        }
        co_yield eng::EndOfFrame{};
    }
}

eng::Routine QuibSceneSwitchControl::LoadScene() {
    const QuibSceneID entered = m_EnterSceneID;
    // 1. Cover: touch off (a hold of the switch's own, which nothing torn down by the switch can
    // end), fresh lookups of the UI camera and canvas, the loading-start signal.
    Owner()->DontDestroyOnLoad();
    touchHold_ = TouchOffHold::Take();
    QuibMainController::SetCanvas_UI(nullptr);
    QuibMainController::SetUICamera(nullptr);
    SceneLoadingStartSignal->Dispatch(entered);
    // 2-3. The transition in.
    if (m_Transition) co_yield m_Transition->TransitionInAsync();
    co_yield eng::EndOfFrame{};
    // 4-6. The old scene clears itself and goes, "Empty" comes, the old module goes.
    if (StartModule) co_yield StartModule->ClearCurrSceneAsync();
    co_yield eng::EndOfFrame{};
    if (StartModule) StartModule->UnloadCurrScene();
    // 7.
    if (unloadAssetsAfterLoadEmptyScene) {
        co_yield eng::EndOfFrame{};
        eng::Resources::UnloadUnusedAssets();
        co_yield eng::EndOfFrame{};
    }
    // 8. Every switch unpauses the game, so the next pause is a pause again.
    if (QuibMainController* controller = QuibMainController::Instance()) {
        controller->ClearPause();
    } else {
        eng::Time::SetTimeScale(1);
    }
    co_yield eng::Seconds{0.5f};
    // 9. The row's wait is read before the scene can load, so that an init-finish sent in the
    // scene's first frame is not overwritten.
    m_SceneInitFinished = !(StartModule && StartModule->GetSceneWaitInit(entered));
    if (GlobalData) GlobalData->SetCurSceneID(entered);
    if (StartModule) StartModule->LoadScene(entered);
    // 10-11.
    co_yield eng::EndOfFrame{};
    // Waits are made as named routines first: temporaries with destructors inside a co_yield
    // expression are not safe with every compiler.
    eng::Routine setUp = WaitUntil([this] { return m_SceneInitFinished; },
                                   eng::Time::RealTimeSinceStartup(), "the set-up", entered);
    co_yield std::move(setUp);
    // 12. The interstitial, not after the title scene.
    auto interstitial = std::make_shared<InterstitialState>();
    const float adStarted = eng::Time::RealTimeSinceStartup();
    IQuibAdsControl* ads = QuibMainController::AdsControl();
    if (ads && GlobalData &&
        GlobalData->CanShowInterstitialBetweenScene(GlobalData->FrontSceneID(), entered)) {
        interstitial->done = false;
        eng::Routine ad = ads->ShowInterstitial([interstitial] { interstitial->shown = true; },
                                                [interstitial] { interstitial->done = true; });
        StartRoutine(std::move(ad));
        eng::Routine shownOrDone =
            WaitUntil([interstitial] { return interstitial->shown || interstitial->done; },
                      adStarted, "the interstitial", entered);
        co_yield std::move(shownOrDone);
    }
    // 13. The transition out, 0.5 s after an ad that showed; it stays hidden meanwhile.
    if (m_Transition) {
        if (interstitial->shown) co_yield eng::Seconds{0.5f};
        co_yield m_Transition->TransitionOutAsync();
        const auto& children = Owner()->GetTransform().Children();
        if (!children.empty()) children.front()->SetLocalScale(eng::Vector3::Zero());
    }
    // 14.
    eng::Routine adDone = WaitUntil([interstitial] { return interstitial->done; }, adStarted,
                                    "the interstitial", entered);
    co_yield std::move(adDone);
    // 15. Uncover and go.
    touchHold_.Release();
    QuibMainController::SetTouchEnable(true);
    SceneLoadingFinishSignal->Dispatch();
    QuibMainController::ClearSceneSwitch(this);
    QuibMainController::CleanResources();
    eng::SceneObject::Destroy(Owner());
}

}  // namespace kit
