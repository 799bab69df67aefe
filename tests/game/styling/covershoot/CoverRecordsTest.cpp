// The cover's small records: a photo filter becomes one cached material with the textures it
// finds, and a placed sticker's vectors go to text and back, a malformed text keeping the old
// value.
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineJson.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "game/styling/covershoot/ContestStickerSaveInfo.h"
#include "game/styling/covershoot/GameInstaFilterData.h"
#include "meta/Json.h"

namespace game::test {
namespace {

// Checks the filter record and the sticker record on real content, with the console captured so
// that warnings can be counted. The constructor writes a single 2 by 2 picture, so
// "filter/amaroMap" is the only one of the tested texture paths that the fixture supplies. Filters
// are asked for their material and for the property list behind it, while stickers go through
// whole-record JSON and through the text setter of each vector.
class CoverRecordsTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the engine is already up when the picture is
    // made and encoded. The file therefore appears in the folder after the engine was given its
    // path.
    CoverRecordsTest() {
        eng::Texture2D picture(2, 2, eng::TextureFormat::RGB24);
        content.Write("Resources/filter/amaroMap.png", picture.EncodeToPNG());
    }

    eng::test::ConsoleCapture console;
    eng::test::TestContent content;
    // Must stay below content: members are built in declaration order and this initialiser reads
    // content.Path(). On teardown the engine goes first, while the folder object still exists.
    eng::test::TestEngine engine{content.Path()};
};

TEST_F(CoverRecordsTest, AFilterKeepsTheFirstPathOfAPropertyInInsertionOrder) {
    GameInstaFilterData filter(GameInstaFilterType::IF_Amaro, "Quib/UI/Default/Filter - Map");
    filter.AddTextureProperty("_OverlayTex", "filter/overlayMap");
    filter.AddTextureProperty("_MainMapTex", "filter/amaroMap");
    // Repeats a key with another path. The list must stay at two entries and keep
    // "filter/overlayMap"; letting the last one win would give "filter/other".
    filter.AddTextureProperty("_OverlayTex", "filter/other");
    const GameInstaFilterData::TextureProperties expected{{"_OverlayTex", "filter/overlayMap"},
                                                          {"_MainMapTex", "filter/amaroMap"}};
    EXPECT_EQ(filter.TexturePropertyDic(), expected);
    EXPECT_EQ(filter.FilterType(), GameInstaFilterType::IF_Amaro);
    EXPECT_EQ(filter.ShaderName(), "Quib/UI/Default/Filter - Map");
}

TEST_F(CoverRecordsTest, AFilterMakesOneMaterialWithTheTexturesItFinds) {
    GameInstaFilterData filter(GameInstaFilterType::IF_Amaro, "Quib/UI/Default/Filter - Map");
    // No file is written for this path, and it is added before the one that exists, so a failed
    // load must not stop the later properties from being set.
    filter.AddTextureProperty("_BlowoutTex", "filter/blackboard1024");
    filter.AddTextureProperty("_MainMapTex", "filter/amaroMap");
    const auto material = filter.GenerateFilterMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShader(), eng::Shader::Find("Quib/UI/Default/Filter - Map"));
    EXPECT_NE(material->GetTexture("_MainMapTex"), nullptr);
    EXPECT_FALSE(material->HasProperty("_BlowoutTex")) << "a missing texture is skipped";
    // Compares pointers: the second call has to return the same object, not an equal copy.
    EXPECT_EQ(filter.GenerateFilterMaterial(), material) << "the material is cached";
}

TEST_F(CoverRecordsTest, AFilterWithoutAShaderGivesNoMaterial) {
    GameInstaFilterData filter(GameInstaFilterType::IF_Sepia, "");
    // This texture does exist, so the null result cannot be blamed on a missing picture.
    filter.AddTextureProperty("_MainMapTex", "filter/amaroMap");
    EXPECT_EQ(filter.GenerateFilterMaterial(), nullptr);
}

TEST_F(CoverRecordsTest, AStickerGoesToJsonAndTextAndBack) {
    // The fractions .5 and .25 are exact in binary, so the trip through text loses nothing and
    // plain equality is enough.
    ContestStickerSaveInfo info{"icon_007", {130.5f, -20, 0}, {80, 80}, {0, 0, -12.25f}};
    ContestStickerSaveInfo back;
    ASSERT_TRUE(meta::FromJsonText(meta::ToJsonText(info), back));
    EXPECT_EQ(back.fileName, "icon_007");
    EXPECT_EQ(back.postion, info.postion);
    EXPECT_EQ(back.size, info.size);
    EXPECT_EQ(back.rotation, info.rotation);

    EXPECT_EQ(info.sizeStr(), R"({"x":80.0,"y":80.0})");
    ContestStickerSaveInfo texts;
    texts.SetPostionStr(info.postionStr());
    texts.SetSizeStr(info.sizeStr());
    texts.SetRotationStr(info.rotationStr());
    EXPECT_EQ(texts.postion, info.postion);
    EXPECT_EQ(texts.size, info.size);
    EXPECT_EQ(texts.rotation, info.rotation);
    EXPECT_EQ(console.Count(eng::LogKind::Warning), 0);
}

TEST_F(CoverRecordsTest, AMalformedVectorTextKeepsTheOldValueWithAWarning) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Each text fails at a different point. The last two objects hold some good members, so they
    // also catch a setter that assigns as it reads: with {"x": 1}, a size of {4, 5} would turn
    // into {1, 5}.
    const Case cases[] = {
        {"not JSON", "{x: 1"},
        {"not an object", "[1, 2, 3]"},
        {"a member missing", R"({"x": 1})"},
        {"not a number", R"({"x": "a", "y": 2, "z": 3})"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of 3 below means one warning from each of the three
        // setters for this text alone.
        console.Clear();
        ContestStickerSaveInfo info{"icon_001", {1, 2, 3}, {4, 5}, {0, 0, 6}};
        info.SetPostionStr(c.text);
        info.SetSizeStr(c.text);
        info.SetRotationStr(c.text);
        EXPECT_EQ(info.postion, (eng::Vector3{1, 2, 3})) << c.what;
        EXPECT_EQ(info.size, (eng::Vector2{4, 5})) << c.what;
        EXPECT_EQ(info.rotation, (eng::Vector3{0, 0, 6})) << c.what;
        EXPECT_EQ(console.Count(eng::LogKind::Warning), 3) << c.what;
        EXPECT_TRUE(console.Contains("ContestStickerSaveInfo->rotationStr")) << c.what;
    }
}

}  // namespace
}  // namespace game::test
