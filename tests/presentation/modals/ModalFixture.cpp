/*
 * Builds the world the modal tests share: a content folder with small JSON panels and clips, and a
 * kernel object carrying the pool, the manager and the masked canvas. The content is written once
 * per process, while the kernel and the journal are new for each fixture. The test panels carry a
 * Recorder, which reaches the running fixture's journal through a static pointer set in the
 * constructor and cleared in the destructor. PathHandle makes a handle and Show also hands it to
 * the manager.
 */
#include "presentation/modals/ModalFixture.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiEventTrigger.h"
#include "engine/ui/UiRect.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/modals/AppModalView.h"

namespace presentation::test {
namespace {

// Reads the whole file into a string; a file that cannot be opened gives an empty string and no
// error.
std::string Shipped(const std::string& relative) {
    std::ifstream in(std::string(GLIMMER_CONTENT_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two slots: the name, then one or more components as JSON objects separated by commas. The
// Recorder stands last, behind the view that its OnCreated looks for.
constexpr const char* kPanel = R"({"name": "%s", "components": [%s, {"type": "test::Recorder"}]})";

std::string Panel(const std::string& name, const std::string& components) {
    std::string text = kPanel;
    // Each find takes the first slot left, so the name goes in first and must not contain "%s"
    // itself. With "Plain" the text starts {"name": "Plain", and the second find then lands on the
    // components.
    text.replace(text.find("%s"), 2, name);
    text.replace(text.find("%s"), 2, components);
    return text;
}

}  // namespace

// Looking for AppModalView also finds an AnimatorModalView, which is how the animated panel's
// events get into the journal. The NoView panel has neither, so nothing is subscribed there.
void Recorder::OnCreated() {
    auto* view = GetComponent<AppModalView>();
    if (!view) return;
    view->OpenEvent.Subscribe([this] { Write("OpenEvent"); });
    view->OpenCompleteEvent.Subscribe([this] { Write("OpenCompleteEvent"); });
    view->CloseCompleteEvent.Subscribe([this] { Write("CloseCompleteEvent"); });
}

// Without a running fixture the pointer is null and the line is dropped.
void Recorder::Write(const std::string& line) const {
    if (journal) journal->push_back(Owner()->Name() + ": " + line);
}

// The lambda fills the folder on the first call and later calls return the same one. Tests
// therefore share these files and must not change them.
eng::test::TestContent& ModalFixture::Content() {
    static const std::unique_ptr<eng::test::TestContent> content = [] {
        auto made = std::make_unique<eng::test::TestContent>();
        // Three panels that differ in name alone, so that journal lines and ModalName tell which
        // modal is meant.
        made->Write("Resources/Panels/Plain.tmpl.json",
                    Panel("Plain", R"({"type": "presentation::AppModalView"})"));
        made->Write("Resources/Panels/Other.tmpl.json",
                    Panel("Other", R"({"type": "presentation::AppModalView"})"));
        made->Write("Resources/Panels/Third.tmpl.json",
                    Panel("Third", R"({"type": "presentation::AppModalView"})"));
        // Opening and closing take six frames each; their clips end in the panel's events.
        made->Write("Resources/Anim/idle.clip.json", R"({"length": 1, "loop": true})");
        made->Write(
            "Resources/Anim/opening.clip.json",
            R"({"length": 0.2, "events": [{"time": 0.2, "function": "OnOpenAnimationComplete"}]})");
        made->Write(
            "Resources/Anim/closing.clip.json",
            R"({"length": 0.2, "events": [{"time": 0.2, "function": "OnCloseAnimationComplete"}]})");
        made->Write("Resources/Anim/shown.clip.json", R"({"length": 0.2})");
        // Either trigger works from any state ("*"), so a close need not wait for the opening clip
        // to end. Idle loops without events until the first trigger.
        made->Write("Resources/Anim/Modal.ctrl.json", R"({"defaultState": "idle",
            "parameters": [{"name": "open", "type": "trigger"}, {"name": "close", "type": "trigger"}],
            "states": [{"name": "idle", "clip": {"asset": "Anim/idle"}},
                       {"name": "opening", "clip": {"asset": "Anim/opening"}},
                       {"name": "closing", "clip": {"asset": "Anim/closing"}}],
            "transitions": [{"from": "*", "to": "opening", "conditions": [{"parameter": "open"}]},
                            {"from": "*", "to": "closing", "conditions": [{"parameter": "close"}]}]})");
        // Opening leads to the shown clip, which sends no event, while closing reuses the clip
        // that ends in OnCloseAnimationComplete.
        made->Write("Resources/Anim/GameModal.ctrl.json", R"({"defaultState": "idle",
            "parameters": [{"name": "openPanel", "type": "trigger"}, {"name": "closePanel", "type": "trigger"}],
            "states": [{"name": "idle", "clip": {"asset": "Anim/idle"}},
                       {"name": "shown", "clip": {"asset": "Anim/shown"}},
                       {"name": "closing", "clip": {"asset": "Anim/closing"}}],
            "transitions": [{"from": "*", "to": "shown", "conditions": [{"parameter": "openPanel"}]},
                            {"from": "*", "to": "closing", "conditions": [{"parameter": "closePanel"}]}]})");
        made->Write(
            "Resources/Panels/Animated.tmpl.json",
            Panel("Animated",
                  R"({"type": "eng::Animator", "fields": {"controller": {"asset": "Anim/Modal"}}},
                                         {"type": "presentation::AnimatorModalView"})"));
        made->Write(
            "Resources/Panels/GameModal.tmpl.json",
            Panel(
                "GameModal",
                R"({"type": "eng::Animator", "fields": {"controller": {"asset": "Anim/GameModal"}}},
                                          {"type": "presentation::AppModalView"},
                                          {"type": "presentation::GameModalView"})"));
        // Has a component but no modal view, so the template is found and the handle still has to
        // give up.
        made->Write("Resources/Panels/NoView.tmpl.json",
                    Panel("NoView", R"({"type": "eng::UiRect"})"));
        made->Write("Resources/Pictures/Star.tmpl.json", R"({"name": "Star"})");
        for (const char* file : {"GenericDialog", "DialogButton"}) {
            const std::string relative =
                std::string("Resources/Framework/GamePopups/") + file + ".tmpl.json";
            // Written under the same relative path it was read from, so resource paths to it stay
            // the same.
            made->Write(relative, Shipped(relative));
        }
        // The icon of the shipped dialog's close button.
        made->Write("Resources/ui/icon_close.png", Shipped("Resources/ui/icon_close.png"));
        return made;
    }();
    return *content;
}

// Content is static, so the base class can be given its path before the members of this class
// exist.
ModalFixture::ModalFixture() : PresentationFixture(false, Content().Path()) {
    // The templates name "test::Recorder", so the type has to be registered before a panel is made
    // from them.
    meta::Registry::Global().Type<Recorder>("test::Recorder").Base<eng::Behaviour>();
    Recorder::journal = &journal;
    StartKernel([this](eng::SceneObject& root) {
        pool = root.AddComponent<foundation::ObjectPool>();
        manager = root.AddComponent<ModalityManager>();
        root.AddComponent<GeneralDialogService>();
        eng::SceneObject* canvas = eng::SceneObject::Create("ModalsCanvas", &root);
        canvas->SetActive(false);  // so that the canvas finds its mask when it is created
        canvas->AddComponent<eng::UiRect>();
        canvas->AddComponent<eng::Canvas>();
        modalsCanvas = canvas->AddComponent<ModalsCanvas>();
        mask = eng::SceneObject::Create("Mask", canvas);
        auto* rect = mask->AddComponent<eng::UiRect>();
        // Anchors at opposite corners with a zero size delta stretch the mask over the whole
        // canvas, so a tap beside the panel lands on it.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetSizeDelta({0, 0});
        mask->AddComponent<eng::Image>();
        mask->AddComponent<eng::UiEventTrigger>();
        mask->SetActive(false);
        modalsCanvas->mask = mask;
        canvas->SetActive(true);
    });
    eng::SceneObject::Create("EventSystem")->AddComponent<eng::UiEventSystem>();
    ioc::InjectionBinder& binder = Main().Injection();
    binder.Bind<ModalOpenedSignal>().ToSingleton().CrossContext();
    binder.Bind<ModalClosedSignal>().ToSingleton().CrossContext();
    binder.Bind<kernel::IYoxaCoreServices>()
        .ToValue(std::make_shared<NoCoreServices>())
        .CrossContext();
    backKey = eng::SceneObject::Create("BackKey")->AddComponent<BackButtonService>();
    // The scene object owns this component, so the binder gets a plain pointer here, unlike the
    // shared_ptr for the core services.
    binder.Bind<kernel::IBackButtonService>()
        .ToValue(static_cast<kernel::IBackButtonService*>(backKey))
        .CrossContext();
}

// Runs before the journal member and the base class are destroyed, so a Recorder that still gets
// an event during the teardown finds null and writes nothing.
ModalFixture::~ModalFixture() { Recorder::journal = nullptr; }

// The mask type is set before the handle is added, since the manager settles the mask while it
// adds the first modal.
ModalFixture::Handle ModalFixture::PathHandle(const std::string& path, const std::string& data,
                                              kernel::IModalMaskType mask) {
    auto handle = std::make_shared<AppModalHandle<std::string>>(path, data);
    handle->SetMaskType(mask);
    return handle;
}

// The manager may open the handle inside Add, so the panel's first lines can already be in the
// journal on return; a queued handle comes back without a view.
ModalFixture::Handle ModalFixture::Show(const std::string& path, bool isOverriding,
                                        bool isStacking) {
    Handle handle = PathHandle(path);
    manager->Add(handle, isOverriding, isStacking);
    return handle;
}

// Swapping empties the journal in place, so Recorder::journal keeps pointing at the same vector.
Journal ModalFixture::Take() {
    Journal taken;
    taken.swap(journal);
    return taken;
}

}  // namespace presentation::test
