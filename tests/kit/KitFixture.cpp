/*
 * Builds the world the kit tests run in: a content folder of small scenes and templates, test
 * doubles for scenes, transitions and ads, and the bindings they need. The content is written
 * first, as the base fixture starts on its path; the constructor then registers the doubles,
 * starts the kernel and binds services on both contexts. Boot brings up the main controller and
 * the first scene. From then on the doubles write lines to a journal, in the order things happen,
 * and tests take the lines and compare them.
 */
#include "kit/KitFixture.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "data/models/SyncSignals.h"
#include "engine/EngineJson.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/test/TestContent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiEventTrigger.h"
#include "engine/ui/UiRect.h"
#include "foundation/pool/ObjectPool.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/main/QuibSceneSwitchControl.h"
#include "kit/records/QuibGlobalRecordModel.h"
#include "kit/touch/GestureSignals.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/modals/ModalSignals.h"
#include "presentation/modals/ModalsCanvas.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundSignals.h"

namespace kit::test {

namespace {

// The journal of the fixture now alive. The doubles are created by the engine from templates and
// have no reference to the fixture, so they reach it through this pointer. It is null outside a
// fixture's life.
Journal* current = nullptr;

class NoCoreServices : public kernel::IYoxaCoreServices {
public:
    // False leaves the back press unhandled by the core services.
    bool OnBackPressed() override { return false; }
};

// Reads a file of the real content as one string. A file that cannot be opened gives an empty
// string and no error, so a wrong path shows up later, when the content is loaded.
std::string Shipped(const std::string& relative) {
    std::ifstream in(std::string(GLIMMER_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// For "Map" this gives a scene with an object "Manager" that carries the recording scene, and an
// empty object "MapRoot".
std::string SceneFile(const char* name) {
    return std::string(
               R"({"objects": [{"name": "Manager", "components": [{"type": "test::RecordingScene"}]},
        {"name": ")") +
           name + R"(Root"}]})";
}

// Made at the first call and kept for the rest of the process, so the fixtures share one folder. A
// test that wrote into it would change what later tests load.
eng::test::TestContent& Content() {
    static const std::unique_ptr<eng::test::TestContent> content = [] {
        auto made = std::make_unique<eng::test::TestContent>();
        // The scenes the build knows. A module row that names a scene outside this list has
        // nothing to load.
        made->Write("build.json", R"({"scenes": ["CoverPage", "Map", "StylingScene", "Empty"]})");
        for (const char* scene : {"CoverPage", "Map", "StylingScene"}) {
            made->Write(std::string("Scenes/") + scene + ".scene.json", SceneFile(scene));
        }
        made->Write("Scenes/Empty.scene.json", R"({"objects": []})");
        // The shipped controller, with the ad-gate double in place of the publishing layer's gate.
        std::string controller = Shipped("Resources/QuibMainController.tmpl.json");
        const std::string gate = "publishing::QuibAdsControl";
        // Searches from the start again after each replacement, which ends because the new name
        // does not contain the old one. The types are mere text here; the fixture's constructor
        // registers the double before Boot loads this template.
        for (auto at = controller.find(gate); at != std::string::npos; at = controller.find(gate))
            controller.replace(at, gate.size(), "test::AdGate");
        made->Write("Resources/QuibMainController.tmpl.json", controller);
        made->Write(
            "Resources/GameStartModule.tmpl.json",
            R"({"name": "GameStartModule", "components": [{"type": "test::TestStartModule"}]})");
        // The switch control sits on the parent and the transition on a child, so the control has
        // to look below its own object to find it.
        made->Write("Resources/UI Scene Transition.tmpl.json", R"({"name": "UI Scene Transition",
            "components": [{"type": "kit::QuibSceneSwitchControl", "fields": {"waitLimit": 2}}],
            "children": [{"name": "Cover", "components": [{"type": "test::TwoFrameTransition"}]}]})");
        // The reference "panel" is resolved through the child's id, not its name; renaming the id
        // would leave m_ScaleParent without a target.
        made->Write("Resources/Popups/TestPopup.tmpl.json", R"({"name": "TestPopup",
            "components": [{"type": "presentation::AppModalView"},
                           {"type": "test::TestPopup", "fields": {"m_ScaleParent": {"ref": "panel"},
                                                                  "m_PopupKey": "test"}}],
            "children": [{"id": "panel", "name": "Panel"}]})");
        made->Write("Resources/ShowAlertViewUIPrefab.tmpl.json",
                    Shipped("Resources/ShowAlertViewUIPrefab.tmpl.json"));
        made->Write("Resources/native/SimpleAlertView.tmpl.json",
                    Shipped("Resources/native/SimpleAlertView.tmpl.json"));
        made->Write("Resources/Sounds/long.sound.json", R"({"length": 10})");
        made->Write("Resources/Sounds/other.sound.json", R"({"length": 10})");
        made->Write("Resources/Framework/QxMasterMixer.mixer.json",
                    Shipped("Resources/Framework/QxMasterMixer.mixer.json"));
        // A character's controller: 1 s and 2 s clips, a stance state for overrides, a clip
        // name that two clips share, and an override controller over it.
        made->Write("Resources/Anim/Test/one.clip.json", R"({"length": 1})");
        made->Write("Resources/Anim/Test/two.clip.json", R"({"length": 2})");
        made->Write("Resources/Anim/Test/play.clip.json", R"({"length": 1})");
        made->Write("Resources/Anim/Other/one.clip.json", R"({"length": 3})");
        // No state of the controller below plays this clip, so it is reachable by its asset path
        // but not through a state.
        made->Write("Resources/Anim/Extra/wave.clip.json", R"({"length": 1.5})");
        made->Write("Resources/Anim/TestCharacter.ctrl.json", R"({"states": [
            {"name": "one", "clip": {"asset": "Anim/Test/one"}},
            {"name": "two", "clip": {"asset": "Anim/Test/two"}},
            {"name": "play", "clip": {"asset": "Anim/Test/play"}},
            {"name": "again", "clip": {"asset": "Anim/Other/one"}}]})");
        // Starts without overrides, so at first it plays the same clips as the controller it
        // refers to.
        made->Write("Resources/Anim/TestCharacterOverride.override.json",
                    R"({"controller": {"asset": "Anim/TestCharacter"}, "overrides": {}})");
        // The shipped guide and its pictures.
        made->Write("Resources/UI_Guide.tmpl.json", Shipped("Resources/UI_Guide.tmpl.json"));
        for (const char* picture : {"circle", "arrow", "finger", "touch_point", "hand", "hand_0",
                                    "hand_1", "hand_2", "blocker"}) {
            const std::string file = std::string("Resources/Guide/") + picture + ".png";
            made->Write(file, Shipped(file));
        }
        // The icons of the shipped age gate's arrows.
        for (const char* icon : {"icon_up", "icon_down"}) {
            const std::string file = std::string("Resources/ui/") + icon + ".png";
            made->Write(file, Shipped(file));
        }
        return made;
    }();
    return *content;
}

}  // namespace

// Accepts one request at a time: it refuses while no video is ready or while an earlier request is
// open. Nothing here closes the request, so the test has to clear rvRequesting itself, and it can
// answer through the recorded control.
bool AdGate::RequesetRV(IQuibLockableStateControl* control) {
    if (!rvReady || rvRequesting) return false;
    rvRequesting = true;
    rvRequests.push_back(control);
    return true;
}

void Write(const std::string& line) {
    // Drops the line when no fixture is alive, so that doubles still being torn down cannot write
    // into a journal that is gone.
    if (current) current->push_back(line);
}

void RecordingScene::Log(const std::string& line) const {
    // Puts the scene's name in front, as in "Map: initScene", because scenes that follow each
    // other write to the same journal.
    Write(Owner()->GetScene()->Name() + ": " + line);
}

// Logs after the base has registered and names the scene id of the module found by then. It reads
// "none" both without a module and with a module that has no data.
void RecordingScene::OnRegister() {
    QuibGenericSceneBase::OnRegister();
    Log("register, module of " + (sceneModule && sceneModule->Data()
                                      ? QuibSceneIDName(sceneModule->Data()->sceneId)
                                      : std::string("none")));
}

void RecordingScene::OnStarted() {
    // Taken before the base runs, so that anything the base sets off can already be compared with
    // it.
    startedFrame = eng::Time::FrameCount();
    QuibGenericSceneBase::OnStarted();
    // Optional, so that tests can choose between a scene that reports its initialisation at once
    // and one that they finish by hand.
    if (sendInitFinishAtStart) initFinishSignal->Dispatch(true);
}

void RecordingScene::initScene() {
    QuibGenericSceneBase::initScene();
    Log("initScene");
}

void RecordingScene::Clear() {
    // Written before the base clears, while the scene can still name itself; initScene above logs
    // after its base.
    Log("Clear");
    QuibGenericSceneBase::Clear();
}

void RecordingScene::OnLoadingFinished() {
    finishedFrame = eng::Time::FrameCount();
    // Comes before the base call, so lines that the base sets off follow this one in the journal.
    Log("loading finished");
    QuibGenericSceneBase::OnLoadingFinished();
}

void TestStartModule::InitDatas() {
    QuibStartModule::InitDatas();
    // Binds the test's own data object once the base has set up its data, and CleanDatas undoes
    // the two in reverse order.
    BindValue<QuibGlobalData>(globalData);
}

void TestStartModule::CleanDatas() {
    Unbind<QuibGlobalData>();
    QuibStartModule::CleanDatas();
}

void TestStartModule::InitSceneModuleDatas() {
    // The lookup relies on the fixture having registered TestSceneModule. The rows share this one
    // module type and differ in scene id and engine scene.
    const meta::TypeInfo* module = meta::Registry::Global().Find<TestSceneModule>();
    AddSceneModuleData({QuibSceneID::CoverPage, "CoverPage", module, ""});
    AddSceneModuleData({QuibSceneID::Map, "Map", module, ""});
    QuibSceneModuleData dressup(QuibSceneID::Dressup, "StylingScene", module, "");
    // The one row that waits for its scene to report the end of its initialisation; the other rows
    // keep the default, so both paths can be tested. Its id, Dressup, differs from its engine
    // scene, StylingScene.
    dressup.waitInit = true;
    AddSceneModuleData(dressup);
    // A row whose engine scene is not in the build.
    AddSceneModuleData({QuibSceneID::Hair, "HairScene", module, ""});
}

// The first line is written in the step that starts the transition and the second two frames
// later, so a journal shows what happened while the cover was still moving.
eng::Routine TwoFrameTransition::TransitionInAsync() {
    Write("transition in");
    co_yield eng::NextFrame{};
    co_yield eng::NextFrame{};
    Write("transition in ended");
}

eng::Routine TwoFrameTransition::TransitionOutAsync() {
    Write("transition out");
    co_yield eng::NextFrame{};
    co_yield eng::NextFrame{};
    Write("transition out ended");
}

// Plays one of three courses. Refuse calls onDone in the first step, without onShown and without a
// frame passing. Otherwise the ad shows one frame later and calls onShown; it then either stays
// open for ever, so that onDone never comes, or closes after closeAfter seconds and calls onDone.
eng::Routine AdGate::ShowInterstitial(std::function<void()> onShown, std::function<void()> onDone) {
    Write("ad offered");
    if (mode == Mode::Refuse) {
        onDone();
        co_return;
    }
    co_yield eng::NextFrame{};
    Write("ad shown");
    onShown();
    if (mode == Mode::ShowNeverClose) {
        while (true) co_yield eng::NextFrame{};
    }
    // The delay is read when the ad has been shown, so a test may still change it until then.
    co_yield eng::Seconds{closeAfter};
    Write("ad closed");
    onDone();
}

// Calls Content() in the initialiser, so the files are on disk before the base fixture starts on
// their path. The registrations come before anything in this body could load a template or scene
// that names the types.
KitFixture::KitFixture() : PresentationFixture(false, Content().Path()) {
    meta::Registry& registry = meta::Registry::Global();
    registry.Type<RecordingScene>("test::RecordingScene").Base<QuibGenericSceneBase>();
    registry.Type<TestSceneModule>("test::TestSceneModule").Base<QuibSceneModuleBase>();
    registry.Type<TestStartModule>("test::TestStartModule").Base<QuibStartModule>();
    registry.Type<TwoFrameTransition>("test::TwoFrameTransition").Base<QuibSceneTransitionBase>();
    registry.Type<AdGate>("test::AdGate").Base<eng::Behaviour>().Implements<IQuibAdsControl>();
    registry.Type<TestPopup>("test::TestPopup").Base<QuibGenericPopupBase>();
    current = &journal;
    // These members are static and outlive a fixture, so they are put back to their defaults here,
    // or one test's ad mode or open request would carry over into the next.
    RecordingScene::sendInitFinishAtStart = false;
    AdGate::mode = AdGate::Mode::Refuse;
    AdGate::closeAfter = 1;
    AdGate::rvReady = false;
    AdGate::rvRequesting = false;
    AdGate::rvRequests.clear();
    db = files.Start();

    // Adds to the kernel's root object what the bindings further down refer to. The modality
    // manager is kept in modals, as it is bound by pointer after the start.
    StartKernel([this](eng::SceneObject& root) {
        root.AddComponent<foundation::ObjectPool>();
        modals = root.AddComponent<presentation::ModalityManager>();
        eng::SceneObject* canvas = eng::SceneObject::Create("ModalsCanvas", &root);
        canvas->SetActive(false);  // so that the canvas finds its mask when it is created
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        auto* modalsCanvas = canvas->AddComponent<presentation::ModalsCanvas>();
        eng::SceneObject* mask = eng::SceneObject::Create("Mask", canvas);
        mask->AddComponent<eng::UiRect>();
        mask->SetActive(false);
        modalsCanvas->mask = mask;
        canvas->SetActive(true);
    });
    eng::SceneObject* events = eng::SceneObject::Create("EventSystem");
    events->AddComponent<eng::UiEventSystem>();
    // Boot loads a scene, which would otherwise take this object with it and leave the UI without
    // events.
    events->DontDestroyOnLoad();
    // The bindings made through this binder are marked CrossContext, so they are not confined to
    // the main context; the game context's objects need the same instances.
    ioc::InjectionBinder& shared = Main().Injection();
    shared.Bind<presentation::ModalOpenedSignal>().ToSingleton().CrossContext();
    shared.Bind<presentation::ModalClosedSignal>().ToSingleton().CrossContext();
    shared.Bind<kernel::IYoxaCoreServices>()
        .ToValue(std::make_shared<NoCoreServices>())
        .CrossContext();
    // The cast chooses the interface pointer that is bound. The component belongs to its object,
    // as the database below belongs to the fixture, so the binder is given plain pointers and owns
    // neither.
    shared.Bind<kernel::IModalityManager>()
        .ToValue(static_cast<kernel::IModalityManager*>(modals))
        .CrossContext();
    shared.Bind<data::IGameDB>().ToValue(db.get()).CrossContext();
    shared.Bind<data::SyncStatesSignal>().ToSingleton().CrossContext();
    shared.Bind<kernel::PauseGameMusicSignal>().ToSingleton().CrossContext();
    shared.Bind<presentation::SoundManagerReadySignal>().ToSingleton().CrossContext();
    shared.Bind<presentation::SoundManager>().ToSingleton().CrossContext();
    // Created before the binding that hands out its address, and kept across scene loads so that
    // this address stays valid.
    backKey = eng::SceneObject::Create("BackKey")->AddComponent<presentation::BackButtonService>();
    backKey->Owner()->DontDestroyOnLoad();
    shared.Bind<kernel::IBackButtonService>()
        .ToValue(static_cast<kernel::IBackButtonService*>(backKey))
        .CrossContext();
    Game().Injection().Bind<QuibGlobalRecordModel>().ToSingleton();
    // The game context's rows for the gesture signals.
    ioc::InjectionBinder& game = Game().Injection();
    // Bound on the game context without CrossContext, unlike the rows above. As singletons they
    // give a test and the objects under test the same signal, so a dispatch on one side reaches
    // the other.
    game.Bind<TapGestureSignal>().ToSingleton();
    game.Bind<DragGestureSignal>().ToSingleton();
    game.Bind<PinchGestureSignal>().ToSingleton();
    game.Bind<SwipeGestureSignal>().ToSingleton();
    game.Bind<TwoFingerDragGestureSignal>().ToSingleton();
    game.Bind<TwistGestureSignal>().ToSingleton();
    game.Bind<EnableFingerGestureSignal>().ToSingleton();
    game.Bind<DownEventSignal>().ToSingleton();
    game.Bind<UpEventSignal>().ToSingleton();
    game.Bind<RequestGeneralLocalNotificationSignal>().ToSingleton();
    Game().Injection().Bind<UpdateRvStatusSignal>().ToSingleton();
}

KitFixture::~KitFixture() {
    // The journal is a member and goes right after this body, so the doubles are cut off from it
    // first. The time scale is global, and a test that paused or slowed the game would otherwise
    // slow the next one.
    current = nullptr;
    eng::Time::SetTimeScale(1);
}

// Puts the controller under the kernel's object and gives it a frame before the first scene loads,
// so that the scene comes up with a controller in place. The three frames after that let the load
// and the scene's first steps happen. Tests that need a running game call this first.
void KitFixture::Boot() {
    const auto controller = eng::Resources::Load<eng::ObjectTemplate>("QuibMainController");
    eng::Instantiate(*controller, kernel->Owner());
    engine.RunFrames(1);
    eng::SceneManager::LoadScene("CoverPage");
    engine.RunFrames(3);
}

bool KitFixture::RunSwitch(int maxFrames) {
    // A switch counts as over when its control is gone. The result is false if the control is
    // still there after maxFrames, so a hanging switch fails the test and does not block it.
    return engine.RunUntil([] { return !QuibMainController::sceneSwitchControl; }, maxFrames);
}

std::string KitFixture::ActiveScene() const {
    // The qualified name is needed: inside this class a plain SceneManager means the method below.
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    return scene ? scene->Name() : "";
}

RecordingScene* KitFixture::SceneManager() const {
    // Looks the manager up afresh at each call, since a scene switch replaces it; a pointer kept
    // from before the switch would be stale.
    return eng::World::Current().FindObjectOfType<RecordingScene>();
}

Journal KitFixture::Take() {
    Journal taken;
    // Swapping empties the journal in place, so current stays valid and the next call returns just
    // the lines written since this one.
    taken.swap(journal);
    return taken;
}

bool KitFixture::Has(const Journal& lines, const std::string& line) {
    // Compares whole lines, so the scene prefix has to be part of the text looked for: "Map:
    // Clear" matches where "Clear" does not.
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace kit::test
