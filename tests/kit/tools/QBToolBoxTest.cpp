// The tool box's texts, colours, pictures, weighted picks and time stamps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/App.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestEngine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/tools/QBRandom.h"
#include "kit/tools/QBTool.h"

namespace kit {
namespace {

namespace fs = std::filesystem;

class ToolBox : public ::testing::Test {
protected:
    // The body runs after the engine member has been constructed, so starting the engine can't
    // replace the seed, and the random picks repeat from run to run.
    ToolBox() { eng::Random::Seed(7); }
    // SetImageSprite takes a path, so a real PNG is written to the temporary folder. The pixels
    // are left unset because the checks look at sizes.
    fs::path Picture(const char* name, int width, int height) {
        const fs::path file = eng::App::TemporaryCachePath() / name;
        fs::create_directories(file.parent_path());
        EXPECT_TRUE(eng::Texture2D(width, height, eng::TextureFormat::RGBA32).SavePng(file));
        return file;
    }
    eng::Image* MakeImage() {
        auto* object = eng::SceneObject::Create("Image");
        // The fitted size of a picture ends up in this rectangle, so the object needs one beside
        // its image.
        object->AddComponent<eng::UiRect>();
        return object->AddComponent<eng::Image>();
    }

    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
};

// The last two digits are looked at before the last one: 111, 112 and 113 take "th" although they
// end in 1, 2 and 3, while 101 takes "st". Zero and -1 take "th" as well.
TEST_F(ToolBox, RankSuffixGivesEnglishOrdinalsWithEveryTeenInTh) {
    const std::pair<int, const char*> cases[] = {
        {0, "0th"},     {1, "1st"},     {2, "2nd"},     {3, "3rd"},   {4, "4th"},   {11, "11th"},
        {12, "12th"},   {13, "13th"},   {21, "21st"},   {22, "22nd"}, {23, "23rd"}, {111, "111th"},
        {112, "112th"}, {113, "113th"}, {101, "101st"}, {-1, "-1th"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(QBTool::RankSuffix(number), text);
}

TEST_F(ToolBox, ColoursConvertAndTheirTextReadsBack) {
    // Channels become whole numbers: 0.5 * 255 = 127.5 and 0.502 * 255 = 128.01 both give 128. The
    // other way, 51 / 255 = 0.2.
    EXPECT_EQ(QBTool::Color1To255({0.5f, 0.502f, 1, 0}), (eng::Color{128, 128, 255, 0}));
    EXPECT_EQ(QBTool::Color255To1(255, 51, 0, 255), (eng::Color{1, 0.2f, 0, 1}));
    const eng::Color colour{0.2f, 0.4f, 0.6f, 0.8f};
    // Each channel takes two hex digits, alpha last: 0.2 * 255 = 51 = 33, 0.4 gives 66, 0.6 gives
    // 99 and 0.8 gives CC.
    EXPECT_EQ(QBTool::ColorToString(colour), "336699CC");
    const eng::Color back = QBTool::StringToColor(QBTool::ColorToString(colour));
    // The index walks from r over g and b to a, so it needs these four floats side by side in this
    // order. One step of 255 is the most that the text form may lose.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((&back.r)[i], (&colour.r)[i], 1.0f / 255);
    // Empty text means white. Short hex and colour names are read too, and a missing alpha counts
    // as 1.
    EXPECT_EQ(QBTool::StringToColor(""), eng::Color::White());
    EXPECT_EQ(QBTool::StringToColor("f00"), (eng::Color{1, 0, 0, 1}));
    EXPECT_EQ(QBTool::StringToColor("red"), (eng::Color{1, 0, 0, 1}));
}

TEST_F(ToolBox, VectorTextHasThreeNumbersOrGivesZero) {
    const eng::Vector3 v{1, 2.5f, -3};
    EXPECT_EQ(QBTool::CreateVecotr3(QBTool::Vector3ToString(v)), v);
    struct Case {
        const char* what;
        const char* text;
        bool logged;
    };
    // A wrong number of parts gives zero silently, while a part that can't be read as a number is
    // also logged. "(1, , 3)" still has three parts, so it fails at the number and not at the
    // count.
    const Case cases[] = {{"empty", "", false},
                          {"two numbers", "(1, 2)", false},
                          {"four numbers", "(1, 2, 3, 4)", false},
                          {"a word", "(1, x, 3)", true},
                          {"an empty part", "(1, , 3)", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        console.Clear();
        EXPECT_EQ(QBTool::CreateVecotr3(c.text), eng::Vector3{});
        EXPECT_EQ(console.Contains("CreateVecotr3"), c.logged);
    }
}

TEST_F(ToolBox, ImageAlphaKeepsAFloorAndAPictureFitsItsBox) {
    eng::Image* image = MakeImage();
    image->color = {0.1f, 0.2f, 0.3f, 1};
    QBTool::SetImageAlpha(image, 0);
    // An alpha of 0 is lifted to the floor, while 0.5 passes through and the colour channels stay
    // as they were.
    EXPECT_FLOAT_EQ(image->color.a, 0.004f);
    QBTool::SetImageAlpha(image, 0.5f);
    EXPECT_EQ(image->color, (eng::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    QBTool::SetImageAlpha(nullptr, 1);
    EXPECT_TRUE(console.Contains("找不到图片"));

    struct Case {
        const char* file;
        int width, height;
        eng::Vector2 size;
    };
    // The tighter side sets the scale: 200 x 100 in a box of 100 x 100 is halved to 100 x 50. The
    // sprite still covers the full picture, with its pivot at the centre in pixels, here (100,
    // 50).
    const Case cases[] = {{"wide.png", 200, 100, {100, 50}}, {"tall.png", 100, 200, {50, 100}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(
            QBTool::SetImageSprite(image, Picture(c.file, c.width, c.height).string(), {100, 100}));
        EXPECT_EQ(image->Owner()->GetComponent<eng::UiRect>()->SizeDelta(), c.size);
        ASSERT_TRUE(image->sprite);
        EXPECT_EQ(image->sprite->GetRect(),
                  (eng::Rect{0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}));
        EXPECT_EQ(image->sprite->Pivot(), (eng::Vector2{c.width * 0.5f, c.height * 0.5f}));
    }
    const fs::path broken = eng::App::TemporaryCachePath() / "broken.png";
    // The stream is a temporary, so the file is written and closed at the end of this statement.
    // The file exists and fails only when decoded, unlike the missing one.
    std::ofstream(broken) << "not a picture";
    const auto before = image->sprite;
    EXPECT_FALSE(QBTool::SetImageSprite(image, broken.string(), {100, 100}));
    EXPECT_FALSE(QBTool::SetImageSprite(image, "missing.png", {100, 100}));
    EXPECT_FALSE(QBTool::SetImageSprite(nullptr, broken.string(), {100, 100}));
    // A failed load must leave the old sprite in place.
    EXPECT_EQ(image->sprite, before);
    EXPECT_EQ(QBTool::TextureToSprite(nullptr), nullptr);
}

// The result is an index into the weights. All-zero and empty lists both give 0, so a caller with
// an empty list must check for that before using the index.
TEST_F(ToolBox, AWeightedPickNeverTakesAZeroWeightWhileAnotherIsPositive) {
    struct Case {
        const char* what;
        std::vector<int> weights;
        int only;  // -1: both of two
    };
    const Case cases[] = {{"one positive", {0, 0, 5}, 2},
                          {"all zero", {0, 0}, 0},
                          {"empty", {}, 0},
                          {"two equal", {1, 1}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int counts[3] = {};
        for (int i = 0; i < 1000; ++i) {
            const int picked = QBTool::RandomByWeight(c.weights);
            // The bounds are asserted before counting, because the result indexes an array of
            // three.
            ASSERT_GE(picked, 0);
            ASSERT_LT(picked, 3);
            ++counts[picked];
            if (c.only >= 0) {
                EXPECT_EQ(QBRandom::RandomByWeight(c.weights), c.only);
            }
        }
        if (c.only >= 0) {
            EXPECT_EQ(counts[c.only], 1000);
        } else {
            // Equal weights should give about 500 each with a spread of about 16, so 400 is more
            // than six spreads away.
            EXPECT_GT(counts[0], 400);
            EXPECT_GT(counts[1], 400);
        }
    }
}

TEST_F(ToolBox, TimeStampsAreUnixSecondsInEveryTimeZone) {
    const char* old = std::getenv("TZ");
    // The value is copied before setenv can invalidate the pointer. Later the pointer is only
    // tested for null.
    const std::string saved = old ? old : "";
    // In this notation the sign is reversed: JST-9 is nine hours ahead of UTC and EST5EDT is five
    // behind.
    for (const char* zone : {"UTC0", "JST-9", "EST5EDT"}) {
        SCOPED_TRACE(zone);
        setenv("TZ", zone, 1);
        // Makes the C library read the changed variable again.
        tzset();
        const QBTool::DateTime moment = QBTool::StringConverToDateTime("1700000000");
        // Text to moment and back must cancel out any zone offset, so the same number is expected
        // in all three zones.
        EXPECT_EQ(QBTool::ConvertDateTime(moment), 1700000000);
        EXPECT_EQ(QBTool::ConvertDateTime(QBTool::StringConverToDateTime("")), 0);
        EXPECT_EQ(std::stoll(QBTool::RecordCurTime()), QBTool::GetTime());
    }
    setenv("TZ", "JST-9", 1);
    tzset();
    // In UTC this stamp falls at 22:13:20 on the day before. Nine hours more give 7:13:20, and the
    // hour has no leading zero.
    EXPECT_EQ(QBTool::DateToStirng(QBTool::StringConverToDateTime("1700000000")),
              "2023年11月15日7时13分20秒");
    console.Clear();
    // Leading digits aren't enough: the whole text must be a number, or the result is the moment 0
    // and a log entry.
    EXPECT_EQ(QBTool::ConvertDateTime(QBTool::StringConverToDateTime("12abc")), 0);
    EXPECT_TRUE(console.Contains("StringConverToDateTime"));
    // The zone belongs to the whole process, so it is put back for later tests. A variable that
    // was unset is removed, not set to empty text.
    if (old) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace
}  // namespace kit
