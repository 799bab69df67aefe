// The bundle asset manager as the kernel's asset service: placed by an object template on the
// kernel object it is the provider the kernel serves, with its catalogue fetched during start-up.
#include <gtest/gtest.h>

#include <thread>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/PackedBundle.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/test/TestContent.h"
#include "kernel/managers/EngineAssetManager.h"
#include "presentation/PresentationFixture.h"
#include "presentation/assets/AssetManager.h"
#include "support/StandInGameServer.h"

namespace presentation {
namespace {

using testsupport::Answer;

// Made before the kernel's engine, which reads this content.
struct AssetServer {
    // The content is made before the server and before the fixture's engine, and outlives both.
    eng::test::TestContent content;
    testsupport::StandInGameServer server;
};

// The order of the bases matters: AssetServer comes first, so its folder and port exist when the
// PresentationFixture constructor receives the path.
class AssetManagerServiceTest : public AssetServer, public test::PresentationFixture {
protected:
    // The kernel is held back with false, because the files and replies below have to be in place
    // before its start fetches the catalogue.
    AssetManagerServiceTest() : PresentationFixture(false, content.Path()) {
        // The port is known only at run time, so the template text is put together here; one
        // server plays both the asset and the bundle server.
        const std::string address =
            R"({"ip": "127.0.0.1", "port": )" + std::to_string(server.Port()) + "}";
        content.Write("Resources/Test/BundleAssets.tmpl.json",
                      R"({"name": "BundleAssets", "components": [{"type":
            "presentation::AssetManager", "fields": {"assetServerAddress": )" +
                          address + R"(, "bundleServerAddress": )" + address +
                          R"(, "memoryCachedBundles": 2}}]})");
        // The same asset path has a different text in the packed resources and in the bundle, so
        // the loaded text tells which source was used.
        content.Write("Resources/Texts/title.txt", "packed title");
        content.Write("bundles/ui/bundle.json", R"({"name": "ui"})");
        content.Write("bundles/ui/Texts/title.txt", "bundle title");
        server.Script("GET", "/ui.engine3d",
                      Answer(200, *eng::PackedBundle::Pack(content.Path() / "bundles/ui")));
        server.Script(
            "GET", "/api/assetcatalogs",
            Answer(200,
                   R"([{"assetbundle_set": [{"path": "ui", "asset_set": [{"path": "Texts/title",
                   "name": "title"}]}]}])"));
    }
};

TEST_F(AssetManagerServiceTest, OnTheKernelTemplateItIsTheServedAssetManagerWithItsCatalogue) {
    // The callback runs before GameApplication is added to the root, so the manager is already
    // there when the kernel starts.
    StartKernel([](eng::SceneObject& root) {
        eng::Instantiate(*eng::Resources::Load<eng::ObjectTemplate>("Test/BundleAssets"), &root);
    });
    auto* manager = dynamic_cast<AssetManager*>(kernel->AssetManager().Get());
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->memoryCachedBundles, 2);
    EXPECT_TRUE(manager->CatalogReady()) << "a blocking start waits for the catalogue";
    EXPECT_EQ(manager->GetBundleName("Texts/title"), "ui");

    auto task = kernel->AssetManager()->LoadResource("Texts/title");
    task->Start(kernel::kNoTimeout);
    ASSERT_TRUE(engine.RunUntil(
        [&] {
            // Frames run in virtual time while the server answers over a real socket, so each
            // check sleeps a millisecond to let the reply arrive before the limit of 5000 is used
            // up.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return task->State() == kernel::TaskState::Done;
        },
        5000));
    const auto text = std::dynamic_pointer_cast<eng::TextAsset>(task->Result());
    ASSERT_TRUE(text);
    EXPECT_EQ(text->Text(), "bundle title");
}

TEST_F(AssetManagerServiceTest, WithoutOneTheKernelServesThePackedResourcesOnly) {
    // The template file exists here too, but nothing instantiates it, so the kernel uses its own
    // EngineAssetManager and the server hears nothing.
    StartKernel();
    EXPECT_NE(dynamic_cast<kernel::EngineAssetManager*>(kernel->AssetManager().Get()), nullptr);
    EXPECT_EQ(server.RequestCount(), 0);
}

}  // namespace
}  // namespace presentation
