#include <gtest/gtest.h>

#include "engine/test/ContentCheck.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"

namespace {

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& p : problems) text += p + "\n";
    return text;
}

TEST(Content, TheCheckFindsBrokenContent) {
    eng::test::TestContent content;
    content.Write("build.json", R"({"scenes": ["Start", "Gone"]})");
    content.Write("Scenes/Start.scene.json",
                  R"({"objects": [{"name": "A", "components": [{"type": "test::None"}]}]})");
    content.Write("Scenes/Stray.scene.json", R"({"objects": []})");
    content.Write("Resources/UI/Broken.tmpl.json",
                  R"({"name": "B", "children": [{"template": "UI/Gone"}]})");
    content.Write("StreamingAssets/b/bundle.json", R"({"name": "b"})");
    content.Write("StreamingAssets/b/Bad.asset.json", R"({"type": "test::None"})");
    content.Write("scripts/01-bad.json", R"({"events": [{"frame": 0, "type": "shake"}]})");
    eng::test::TestEngine engine(content.Path());
    const std::string problems = Joined(eng::test::CheckContent());
    for (const char* expected :
         {"Scenes/Stray.scene.json: not in the build list",
          "Scenes/Start.scene.json: A: unknown component type 'test::None'",
          "Scenes/Gone.scene.json: cannot be read",
          "Resources/UI/Broken.tmpl.json: B: no object template at 'UI/Gone'",
          "StreamingAssets/b/Bad.asset.json: 'test::None' is not a registered data asset type",
          "scripts/01-bad.json: input script: entry 0 has an unknown event \"shake\""}) {
        EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
    }
}

}  // namespace
