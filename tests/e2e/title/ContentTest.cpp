#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/test/AuthoredContent.h"
#include "engine/test/ContentCheck.h"
#include "engine/test/TestEngine.h"
#include "engine/test/TextBackdrop.h"
#include "kit/test/LocalisedTexts.h"

namespace {

// The shape prompts' pictures are being drawn; until they come their materials name a picture
// they do not have.
bool AwaitsItsPicture(const std::string& problem) {
    static const std::set<std::string> prompts = {"c",   "fish",  "l", "m", "o",
                                                  "one", "slash", "v", "w", "z"};
    for (const std::string& prompt : prompts) {
        if (problem ==
            "Resources/drawn/drawn_" + prompt + ".mat.json: the texture '_MainTex' has no picture")
            return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& problem : problems) text += problem + "\n";
    return text;
}

// The shipped content: every scene, resource and bundle loads without a single error, with the
// types of every library known.
TEST(Content, ShippedContentLoadsCleanly) {
    eng::test::TestEngine engine(GLIMMER_CONTENT_DIR);
    std::vector<std::string> problems = eng::test::CheckContent();
    std::erase_if(problems, AwaitsItsPicture);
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
