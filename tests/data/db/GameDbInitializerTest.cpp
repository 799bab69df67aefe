/*
 * Runs the database module in a module container once per config document and checks how the
 * debugQueries value is read. The document is written before the engine starts, container.Init
 * opens the database, and a save then shows by its console output whether query logging is on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "data/db/GameDbFixture.h"
#include "data/db/GameDbInitializer.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/ModuleContainer.h"
#include "kernel/services/ServiceResolver.h"

namespace {

TEST(GameDbInitializer, OpensTheDatabaseWithTheSwitchesOfItsDocument) {
    struct Case {
        const char* document;
        bool debugQueries;
        bool warns;
    };
    // The text "true" and the number 1 count as true; a missing value is quietly false, while
    // "maybe" is false with a warning.
    const Case cases[] = {
        {R"({})", false, false},
        {R"({"debugQueries": true})", true, false},
        {R"({"debugQueries": "true"})", true, false},
        {R"({"debugQueries": 1})", true, false},
        {R"({"debugQueries": "maybe"})", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        dbtest::DbFixture files;
        std::filesystem::create_directories(files.content / "Resources/Framework/Config");
        std::ofstream(files.content / "Resources/Framework/Config/database.json") << c.document;
        // Reset before and after each case, so that static state does not carry over into the next
        // one.
        kernel::GameApplication::ResetStatics();
        // Declared outside the inner block, so it still records what is logged while the engine is
        // torn down.
        eng::test::ConsoleCapture console;
        {
            eng::test::TestEngine engine(files.content, files.persistent);
            eng::SceneObject* root = eng::SceneObject::Create("kernel");
            auto* host = root->AddComponent<kernel::TaskFactory>();
            auto* module =
                eng::SceneObject::Create("db", root)->AddComponent<data::GameDbInitializer>();
            kernel::ServiceResolver resolver(*host, 0);
            kernel::ModuleContainer container(*host, resolver, *root);
            container.Init(0, 0);
            ASSERT_NE(module->GameDB(), nullptr);
            EXPECT_TRUE(std::filesystem::exists(files.Local()));
            // Besides checking the save, this runs a statement that query logging can report.
            EXPECT_TRUE(module->GameDB()->SaveSyncInfo("lastStateUpdate", "2026-12-26T08:00:00Z"));
            EXPECT_EQ(console.Contains("GameDB Activated query"), c.debugQueries);
            EXPECT_EQ(console.Contains("is no boolean"), c.warns);
        }
        EXPECT_TRUE(console.Contains("GameDB.Terminate()"));  // the module closes it when it goes
        kernel::GameApplication::ResetStatics();
    }
}

}  // namespace
