/*
 * Queues scene loads and unloads and carries them out, in order of request, when the engine runs
 * the SceneLoads phase. The request methods only check the name or index and append a
 * SceneOperation; RunPhase then hands the head of the queue to Advance, which parses the file in
 * Prepare and builds the objects in Activate. An operation that must wait stays at the head and
 * holds back those behind it. A failure while running goes through Fail, which completes the
 * operation so the queue moves on.
 */
#include "engine/SceneLoader.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/AssetBundle.h"
#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/ContentFiles.h"
#include "engine/DescriptionReader.h"
#include "engine/Engine.h"
#include "engine/ObjectBuilder.h"
#include "engine/QuickSceneReader.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "meta/Json.h"

namespace eng {

namespace {
constexpr std::string_view kSceneEnding = ".scene.json";
}

SceneOperation::SceneOperation() = default;
SceneOperation::~SceneOperation() = default;

SceneLoader::SceneLoader(Engine& engine) {
    engine.AddPhaseHandler(FramePhase::SceneLoads, [this] { RunPhase(); });
}

SceneLoader& SceneLoader::Current() { return Engine::Current().Subsystem<SceneLoader>(); }

const std::vector<std::string>& SceneLoader::BuildList() {
    if (buildList_) return *buildList_;
    // Filled in before reading, so a failure is remembered as an empty list and is neither retried
    // nor logged again; the content path must be set before the first call.
    buildList_.emplace();
    if (App::ContentPath().empty()) return *buildList_;
    const auto file = App::ContentPath() / "build.json";
    const auto text = ContentFiles::ReadText(file);
    if (!text) {
        Console::LogWarning("no build list: build.json cannot be read");
        return *buildList_;
    }
    meta::Json json;
    std::string error;
    if (!ContentFiles::ParseJson(*text, "build.json", json, &error)) {
        Console::LogError(error);
        return *buildList_;
    }
    // Exactly one key is accepted: {"scenes": ["A"], "x": 1} has size 2 and is refused like a
    // missing list.
    const auto scenes = json.is_object() && json.size() == 1 ? json.find("scenes") : json.end();
    std::vector<std::string> names;
    meta::ReadContext context;
    if (scenes == json.end() || !meta::FromJson(*scenes, names, context)) {
        Console::LogError("build.json: expected {\"scenes\": [\"<scene name>\", ...]}");
        return *buildList_;
    }
    for (const auto& name : names) {
        // One bad name discards the whole list; skipping it alone would shift the build index of
        // each later scene.
        if (name.empty() || name.find('/') != std::string::npos || !ContentFiles::CleanPath(name)) {
            Console::LogError("build.json: scene name refused: '" + name + "'");
            buildList_->clear();
            return *buildList_;
        }
    }
    *buildList_ = std::move(names);
    return *buildList_;
}

// The first match wins: in ["A", "B", "A"] the name A gives 0, and the third entry is reached only
// by index.
int SceneLoader::BuildIndexOf(std::string_view name) {
    const auto& list = BuildList();
    const auto it = std::find(list.begin(), list.end(), name);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::shared_ptr<SceneOperation> SceneLoader::Load(std::string_view name, LoadSceneMode mode,
                                                  bool async) {
    if (const int index = BuildIndexOf(name); index >= 0) return Load(index, mode, async);
    std::filesystem::path file;
    if (auto bundle = BundleWith(name, file))
        return Enqueue(std::string(name), -1, std::move(file), std::move(bundle), mode, async);
    Console::LogError("Scene '" + std::string(name) +
                      "' couldn't be loaded because it is not in the build list and no loaded "
                      "asset bundle has it");
    return nullptr;
}

bool SceneLoader::Knows(std::string_view name) {
    std::filesystem::path file;
    return BuildIndexOf(name) >= 0 || BundleWith(name, file);
}

// Returns the first loaded bundle that has the scene. The out path is overwritten on each try, so
// it means something only when the result is not null.
std::shared_ptr<AssetBundle> SceneLoader::BundleWith(std::string_view name,
                                                     std::filesystem::path& file) {
    if (name.find('/') != std::string_view::npos || !ContentFiles::CleanPath(name)) return nullptr;
    for (const auto& bundle : AssetBundle::AllLoaded()) {
        file = bundle->SceneFile(name);
        if (!file.empty()) return bundle;
    }
    return nullptr;
}

std::shared_ptr<SceneOperation> SceneLoader::Load(int buildIndex, LoadSceneMode mode, bool async) {
    const auto& list = BuildList();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) {
        Console::LogError("Scene with build index " + std::to_string(buildIndex) +
                          " couldn't be loaded: the build list has " + std::to_string(list.size()) +
                          " scenes");
        return nullptr;
    }
    const std::string& name = list[buildIndex];
    return Enqueue(name, buildIndex,
                   App::ContentPath() / "Scenes" / (name + std::string(kSceneEnding)), nullptr,
                   mode, async);
}

// Nothing is read yet: a missing or broken file shows up only when the operation reaches the head
// of the queue. The operation holds the bundle by shared_ptr, so the bundle object lives until the
// load has used it.
std::shared_ptr<SceneOperation> SceneLoader::Enqueue(std::string name, int buildIndex,
                                                     std::filesystem::path file,
                                                     std::shared_ptr<AssetBundle> bundle,
                                                     LoadSceneMode mode, bool async) {
    auto operation = std::make_shared<SceneOperation>();
    operation->sceneName_ = std::move(name);
    operation->buildIndex_ = buildIndex;
    operation->file_ = std::move(file);
    operation->bundle_ = std::move(bundle);
    operation->mode_ = mode;
    operation->async_ = async;
    queue_.push_back(operation);
    return operation;
}

std::shared_ptr<SceneOperation> SceneLoader::Unload(std::string_view name) {
    // An early answer for the caller, checked again in RunUnload because queued operations can
    // change the loaded scenes. With A and B loaded, requests to unload both pass here, and the
    // second fails there once A is gone.
    const auto loaded = World::Current().LoadedScenes();
    const bool found =
        std::any_of(loaded.begin(), loaded.end(), [&](Scene* s) { return s->Name() == name; });
    if (!found) {
        Console::LogError("Scene '" + std::string(name) + "' cannot be unloaded: it is not loaded");
        return nullptr;
    }
    if (loaded.size() == 1) {
        Console::LogWarning("Scene '" + std::string(name) +
                            "' is the last loaded scene and cannot be unloaded");
        return nullptr;
    }
    auto operation = std::make_shared<SceneOperation>();
    operation->unload_ = true;
    operation->async_ = true;
    operation->sceneName_ = std::string(name);
    queue_.push_back(operation);
    return operation;
}

void SceneLoader::RunPhase() {
    // Operations requested while this phase runs (from the hooks of a new scene) wait a frame.
    for (size_t budget = queue_.size(); budget > 0 && !queue_.empty(); --budget) {
        const auto operation = queue_.front();
        if (!Advance(*operation)) break;
        queue_.pop_front();
    }
}

// A synchronous load is read and activated in one call. An async one read in frame 100 returns
// false, and is activated in frame 101 at the earliest, or later while allowActivation_ is off.
bool SceneLoader::Advance(SceneOperation& operation) {
    if (operation.unload_) {
        RunUnload(operation);
        return true;
    }
    // Tested before the stage, so a load given up while waiting is never built, yet still
    // completes for whoever waits on it.
    if (operation.abandoned_) {
        operation.description_.reset();
        operation.Complete();
        return true;
    }
    if (operation.stage_ == SceneOperation::Stage::Requested) {
        Prepare(operation);
        // Done at this point means that reading failed and Fail has already ended the operation.
        if (operation.IsDone()) return true;
        operation.stage_ = SceneOperation::Stage::Ready;
        operation.readyFrame_ = Time::FrameCount();
        operation.SetProgress(0.9f);
        if (operation.async_) return false;
    }
    if (!operation.allowActivation_) return false;
    if (operation.async_ && operation.readyFrame_ == Time::FrameCount()) return false;
    Activate(operation);
    return true;
}

std::vector<std::string> SceneLoader::ReadSceneFile(const std::filesystem::path& file,
                                                    const std::shared_ptr<AssetBundle>& bundle,
                                                    ObjectDescription& description) {
    const std::string display = ContentFiles::DisplayName(file);
    try {
        const auto text = ContentFiles::ReadText(file);
        if (!text) return {display + ": cannot be read"};
        // The quick reader is tried first; when it declines, the general parser reads the same
        // text again and supplies the error messages.
        if (QuickSceneReader::Read(*text, display, bundle, description)) return {};
        std::string error;
        auto document = ContentFiles::ParseDocument(*text, display, &error);
        if (!document) return {error};
        DescriptionReader reader(description, display, bundle);
        reader.ReadScene(std::move(document));
        return reader.Errors();
    } catch (const std::exception& e) {
        // A load that cannot be read fails once; it must not stay at the head of the queue.
        return {display + ": " + e.what()};
    }
}

void SceneLoader::Prepare(SceneOperation& operation) {
    operation.description_ = std::make_unique<ObjectDescription>();
    const auto errors = ReadSceneFile(operation.file_, operation.bundle_, *operation.description_);
    if (!errors.empty()) Fail(operation, errors);
}

// Builds first and removes the old scenes afterwards, so a failed build can be undone with them
// still loaded. The new scene is active during Build, which is given no scene of its own. Both
// ways out must close the load batch.
void SceneLoader::Activate(SceneOperation& operation) {
    World& world = World::Current();
    Scene* previous = world.ActiveScene();
    Scene* scene = world.AddScene(operation.sceneName_, operation.buildIndex_);
    const bool single = operation.mode_ == LoadSceneMode::Single;
    world.BeginLoadBatch();
    world.SetActiveScene(scene);
    auto result = ObjectBuilder::Build(*operation.description_, nullptr, StayOption::Local, true);
    if (!result.errors.empty()) {
        world.SetActiveScene(previous);
        world.UnloadScene(scene);
        world.EndLoadBatch();
        return Fail(operation, result.errors);
    }
    if (single) {
        // The old scenes go before the new one wakes: their OnDestroyed runs first.
        for (Scene* old : world.LoadedScenes()) {
            if (old != scene) world.UnloadScene(old);
        }
        // Destruction is carried out inside the batch, since EndLoadBatch is what lets the new
        // objects wake.
        world.DestroyPending();
        // Set again because hooks run by the destruction can change the active scene.
        world.SetActiveScene(scene);
    } else {
        world.SetActiveScene(previous);
    }
    world.EndLoadBatch();
    operation.description_.reset();
    if (single) {
        const int index = operation.buildIndex_;
        // Sent after the batch ends, so survivors hear of the load once the new scene is awake; a
        // bundle scene passes -1.
        world.Broadcast([index](Behaviour& b) {
            if (b.Owner()->SurvivesLoads()) b.OnLevelLoaded(index);
        });
    }
    operation.Complete();
}

void SceneLoader::RunUnload(SceneOperation& operation) {
    World& world = World::Current();
    const auto loaded = world.LoadedScenes();
    const auto it = std::find_if(loaded.begin(), loaded.end(),
                                 [&](Scene* s) { return s->Name() == operation.sceneName_; });
    if (it == loaded.end())
        return Fail(operation,
                    {"Scene '" + operation.sceneName_ + "' cannot be unloaded: it is not loaded"});
    if (loaded.size() == 1) {
        return Fail(operation, {"Scene '" + operation.sceneName_ +
                                "' is the last loaded scene and cannot be unloaded"});
    }
    world.UnloadScene(*it);
    world.DestroyPending();
    operation.Complete();
}

void SceneLoader::Fail(SceneOperation& operation, const std::vector<std::string>& errors) {
    for (const auto& e : errors) Console::LogError(e);
    // Needs at least one error, which the callers check; front() on an empty list is undefined.
    operation.error_ = errors.front();
    operation.description_.reset();
    operation.Complete();
}

}  // namespace eng
