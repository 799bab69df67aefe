// The include rule holds for the source tree, and the check finds each kind of break in a small
// tree made to break it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layering/IncludeLayers.h"

namespace {

std::vector<std::string> Described(const std::vector<layering::Violation>& violations) {
    std::vector<std::string> lines;
    for (const auto& v : violations) lines.push_back(layering::Describe(v));
    return lines;
}

TEST(Layering, NoSourceFileIncludesALayerAboveItsOwn) {
    const auto violations = layering::FindViolations(GLIMMER_SOURCE_DIR "/src");
    for (const auto& v : violations) ADD_FAILURE() << layering::Describe(v);
}

TEST(Layering, EachUpwardOrUnknownIncludeOfATreeIsReported) {
    const std::vector<std::string> expected = {
        R"(foundation/Logger.h:3: "extras/Helper.h": includes a folder that is no layer)",
        R"(foundation/Logger.h:4: "kernel/Service.h": includes a layer above its own)",
        R"(game/core/Rules.h:2: "game/contest/Contest.h": includes a layer above its own)",
        R"(kernel/Boot.h:2: "contexts/Root.h": includes a layer above its own)",
    };
    EXPECT_EQ(Described(layering::FindViolations(GLIMMER_SOURCE_DIR "/tests/layering/fixture")),
              expected);
}

TEST(Layering, LayersFollowTheOrderWithTheContextsJustBelowTheProgram) {
    struct Case {
        const char* what;
        const char* lower;
        const char* higher;
    };
    const Case cases[] = {
        {"meta below engine", "meta/Registry.h", "engine/Object.h"},
        {"engine below platform", "engine/net/Web.h", "platform/ioc/Signal.h"},
        {"platform below foundation", "platform/tween/Tween.h", "foundation/json/DataElement.h"},
        {"foundation below kernel", "foundation/log/CoreLogger.h", "kernel/app/GameApplication.h"},
        {"kernel below data", "kernel/RegisterKernel.h", "data/db/GameDB.h"},
        {"data below presentation", "data/RegisterData.h", "presentation/views/View.h"},
        {"presentation below kit", "presentation/X.h", "kit/role/Role.h"},
        {"kit below economy", "kit/X.h", "economy/X.h"},
        {"economy below publishing", "economy/X.h", "publishing/X.h"},
        {"publishing below online", "publishing/X.h", "online/X.h"},
        {"online below the game", "online/X.h", "game/core/X.h"},
        {"game core below contest", "game/core/X.h", "game/contest/X.h"},
        {"game core below styling", "game/core/X.h", "game/styling/X.h"},
        {"contest below what uses it", "game/contest/X.h", "game/intro/X.h"},
        {"game below devtools", "game/RegisterGame.h", "devtools/X.h"},
        {"devtools below the contexts", "devtools/X.h", "contexts/GameContext.h"},
        {"the contexts below the program", "contexts/GameContext.h", "app/Game.h"},
    };
    for (const Case& c : cases) {
        const auto lower = layering::LayerRank(c.lower);
        const auto higher = layering::LayerRank(c.higher);
        ASSERT_TRUE(lower && higher) << c.what;
        EXPECT_LT(*lower, *higher) << c.what;
    }
    EXPECT_EQ(layering::LayerRank("game/contest/X.h"), layering::LayerRank("game/styling/X.h"));
    EXPECT_EQ(layering::LayerRank("kernel/contexts.h"), layering::LayerRank("kernel/X.h"));
    EXPECT_FALSE(layering::LayerRank("tools/X.h"));
    EXPECT_FALSE(layering::LayerRank("Loose.h"));
}

}  // namespace
