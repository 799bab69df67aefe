/*
 * Checks two ways of making a texture smaller: by pixel size, measured against the screen height,
 * and by the size of its JPG encoding. The size tests set a small virtual screen so that the
 * expected numbers are easy to follow, and the fixture sets the screen back afterwards. The
 * encoding tests use noise and read the console, because the log lines show how many qualities
 * were tried and which one ended the search.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "engine/gfx/Screen.h"
#include "engine/test/ConsoleCapture.h"
#include "kit/base/TextureCompress.h"

namespace kit {
namespace {

class TextureCompressTest : public ::testing::Test {
protected:
    void TearDown() override { eng::Screen::SetSize(1920, 1080); }
};

// The target for the shorter side is the screen height times the scale, and a source is never
// enlarged here. For 3072 x 2048 the shorter side goes from 2048 to 1024, a factor of a half,
// which gives 1536 x 1024. For 1000 x 800 the shorter side is already below 1024. With a scale of
// 0.5 the target is 512.
TEST_F(TextureCompressTest, SizeScalesTheShorterSideToTheScreenHeight) {
    eng::Screen::SetSize(2048, 1024);
    struct Case {
        const char* what;
        int width, height;
        float scale;
        int expectedWidth, expectedHeight;
    } cases[] = {
        {"a large source halves", 3072, 2048, 1, 1536, 1024},
        {"a smaller source keeps its size", 1000, 800, 1, 1000, 800},
        {"a scale of a half", 2048, 2048, 0.5f, 512, 512},
    };
    for (const Case& c : cases) {
        const eng::Texture2D source(c.width, c.height, eng::TextureFormat::RGB24);
        const auto scaled = TextureCompress::Size(source, c.scale);
        EXPECT_EQ(scaled->Width(), c.expectedWidth) << c.what;
        EXPECT_EQ(scaled->Height(), c.expectedHeight) << c.what;
        EXPECT_EQ(scaled->Format(), eng::TextureFormat::RGB24) << c.what;
    }
}

TEST_F(TextureCompressTest, SizeSamplesTheSource) {
    eng::Screen::SetSize(4, 2);
    eng::Texture2D source(4, 4);
    source.wrapMode = eng::TextureWrapMode::Clamp;
    // One colour throughout, so the result is exact whichever source pixels are sampled or
    // blended.
    ASSERT_TRUE(source.SetPixels(std::vector<eng::Color>(16, eng::Color{1, 0, 0, 1})));
    const auto scaled = TextureCompress::Size(source, 1);
    ASSERT_EQ(scaled->Width(), 2);
    for (const eng::Color32 pixel : scaled->GetPixels32())
        EXPECT_EQ(pixel, (eng::Color32{255, 0, 0, 255}));
}

// Noise does not compress, so its encodings stay large at every quality.
std::unique_ptr<eng::Texture2D> Noise(int side) {
    // A fixed seed gives the same pixels, and so the same encoded sizes, on each run.
    eng::Random::Seed(5);
    auto texture = std::make_unique<eng::Texture2D>(side, side);
    std::vector<eng::Color> pixels(static_cast<size_t>(side) * side);
    for (auto& p : pixels)
        p = {eng::Random::Value(), eng::Random::Value(), eng::Random::Value(), 1};
    EXPECT_TRUE(texture->SetPixels(pixels));
    return texture;
}

TEST_F(TextureCompressTest, FileLowersTheQualityUntilTheEncodingFits) {
    eng::test::ConsoleCapture console;
    const auto source = Noise(256);
    const size_t full = source->EncodeToJPG(100).size();
    // Half the size at full quality, in units of 1024 bytes, while the log counts in thousands:
    // 200000 bytes would give a limit of 97 and a logged size of 200.
    const int limit = static_cast<int>(full / 1024 / 2);
    const auto texture = TextureCompress::File(*source, limit);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 256);
    EXPECT_TRUE(console.Contains("图原始读取的字节数 " + std::to_string(full / 1000)));
    EXPECT_TRUE(console.Contains("压缩成功，当前大小："));
    // The success line contains this text too, so two matches mean at least one logged attempt
    // besides it.
    EXPECT_GE(console.Count("当前大小："), 2);
}

TEST_F(TextureCompressTest, FileWithALimitBelowTheSmallestEncodingEnds) {
    eng::test::ConsoleCapture console;
    const auto source = Noise(128);
    // No encoding fits into 0, so the search has to end by itself at quality 1, and it still
    // returns a texture and logs success.
    const auto texture = TextureCompress::File(*source, 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 128);
    // 95 down to 5 in steps of 5, then 1; and the success line.
    EXPECT_EQ(console.Count("当前大小："), 20 + 1);
    EXPECT_TRUE(console.Contains("压缩成功，当前大小：" +
                                 std::to_string(source->EncodeToJPG(1).size() / 1000)));
}

}  // namespace
}  // namespace kit
