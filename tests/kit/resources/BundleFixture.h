#pragma once
// Folder bundles in the streaming assets for the resource tests: "common" (a star template and a
// note), "dress" on "common" (a dress template and the scene "Stage"), the resources folder's
// own star, and a configuration naming them. The resource log is on and captured.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kit/resources/AssetBundleLoadRequest.h"
#include "kit/resources/LoadRequest.h"
#include "kit/resources/LocationHolder.h"
#include "kit/resources/ResourceDebug.h"
#include "kit/resources/ResourceLoadRequest.h"
#include "kit/resources/ResourceManager.h"

namespace kit::test {

inline constexpr const char* kBundleRoot = "StreamingAssets/_resources/google/assetbundle/";

inline constexpr const char* kBundleConfig = R"({"LocationDatas": [
    {"Id": "streaming", "Location": 0, "AssetBundleDatas": [
        {"Id": "dress", "Dependencies": ["common"],
         "ResourceDatas": [{"Path": "Outfits/Dress", "Type": "eng::ObjectTemplate"}],
         "SceneDatas": [{"SceneName": "Stage"}]},
        {"Id": "common",
         "ResourceDatas": [{"Path": "UI/Star", "Type": "eng::ObjectTemplate"},
                           {"Path": "Texts/note", "Type": "eng::TextAsset"},
                           {"Path": "Other/note", "Type": "eng::TextAsset"}]}]}]})";

class BundleFixture : public ::testing::Test {
protected:
    BundleFixture() {
        ResourceManager::Reset();
        ResourceDebug::SetForcedOn(true);
        const std::string root = kBundleRoot;
        content.Write(root + "common/bundle.json", R"({"name": "common"})");
        content.Write(root + "common/UI/Star.tmpl.json", R"({"name": "BundleStar"})");
        content.Write(root + "common/Texts/note.txt", "from common");
        content.Write(root + "dress/bundle.json",
                      R"({"name": "dress", "dependencies": ["common"]})");
        content.Write(root + "dress/Dress.tmpl.json", R"({"name": "Dress"})");
        content.Write(root + "dress/Stage.scene.json", R"({"objects": [{"name": "StageRoot"}]})");
        content.Write("Resources/UI/Star.tmpl.json", R"({"name": "ResourcesStar"})");
        content.Write("Resources/UI/Label.txt", "from the resources");
        engine.emplace(content.Path());
        ResourceManager::SetPlatformDirectory("google");
    }
    ~BundleFixture() override {
        ResourceManager::Reset();
        ResourceDebug::SetForcedOn(false);
    }

    void Configure(const char* config = kBundleConfig) {
        ASSERT_TRUE(ResourceManager::Init(config));
    }
    // Steps the request once per frame until it has finished.
    template <class R>
    void Finish(const std::shared_ptr<R>& request) {
        ASSERT_NE(request, nullptr);
        const std::shared_ptr<LoadRequest> driven = request;
        ASSERT_TRUE(engine->RunUntil([&] { return !driven->Step(); }, 100));
    }
    // The streaming location and, when given, the bundle loaded.
    void LoadBundle(const std::string& id) {
        Finish(ResourceManager::LoadLocationAsync("streaming"));
        Finish(ResourceManager::LoadAssetBundleAsync(id));
    }

    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    std::optional<eng::test::TestEngine> engine;
};

}  // namespace kit::test
