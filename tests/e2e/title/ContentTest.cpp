#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/test/AuthoredContent.h"
#include "engine/test/ContentCheck.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/test/TextBackdrop.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/test/LocalisedTexts.h"

namespace {

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem + "\n";
    return text;
}

// The text check on a small content: a raw key, a key that a view shows without its row, one
// with an empty cell, and the keys it is right about.
TEST(Content, TheTextCheckFindsRawKeysAndKeysWithoutTheirTexts) {
    eng::test::TestContent content;
    content.Write("build.json", R"({"scenes": []})");
    content.Write("Resources/GameLocalization.csv",
                  "KEY,language_en,language_fr\n"
                  "txt_ok,OK,OK\n"
                  "txt_half,Half,\n");
    content.Write("Resources/Panel.tmpl.json", R"({"name": "Panel", "children": [
        {"name": "Raw", "components": [{"type": "eng::Text", "fields": {"text": "txt_ok"}}]},
        {"name": "Shown", "components": [{"type": "eng::Text", "fields": {"text": "txt_ok"}},
                                         {"type": "kit::GameUILocalizeView"}]},
        {"name": "Half", "components": [{"type": "eng::Text"},
            {"type": "kit::GameUILocalizeView", "fields": {"key": "txt_half"}}]},
        {"name": "Gone", "components": [{"type": "eng::Text"},
            {"type": "kit::GameUILocalizeView", "fields": {"key": "txt_gone"}}]},
        {"name": "Plain", "components": [{"type": "eng::Text", "fields": {"text": "Skip"}}]}]})");
    eng::test::TestEngine engine(content.Path());
    kit::QuibLocalization::Clear();
    std::vector<std::string> problems;
    std::set<std::string> keys = {"txt_ok"};
    eng::test::ForEachAuthoredFile(
        [&](const std::string& file, const std::vector<eng::SceneObject*>& roots) {
            kit::test::CheckLocalisedTexts(file, roots, keys, problems);
        });
    kit::test::CheckKeyRows(keys, problems);
    kit::QuibLocalization::Clear();
    EXPECT_EQ(keys, (std::set<std::string>{"txt_gone", "txt_half", "txt_ok"}));
    EXPECT_EQ(Joined(problems),
              "Resources/Panel.tmpl.json: Panel/Raw: shows the raw key 'txt_ok' (nothing "
              "localises it)\n"
              "Resources/GameLocalization.csv: no row for the key 'txt_gone'\n"
              "Resources/GameLocalization.csv: the key 'txt_half' has no text in language_fr\n");
}

// The shipped content: every scene, resource and bundle loads without a single error, with the
// types of every library known.
TEST(Content, ShippedContentLoadsCleanly) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    const std::vector<std::string> problems = eng::test::CheckContent();
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Every label of the shipped content can be read: it stands out from the image behind it, it
// shows text rather than a key, and every key that content or code uses has its text in every
// language.
TEST(Content, ShippedTextsCanBeRead) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    std::vector<std::string> problems;
    std::set<std::string> keys = kit::test::KeysInSources(GLIMMER_SOURCE_DIR "/src");
    eng::test::ForEachAuthoredFile(
        [&](const std::string& file, const std::vector<eng::SceneObject*>& roots) {
            eng::test::CheckTextContrast(file, roots, problems);
            kit::test::CheckLocalisedTexts(file, roots, keys, problems);
        });
    kit::test::CheckKeyRows(keys, problems);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

}  // namespace
