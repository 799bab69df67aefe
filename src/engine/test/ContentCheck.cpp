/*
 * Gathers problems from two sources into one list: those the checks add themselves, and what the
 * engine logs while content is loaded. CheckContent opens a console capture first, runs the scene,
 * resource, bundle and script checks under it, and last turns the captured entries into problems.
 * Logged problems therefore follow the direct ones.
 */
#include "engine/test/ContentCheck.h"

#include <set>
#include <system_error>

#include "engine/App.h"
#include "engine/AssetBundle.h"
#include "engine/InputScript.h"
#include "engine/ObjectBuilder.h"
#include "engine/ObjectDescription.h"
#include "engine/Resources.h"
#include "engine/SceneLoader.h"
#include "engine/gfx/Material.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/ContentBundles.h"

namespace eng::test {

namespace {

constexpr std::string_view kSceneEnding = ".scene.json";

void CheckScene(const std::filesystem::path& file, const std::shared_ptr<AssetBundle>& bundle,
                std::vector<std::string>& problems) {
    ObjectDescription description;
    auto errors = SceneLoader::ReadSceneFile(file, bundle, description);
    // Only a description that was read without errors is worth building, so a broken file reports
    // its read errors alone.
    if (errors.empty()) errors = ObjectBuilder::Check(description);
    problems.insert(problems.end(), errors.begin(), errors.end());
}

void CheckScenes(std::vector<std::string>& problems) {
    const auto& list = SceneLoader::Current().BuildList();
    const auto folder = App::ContentPath() / "Scenes";
    // The set sorts the names, so problems come in the same order whatever order the directory is
    // listed in.
    std::set<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(kSceneEnding)) continue;
        // Cuts the ending to get the form the build list uses: "Menu.scene.json" becomes "Menu".
        files.insert(name.substr(0, name.size() - kSceneEnding.size()));
    }
    for (const auto& name : files) {
        if (std::find(list.begin(), list.end(), name) == list.end()) {
            problems.push_back("Scenes/" + name + ".scene.json: not in the build list");
        }
    }
    // Goes by the list and not by the files found, so a listed scene is tried even when the folder
    // has no file for it.
    for (const auto& name : list)
        CheckScene(folder / (name + std::string(kSceneEnding)), nullptr, problems);
}

// A material that names a texture must have its picture: a slot left empty draws a flat colour
// where the author meant a picture.
void CheckMaterial(const Material& material, const std::string& where,
                   std::vector<std::string>& problems) {
    for (const auto& name : material.TextureNames()) {
        if (!material.GetTexture(name))
            problems.push_back(where + ".mat.json: the texture '" + name + "' has no picture");
    }
}

void CheckBundles(std::vector<std::string>& problems) {
    ForEachContentBundle([&](const std::shared_ptr<AssetBundle>& bundle) {
        for (const auto& name : bundle->AssetNames()) {
            // Every asset is loaded, not just materials, because loading is what makes the engine
            // log a fault in it; the cast then picks out materials for the closer check.
            if (const auto material = std::dynamic_pointer_cast<Material>(bundle->LoadAsset(name)))
                CheckMaterial(*material, "StreamingAssets/" + name, problems);
        }
        for (const auto& name : bundle->SceneNames())
            CheckScene(bundle->SceneFile(name), bundle, problems);
    });
}

// The session scripts the program plays, each read as it would be before its run.
void CheckScripts(std::vector<std::string>& problems) {
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(App::ContentPath() / "scripts", ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        const InputScript::Read read = InputScript::Load(it->path());
        if (!read.script) problems.push_back(read.error);
    }
}

}  // namespace

std::vector<std::string> CheckContent() {
    std::vector<std::string> problems;
    // Must exist before the first check, as entries logged earlier would not be collected.
    ConsoleCapture console;
    CheckScenes(problems);
    for (const auto& asset : Resources::LoadAll("")) {
        if (const auto material = std::dynamic_pointer_cast<Material>(asset))
            CheckMaterial(*material, "Resources/" + material->Path(), problems);
    }
    CheckBundles(problems);
    CheckScripts(problems);
    for (const auto& entry : console.Entries()) {
        // Plain log entries are just information; every other kind counts as a problem, so even a
        // warning makes the content fail.
        if (entry.kind != LogKind::Log) problems.push_back(entry.text);
    }
    return problems;
}

}  // namespace eng::test
