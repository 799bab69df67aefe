/*
 * Takes the build list's scenes, then the resource templates, then each bundle's templates and
 * scenes, and brings them all to Look as object descriptions. Look has ObjectBuilder build the
 * objects, lays out their roots and only then calls the caller's function, so rects are settled
 * when it sees them. The layout follows the current screen's proportions.
 */
#include "engine/test/AuthoredContent.h"

#include <filesystem>

#include "engine/App.h"
#include "engine/AssetBundle.h"
#include "engine/ObjectBuilder.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Screen.h"
#include "engine/test/ContentBundles.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace eng::test {

namespace {

// The height canvases are laid out at when they do not say; templates are shown under one.
constexpr float kReferenceHeight = 768;

void LayOut(const std::vector<SceneObject*>& roots) {
    const float height = static_cast<float>(Screen::Height());
    // The width keeps the screen's aspect at the reference height: 1024 by 512 pixels gives 1536
    // by 768. A screen without height gets width 0 instead of a division by zero.
    const Vector2 screen{height > 0 ? Screen::Width() * kReferenceHeight / height : 0,
                         kReferenceHeight};
    for (SceneObject* root : roots) {
        if (auto* canvas = root->GetComponent<Canvas>()) {
            // A root with both a canvas and a rect is laid out by its canvas.
            canvas->Layout();
        } else if (auto* rect = root->GetComponent<UiRect>()) {
            rect->LayoutAsRoot(screen);
        }
    }
}

void Look(const ObjectDescription& description, const AuthoredLook& look) {
    // The file name handed to `look` comes from the first scope.
    if (description.scopes.empty()) return;
    const std::string& file = description.scopes.front().file;
    (void)ObjectBuilder::Inspect(description, [&](const std::vector<SceneObject*>& roots) {
        LayOut(roots);
        look(file, roots);
    });
}

void LookAtScene(const std::filesystem::path& file, const std::shared_ptr<AssetBundle>& bundle,
                 const AuthoredLook& look) {
    ObjectDescription description;
    if (SceneLoader::ReadSceneFile(file, bundle, description).empty()) Look(description, look);
}

}  // namespace

void ForEachAuthoredFile(const AuthoredLook& look) {
    const auto scenes = App::ContentPath() / "Scenes";
    for (const auto& name : SceneLoader::Current().BuildList())
        LookAtScene(scenes / (name + ".scene.json"), nullptr, look);
    for (const auto& made : Resources::LoadAll<ObjectTemplate>("")) Look(made->Description(), look);
    // Each bundle is unloaded once this callback returns, so `look` must not hold on to its
    // assets.
    ForEachContentBundle([&](const std::shared_ptr<AssetBundle>& bundle) {
        for (const auto& name : bundle->AssetNames()) {
            if (const auto made = bundle->LoadAsset<ObjectTemplate>(name))
                Look(made->Description(), look);
        }
        for (const auto& name : bundle->SceneNames())
            LookAtScene(bundle->SceneFile(name), bundle, look);
    });
}

}  // namespace eng::test
