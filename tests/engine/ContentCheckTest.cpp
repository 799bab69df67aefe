/*
 * Checks the tools that examine authored content: CheckContent for broken files and references,
 * ContrastRatio for colours, and CheckTextContrast for labels that are hard to read. Each content
 * test writes its files into a TestContent folder and then starts an engine on it, so the checks
 * see content loaded the way the engine loads it. Problems come back as a list of strings; Joined
 * turns the list into one text for searching and for failure messages.
 */
#include <gtest/gtest.h>

#include "engine/test/AuthoredContent.h"
#include "engine/test/ContentCheck.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "engine/test/TextBackdrop.h"

namespace {

std::string Joined(const std::vector<std::string>& problems) {
    std::string text;
    // One problem per line, so a failure message stays readable.
    for (const auto& p : problems) text += p + "\n";
    return text;
}

TEST(Content, TheCheckFindsBrokenContent) {
    eng::test::TestContent content;
    // Start and Gone are listed, but only Start has a file. Stray is the reverse, a file that is
    // not listed, so the list and the folder are compared both ways.
    content.Write("build.json", R"({"scenes": ["Start", "Gone"]})");
    content.Write("Scenes/Start.scene.json",
                  R"({"objects": [{"name": "A", "components": [{"type": "test::None"}]}]})");
    content.Write("Scenes/Stray.scene.json", R"({"objects": []})");
    // The broken reference sits in a child, and the expected message names both the file and the
    // object B that holds it.
    content.Write("Resources/UI/Broken.tmpl.json",
                  R"({"name": "B", "children": [{"template": "UI/Gone"}]})");
    content.Write("StreamingAssets/b/bundle.json", R"({"name": "b"})");
    content.Write("StreamingAssets/b/Bad.asset.json", R"({"type": "test::None"})");
    content.Write("scripts/01-bad.json", R"({"events": [{"frame": 0, "type": "shake"}]})");
    // The texture entry sets a scale but names no picture.
    content.Write(
        "Resources/Looks/Blank.mat.json",
        R"({"shader": "Unlit/Transparent", "textures": {"_MainTex": {"scale": [1, 1]}}})");
    eng::test::TestEngine engine(content.Path());
    const std::string problems = Joined(eng::test::CheckContent());
    for (const char* expected :
         {"Scenes/Stray.scene.json: not in the build list",
          "Scenes/Start.scene.json: A: unknown component type 'test::None'",
          "Scenes/Gone.scene.json: cannot be read",
          "Resources/UI/Broken.tmpl.json: B: no object template at 'UI/Gone'",
          "StreamingAssets/b/Bad.asset.json: 'test::None' is not a registered data asset type",
          "scripts/01-bad.json: input script: entry 0 has an unknown event \"shake\"",
          "Resources/Looks/Blank.mat.json: the texture '_MainTex' has no picture"}) {
        // Looks for each expected text anywhere in the result, so the order of the problems does
        // not matter and further ones do not fail the test.
        EXPECT_NE(problems.find(expected), std::string::npos) << expected << "\n" << problems;
    }
}

TEST(Content, ContrastFollowsTheLuminanceOfBothColours) {
    // The ratio is (lighter + 0.05) / (darker + 0.05) on luminance: 1.05 / 0.05 = 21 for white and
    // black, in either order.
    EXPECT_NEAR(eng::test::ContrastRatio(eng::Color::White(), eng::Color::Black()), 21, 0.01);
    EXPECT_NEAR(eng::test::ContrastRatio(eng::Color::Black(), eng::Color::White()), 21, 0.01);
    // Half grey is made linear first, which gives a luminance of about 0.214, and 1.05 / 0.264 is
    // about 3.98. Without that step the result would be about 1.91.
    EXPECT_NEAR(eng::test::ContrastRatio({0.5f, 0.5f, 0.5f, 1}, eng::Color::White()), 3.98, 0.01);
    // Alpha plays no part in the ratio, so a caller has to deal with transparency before asking
    // for it.
    EXPECT_NEAR(eng::test::ContrastRatio({1, 0, 0, 0}, {1, 0, 0, 1}), 1, 0.001);
}

// A label is judged against what is drawn right behind it: its own panel, or an earlier sibling
// that covers it; see-through and masked-off images are looked through.
TEST(Content, ALabelIsJudgedAgainstTheImageRightBehindIt) {
    // The children text is pasted into the panel's "children" array, so it may hold one object or
    // several separated by commas. Readable means that no problem at all is reported.
    struct Case {
        const char* what;
        const char* children;  // under a white panel of 400 x 400
        bool readable;
    };
    // Text and Image are white unless a colour is given, so a bare label on the bare panel is the
    // unreadable base case. Siblings are drawn in the order listed, so the same dark image helps
    // when it comes before the label and not when it comes after. An image with alpha 0.2, or one
    // hidden by its mask, leaves the white panel as the backdrop. A text with alpha 0 is not
    // judged at all.
    const Case cases[] = {
        {"white on the white panel", R"({"name": "L", "components": [
            {"type": "eng::UiRect"}, {"type": "eng::Text"}]})",
         false},
        {"dark on the white panel", R"({"name": "L", "components": [
            {"type": "eng::UiRect"}, {"type": "eng::Text", "fields": {"color": [0.2, 0.1, 0.3, 1]}}]})",
         true},
        {"white on a dark sibling drawn before it", R"({"name": "Bg", "components": [
            {"type": "eng::UiRect", "fields": {"sizeDelta": [200, 200]}},
            {"type": "eng::Image", "fields": {"color": [0.1, 0.1, 0.3, 1]}}]},
          {"name": "L", "components": [{"type": "eng::UiRect"}, {"type": "eng::Text"}]})",
         true},
        {"white beside a dark sibling that does not reach it", R"({"name": "Bg", "components": [
            {"type": "eng::UiRect", "fields": {"anchoredPosition": [150, 150, 0], "sizeDelta": [50, 50]}},
            {"type": "eng::Image", "fields": {"color": [0.1, 0.1, 0.3, 1]}}]},
          {"name": "L", "components": [{"type": "eng::UiRect"}, {"type": "eng::Text"}]})",
         false},
        {"white under a dark sibling drawn after it", R"({"name": "L", "components": [
            {"type": "eng::UiRect"}, {"type": "eng::Text"}]},
          {"name": "Bg", "components": [
            {"type": "eng::UiRect", "fields": {"sizeDelta": [200, 200]}},
            {"type": "eng::Image", "fields": {"color": [0.1, 0.1, 0.3, 1]}}]})",
         false},
        {"white on a see-through dark button", R"({"name": "B", "components": [
            {"type": "eng::UiRect"}, {"type": "eng::Image", "fields": {"color": [0, 0, 0, 0.2]}}],
          "children": [{"name": "L", "components": [{"type": "eng::UiRect"}, {"type": "eng::Text"}]}]})",
         false},
        {"white on a dark mask that hides its graphic", R"({"name": "B", "components": [
            {"type": "eng::UiRect"}, {"type": "eng::Image", "fields": {"color": [0, 0, 0, 1]}},
            {"type": "eng::Mask", "fields": {"showMaskGraphic": false}}],
          "children": [{"name": "L", "components": [{"type": "eng::UiRect"}, {"type": "eng::Text"}]}]})",
         false},
        {"a hidden text", R"({"name": "L", "components": [
            {"type": "eng::UiRect"}, {"type": "eng::Text", "fields": {"color": [1, 1, 1, 0]}}]})",
         true},
    };
    for (const Case& c : cases) {
        eng::test::TestContent content;
        // No scenes are listed, so the panel template is the one authored object the check visits.
        content.Write("build.json", R"({"scenes": []})");
        content.Write("Resources/Panel.tmpl.json", std::string(R"({"name": "Panel", "components": [
                          {"type": "eng::UiRect", "fields": {"sizeDelta": [400, 400]}},
                          {"type": "eng::Image"}], "children": [)") +
                                                       c.children + "]}");
        // Started inside the loop, after the files are written, so each case gets an engine that
        // has seen only its own panel.
        eng::test::TestEngine engine(content.Path());
        std::vector<std::string> problems;
        eng::test::ForEachAuthoredFile(
            [&](const std::string& file, const std::vector<eng::SceneObject*>& roots) {
                // Adds to the same list for each file visited, so the list is judged only after
                // the walk is over.
                eng::test::CheckTextContrast(file, roots, problems);
            });
        // The cases expected to be unreadable also prove that the walk reaches the template, since
        // an empty walk would report nothing.
        EXPECT_EQ(problems.empty(), c.readable) << c.what << "\n" << Joined(problems);
    }
}

}  // namespace
