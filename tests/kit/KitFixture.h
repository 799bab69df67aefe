#pragma once
// The kernel with its two contexts over test content, ready for the kit: the modality manager,
// the back key, the sound manager, the database behind the kit record, and the kit's main
// controller template. The content has a start module whose table holds CoverPage, Map,
// Dressup ("StylingScene", waiting for its set-up) and Hair (a scene not in the build), small
// scenes whose manager records its life, a two-frame transition inside "UI Scene Transition", an
// ad-gate double and a test popup. Every recorder writes to one journal.
#include <memory>
#include <string>
#include <vector>

#include "data/db/GameDbFixture.h"
#include "engine/Behaviour.h"
#include "kit/core/IQuibAdsControl.h"
#include "kit/main/QuibMainController.h"
#include "kit/main/QuibStartModule.h"
#include "kit/screens/QuibGenericPopupBase.h"
#include "kit/screens/QuibGenericSceneBase.h"
#include "kit/screens/QuibSceneTransitionBase.h"
#include "presentation/PresentationFixture.h"
#include "presentation/backkey/BackButtonService.h"
#include "presentation/modals/ModalityManager.h"

namespace kit::test {

using Journal = std::vector<std::string>;
// The journal of the running test (null outside one).
void Write(const std::string& line);

// A scene's manager: every stage it runs goes to the journal, prefixed with its scene's name.
class RecordingScene : public QuibGenericSceneBase {
public:
    // The scene sends its init-finish in its first frame.
    static inline bool sendInitFinishAtStart = false;
    std::shared_ptr<QuibSceneInitFinishSignal> initFinishSignal;
    template <class I>
    void Inject(I& in) {
        QuibGenericSceneBase::Inject(in);
        in(initFinishSignal);
    }
    void OnStarted() override;
    void Clear() override;
    void RunBackKey() { (void)OnBackButtonPress(); }
    int startedFrame = -1;
    int finishedFrame = -1;

protected:
    void OnRegister() override;
    void initScene() override;
    void PlayStart() override { Log("PlayStart"); }
    void PlayEnd() override { Log("PlayEnd"); }
    void cleanUI() override { Log("cleanUI"); }
    void cleanCharacter() override { Log("cleanCharacter"); }
    void cleanScene() override { Log("cleanScene"); }
    void OnLoadingStart(QuibSceneID next) override {
        Log("loading start " + QuibSceneIDName(next));
    }
    void OnLoadingFinished() override;

private:
    void Log(const std::string& line) const;
};

class TestSceneModule : public QuibSceneModuleBase {
protected:
    void InitSignals() override { Write(Owner()->Name() + ": Init"); }
    void CleanSignals() override { Write(Owner()->Name() + ": Clean"); }
};

// The game's start module for the tests, with its global data.
class TestStartModule : public QuibStartModule {
public:
    std::shared_ptr<QuibGlobalData> globalData = std::make_shared<QuibGlobalData>();

protected:
    void InitDatas() override;
    void CleanDatas() override;
    void InitSceneModuleDatas() override;
};

// Covers in two frames and uncovers in two frames.
class TwoFrameTransition : public QuibSceneTransitionBase {
public:
    eng::Routine TransitionInAsync() override;
    eng::Routine TransitionOutAsync() override;
};

// An ad gate whose answer each test chooses.
class AdGate : public eng::Behaviour, public IQuibAdsControl {
public:
    enum class Mode { Refuse, ShowThenClose, ShowNeverClose };
    static inline Mode mode = Mode::Refuse;
    static inline float closeAfter = 1;  // seconds of game time after the ad showed

    eng::Routine ShowInterstitial(std::function<void()> onShown,
                                  std::function<void()> onDone) override;
    // Rewarded videos: whether one is ready, whether a request is pending, and the requests made.
    static inline bool rvReady = false;
    static inline bool rvRequesting = false;
    static inline std::vector<IQuibLockableStateControl*> rvRequests;
    bool RVReady() override { return rvReady; }
    bool IsRVRequesting() override { return rvRequesting; }
    bool RequesetRV(IQuibLockableStateControl* control) override;
};

class TestPopup : public QuibGenericPopupBase {
public:
    void RequestClose() { CloseBtnClick(); }
    void RunBackKey() { (void)OnBackButtonPress(); }
};

class KitFixture : public presentation::test::PresentationFixture {
protected:
    KitFixture();
    ~KitFixture() override;

    // The main controller from its template under the kernel, started, then the title scene as
    // the framework opens it; frames run until the scene has finished loading.
    void Boot();
    // Frames until the running switch has ended; false when it is still running after maxFrames.
    [[nodiscard]] bool RunSwitch(int maxFrames = 400);
    std::string ActiveScene() const;
    QuibMainController& Controller() { return *QuibMainController::Instance(); }
    TestStartModule& Start() {
        return *static_cast<TestStartModule*>(Controller().StartModule.Get());
    }
    RecordingScene* SceneManager() const;
    // Journal lines since the last call.
    Journal Take();
    // Entries of the journal that contain the fragment.
    static bool Has(const Journal& lines, const std::string& line);

    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db;
    presentation::BackButtonService* backKey = nullptr;
    presentation::ModalityManager* modals = nullptr;
    Journal journal;
};

}  // namespace kit::test
