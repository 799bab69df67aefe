/*
 * Builds the world that the scene tests run in: a content folder written once per process, the
 * test component types, and a kernel started over an empty boot scene. The constructor registers
 * the types before it loads anything, then starts the kernel with the extra services and, on
 * request, the full scene manager. Only after that does it open up the log.
 */
#include "SceneFixture.h"

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/test/TestContent.h"
#include "foundation/log/CoreLogger.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace presentation::test {

namespace {
// Entry and Exit are children of the controller's object, and with them the controller counts one
// scene entry and one exit. Both stay open until a test calls Finish on them.
constexpr const char* kControlledScene = R"({"objects": [
  {"name": "Controller",
   "components": [{"type": "presentation::SceneController", "fields": {"sceneName": "SceneA"}}],
   "children": [
     {"name": "Entry", "components": [{"type": "test::TestEntry"}]},
     {"name": "Exit", "components": [{"type": "test::TestExit"}]}]}]})";

// "Nobody" and "UnknownTag" match no object here, so every run also covers names and tags without
// a hit. The two steps take 3 + 5 = 8 frames, a sum the loader's timing test relies on. The
// removal refers to its object by id, not by name.
constexpr const char* kLoadingScene = R"({"objects": [
  {"name": "HideMe"},
  {"name": "Tagged", "tag": "Hidden"},
  {"id": "removed", "name": "Removed"},
  {"name": "Loader",
   "components": [{"type": "presentation::SceneLoader", "fields": {
     "realScene": "Extra", "deactivateByName": ["HideMe", "Nobody"],
     "deactivateByTag": ["Hidden", "UnknownTag"], "removals": [{"ref": "removed"}]}}],
   "children": [
     {"name": "StepOne", "components": [{"type": "test::TestLoadAction", "fields": {"frames": 3}}]},
     {"name": "StepTwo", "components": [{"type": "test::TestLoadAction", "fields": {"frames": 5}}]}]}]})";
}  // namespace

// The scene files name these components by the strings given here, so this has to run before a
// scene that uses them is loaded.
void RegisterSceneTestTypes() {
    meta::Registry& registry = meta::Registry::Global();
    registry.Type<TestEntry>("test::TestEntry").Base<SceneEntry>().Implements<ISceneEntry>();
    registry.Type<TestExit>("test::TestExit").Base<SceneExit>().Implements<kernel::ISceneExit>();
    registry.Type<TestLoadAction>("test::TestLoadAction")
        .Base<eng::Behaviour>()
        .Implements<ISceneLoadAction>();
}

const std::filesystem::path& SceneContent() {
    static eng::test::TestContent content;
    // A static local is initialised once, so the files are written on the first call and later
    // calls just return the path. All tests in the process therefore share one folder and should
    // not change it.
    static const bool written = [] {
        content.Write("build.json",
                      R"({"scenes": ["Boot", "SceneA", "SceneB", "Plain", "Loading", "Extra"]})");
        content.Write("Scenes/Boot.scene.json", R"({"objects": []})");
        content.Write("Scenes/SceneA.scene.json", kControlledScene);
        content.Write(
            "Scenes/SceneB.scene.json",
            R"({"objects": [{"name": "Controller", "components": [{"type": "presentation::SceneController"}]}]})");
        content.Write("Scenes/Plain.scene.json", R"({"objects": [{"name": "Thing"}]})");
        content.Write("Scenes/Loading.scene.json", kLoadingScene);
        content.Write("Scenes/Extra.scene.json", R"({"objects": [{"name": "ExtraRoot"}]})");
        content.Write("Resources/Transitions/Fade.tmpl.json", R"({"name": "Fade",
          "components": [{"type": "presentation::SceneFadeOutIn", "fields": {
            "transitionOutMinimalDuration": 0.5, "transitionInMinimalDuration": 1,
            "fadeColor": [0.2, 0.4, 0.6, 1]}}]})");
        content.Write("Resources/Transitions/Crossfade.tmpl.json", R"({"name": "Crossfade",
          "components": [{"type": "presentation::SceneCrossfade", "fields": {
            "transitionOutMinimalDuration": 0.5, "transitionInMinimalDuration": 1}}]})");
        content.Write("Resources/Transitions/Wipe.mat.json",
                      R"({"shader": "Transitions/Wipe", "floats": {"_edge": 0.1}})");
        content.Write("Resources/Transitions/Shader.tmpl.json", R"({"name": "Shader",
          "components": [{"type": "presentation::ShaderSceneTransition", "fields": {
            "transitionOutMinimalDuration": 0.5, "transitionInMinimalDuration": 1,
            "material": {"asset": "Transitions/Wipe"}}}]})");
        content.Write("Resources/Kernel/SceneServices.tmpl.json", R"({"name": "SceneServices",
          "components": [{"type": "presentation::SceneManager", "fields": {
            "defaultSceneTransition": {"asset": "Transitions/Fade"},
            "sceneMapping": [{"First": "Next", "Second": "SceneB"}, {"First": "Later", "Second": "Plain"}]}}]})");
        return true;
    }();
    (void)written;
    return content.Path();
}

SceneFixture::SceneFixture(bool fullManager,
                           const std::function<void(eng::SceneObject&)>& addServices)
    : PresentationFixture(false, SceneContent()) {
    RegisterSceneTestTypes();
    eng::SceneManager::LoadScene("Boot");
    engine.RunFrames(1);
    StartKernel([&](eng::SceneObject& root) {
        // Extra services go on the root before the full manager does. An empty function is
        // skipped.
        if (addServices) addServices(root);
        // `manager` stays null in this case, so tests without the full manager must not use it.
        if (!fullManager) return;
        const auto services = eng::Resources::Load<eng::ObjectTemplate>("Kernel/SceneServices");
        eng::SceneObject* object = eng::Instantiate(*services, &root);
        manager = object->GetComponent<SceneManager>();
    });
    // After the kernel's start, which configures the logger.
    foundation::CoreLogger::SetEnabled(true);
    foundation::CoreLogger::SetThreshold(0);
    // These modules get a threshold of their own besides the general one, so that their lines
    // reach the capture too.
    for (const char* module : {"SceneManager", "EngineSceneManager", "Default"})
        foundation::CoreLogger::SetThreshold(std::string_view(module), 0);
}

void SceneFixture::Enter(const std::string& scene) {
    eng::SceneManager::LoadScene(scene);
    // The load takes effect in the first frame, and the new objects start in the second.
    engine.RunFrames(2);
    // A failed ASSERT leaves only this function; the calling test carries on.
    ASSERT_EQ(ActiveScene(), scene);
}

std::string SceneFixture::ActiveScene() {
    const eng::Scene* scene = eng::SceneManager::GetActiveScene();
    // Without an active scene the name is empty rather than a null access.
    return scene ? scene->Name() : std::string();
}

}  // namespace presentation::test
