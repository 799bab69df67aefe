// The include rule holds for the source tree, and the check finds each kind of break in a small
// tree made to break it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layering/FolderCycles.h"
#include "layering/IncludeLayers.h"
#include "layering/LayerTable.h"

namespace {

struct Checked {
    std::vector<std::string> violations;
    std::vector<std::string> cycles;
};

// Both checks work on one list of includes, and their results keep the order they were found in,
// so a test can compare whole vectors of text.
Checked Check(const std::string& root, const layering::LayerTable& table) {
    const auto includes = layering::ReadIncludes(root);
    Checked checked;
    for (const auto& v : layering::FindViolations(includes, table))
        checked.violations.push_back(layering::Describe(v));
    for (const auto& c : layering::FindFolderCycles(includes, table))
        checked.cycles.push_back(layering::Describe(c));
    return checked;
}

layering::LayerTable SourceTable() {
    const auto table = layering::LayerTable::Read(GLIMMER_SOURCE_DIR "/src/layers.txt");
    // An EXPECT, since ASSERT cannot stand in a function that returns a value. After a failure the
    // caller gets an empty table, in which no path has a layer.
    EXPECT_TRUE(table) << "src/layers.txt does not read as a table";
    return table.value_or(layering::LayerTable{});
}

TEST(Layering, NoSourceFileBreaksTheIncludeRule) {
    const Checked checked = Check(GLIMMER_SOURCE_DIR "/src", SourceTable());
    // ADD_FAILURE does not end the test, so one run lists every break and every cycle.
    for (const auto& v : checked.violations) ADD_FAILURE() << v;
    for (const auto& c : checked.cycles) ADD_FAILURE() << c;
}

TEST(Layering, EachBreakOfATreeIsReported) {
    const std::string root = GLIMMER_SOURCE_DIR "/tests/layering/fixture";
    const auto table = layering::LayerTable::Read(root + "/layers.txt");
    // Stops here on an empty optional, as *table below would be undefined.
    ASSERT_TRUE(table);
    const Checked checked = Check(root, *table);
    // Files come in path order and lines in file order. The comparison is of the whole list, so a
    // report too many fails as well as one too few. In game/, GameStep gives core 0 and contest 1:
    // Rules.h including Contest.h goes up and is listed, while Contest.h including Rules.h goes
    // down and is not.
    const std::vector<std::string> violations = {
        R"(foundation/Logger.h:2: "kernel/Boot.h": includes a layer its own may not stand on)",
        R"(foundation/Logger.h:7: "extras/Helper.h": includes a folder that is no layer)",
        R"(foundation/Logger.h:8: "kernel/Service.h": includes a layer its own may not stand on)",
        R"(game/core/Rules.h:2: "game/contest/Contest.h": includes a folder above its own)",
        R"(game/styling/Look.h:4: "kit/main/QuibMainController.h": includes the kit's main )"
        R"(controller (ask kit::QuibMainHolder))",
        R"(kernel/Boot.h:2: "contexts/Root.h": includes a layer its own may not stand on)",
        R"(kernel/Config.h:2: "nlohmann/json.hpp": includes json.hpp in a header outside meta)",
        R"(kernel/Settings.h:2: "engine/EngineJson.h": includes json.hpp (through a JSON header) )"
        R"(in a header outside meta)",
        R"(kernel/Settings.h:3: "meta/Json.h": includes json.hpp (through a JSON header) in a )"
        R"(header outside meta)",
        R"(online/Sync.h:2: "kit/Button.h": includes a layer its own may not stand on)",
    };
    EXPECT_EQ(checked.violations, violations);
    // Ordered by the folder that holds the cycle: game, game/contest, kernel. Each path starts at
    // the group's first folder by name. The one between flow and moves shows only here, since both
    // files lie in game/contest and so have the same step in the include rule.
    const std::vector<std::string> cycles = {
        "folders in a cycle: game/contest/ -> game/core/ -> game/contest/; "
        R"(game/contest/Contest.h:2 includes "game/core/Rules.h"; )"
        R"(game/core/Rules.h:2 includes "game/contest/Contest.h")",
        "folders in a cycle: game/contest/flow/ -> game/contest/moves/ -> game/contest/flow/; "
        R"(game/contest/flow/Show.cpp:3 includes "game/contest/moves/Step.h"; )"
        R"(game/contest/moves/Step.h:2 includes "game/contest/flow/Show.h")",
        "folders in a cycle: kernel/app/ -> kernel/services/ -> kernel/app/; "
        R"(kernel/app/App.h:3 includes "kernel/services/Resolver.h"; )"
        R"(kernel/services/Resolver.cpp:1 includes "kernel/app/App.h")",
    };
    EXPECT_EQ(checked.cycles, cycles);
}

TEST(Layering, TheTableLetsALayerStandOnlyWhereItSays) {
    struct Case {
        const char* from;
        const char* to;
        bool allowed;
    };
    // A row is not followed further: online may include publishing and publishing may include kit,
    // yet online may not include kit, because its own row does not name it. These pairs mirror
    // src/layers.txt, so a changed row there may need a changed case here.
    const Case cases[] = {
        {"engine", "meta", true},
        {"platform", "engine", true},
        {"foundation", "platform", true},
        {"kernel", "foundation", true},
        {"data", "kernel", true},
        {"presentation", "data", true},
        {"kit", "presentation", true},
        {"economy", "presentation", true},
        {"publishing", "kit", true},
        {"publishing", "economy", true},
        {"online", "publishing", true},
        {"online", "economy", true},
        {"game", "kit", true},
        {"game", "publishing", true},
        {"devtools", "game", true},
        {"devtools", "online", true},
        {"contexts", "devtools", true},
        {"app", "contexts", true},
        {"economy", "kit", false},
        {"online", "kit", false},
        {"online", "game", false},
        {"game", "online", false},
        {"meta", "engine", false},
        {"kernel", "data", false},
        {"kit", "economy", false},
        {"devtools", "contexts", false},
        {"contexts", "app", false},
    };
    const layering::LayerTable table = SourceTable();
    for (const Case& c : cases)
        EXPECT_EQ(table.Allows(c.from, c.to), c.allowed) << c.from << " -> " << c.to;
    EXPECT_FALSE(table.IsLayer("tools"));
}

TEST(Layering, APathFallsInItsLayerAndSubFolder) {
    struct Case {
        const char* path;
        const char* layer;
        const char* folder;
    };
    // The folder is the text between the first and second slash, so game/core/rules/Rules.h gives
    // core and not core/rules. One slash gives the layer's own files. tools/X.h has a folder
    // without a row, and Loose.h has no slash, so both give an empty layer.
    const Case cases[] = {
        {"game/core/rules/Rules.h", "game", "core"},
        {"kernel/RegisterKernel.h", "kernel", ""},
        {"contexts/GameContext.h", "contexts", ""},
        {"tools/X.h", "", ""},
        {"Loose.h", "", ""},
    };
    const layering::LayerTable table = SourceTable();
    for (const Case& c : cases) {
        const layering::Place place = layering::PlaceOf(c.path, table);
        EXPECT_EQ(place.layer, c.layer) << c.path;
        EXPECT_EQ(place.folder, c.folder) << c.path;
    }
}

TEST(Layering, ATableOutOfOrderOrWithoutRowsDoesNotRead) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir =
        std::filesystem::temp_directory_path() / ("glimmer-layering-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // The ofstream is a temporary that closes at the end of its statement, so the text is on file
    // before Read opens it. Each call overwrites the text of the one before.
    const auto write = [&dir](const char* text) {
        const auto file = dir / "layers.txt";
        std::ofstream(file) << text;
        return layering::LayerTable::Read(file);
    };
    EXPECT_TRUE(write("# bottom first\nmeta:\nengine: meta\n"));
    // Here engine names meta before meta has a row.
    EXPECT_FALSE(write("engine: meta\nmeta:\n"));
    EXPECT_FALSE(write("meta:\nmeta:\n"));
    // A line without a colon is no row.
    EXPECT_FALSE(write("meta\n"));
    EXPECT_FALSE(layering::LayerTable::Read(dir / "missing.txt"));
    // The checks above are EXPECTs, so the folder is removed even when one of them fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
