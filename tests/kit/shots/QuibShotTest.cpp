/*
 * Captures camera pictures through QuibShot and checks both the picture and the state left behind.
 * The fixture supplies a portrait screen and a main camera that draws nothing but its background,
 * so expected pixels follow from that colour. Some tests call the steps on their own: getting a
 * render target with the scaled rectangle, and working out alpha from a white and a black
 * rendering. The others go through CaptureScreen, which must put back the camera's target, the
 * active target and the background, whether or not the capture succeeds.
 */
#include <gtest/gtest.h>

#include "engine/test/ConsoleCapture.h"
#include "kit/shots/QuibShot.h"
#include "kit/tools/KitSceneFixture.h"

namespace kit {
namespace {

class QuibShotTest : public test::KitSceneFixture {
protected:
    void SetUp() override {
        // Set before any capture, because the size of the render target follows from the screen
        // size.
        eng::Screen::SetSize(1080, 1920);
        camera_ = PlaceCamera("Main", {0, 0, -10});
        camera_->clearFlags = eng::CameraClearFlags::SolidColor;
        camera_->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    }
    eng::Camera* camera_ = nullptr;
};

TEST_F(QuibShotTest, AHalfScaleUsesAHalfSizeTargetAndHalvesTheRectangle) {
    // Uneven numbers on purpose: 201 and 401 halve to 100.5 and 200.5, which shows how halves are
    // rounded. The call changes this rectangle in place, so it cannot be const.
    eng::Rect rect{100, 201, 300, 401};
    const auto target =
        QuibShot::RetainRenderTexture(rect, *camera_, 0.5f, eng::TextureFormat::RGB24, 1);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->Width(), 540);
    EXPECT_EQ(target->Height(), 960);
    EXPECT_EQ(target->Format(), eng::RenderTargetFormat::ARGB32) << "RGB24 takes an 8-bit target";
    EXPECT_EQ(target->Depth(), 24);
    EXPECT_EQ(rect, (eng::Rect{50, 100, 150, 200})) << "halved, halves rounded to even";
    // A retained target is handed back by the caller.
    QuibShot::ReleaseRenderTexture(target);
}

TEST_F(QuibShotTest, TextureFormatsAndTheirTargets) {
    struct Case {
        const char* what;
        eng::TextureFormat format;
        bool supported;
        // Compared only when a target was made, so the empty value in the unsupported row has no
        // meaning.
        eng::RenderTargetFormat target;
    } cases[] = {
        {"RGBA32", eng::TextureFormat::RGBA32, true, eng::RenderTargetFormat::ARGB32},
        {"ARGB32", eng::TextureFormat::ARGB32, true, eng::RenderTargetFormat::ARGB32},
        {"RGBAHalf", eng::TextureFormat::RGBAHalf, true, eng::RenderTargetFormat::ARGBHalf},
        {"RGBAFloat", eng::TextureFormat::RGBAFloat, true, eng::RenderTargetFormat::ARGBFloat},
        {"Alpha8", eng::TextureFormat::Alpha8, false, {}},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message logged by an earlier format cannot satisfy the
        // check of a later one.
        eng::test::ConsoleCapture console;
        eng::Rect rect{0, 0, 10, 10};
        const auto target = QuibShot::RetainRenderTexture(rect, *camera_, 1, c.format, 1);
        EXPECT_EQ(target != nullptr, c.supported) << c.what;
        if (target) {
            EXPECT_EQ(target->Format(), c.target) << c.what;
        }
        if (!c.supported) {
            EXPECT_TRUE(
                console.Contains(std::string("QuibShot->CaptureScreenshot: texture format [") +
                                 c.what + "] NOT supported!"))
                << c.what;
        }
    }
}

TEST_F(QuibShotTest, ACaptureReadsTheRectangleAndRestoresTheTargets) {
    // Both targets are set to something other than null, so code that merely resets them to null
    // afterwards would fail the last two checks.
    const auto cameraTarget = std::make_shared<eng::RenderTarget>(1080, 1920, 24);
    const auto active = std::make_shared<eng::RenderTarget>(4, 4, 0);
    camera_->SetTargetTexture(cameraTarget);
    eng::RenderTarget::SetActive(active);
    const auto texture =
        QuibShot::CaptureScreen({10, 20, 64, 32}, camera_, 1, eng::TextureFormat::RGBA32, 1, false);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 64);
    EXPECT_EQ(texture->Height(), 32);
    // The camera draws only its background, so the first pixel stands for the whole picture. The
    // colour is converted to bytes first, because the picture stores 8 bits per channel.
    const eng::Color32 pixel = *texture->GetPixels32().begin();
    EXPECT_EQ(pixel, eng::ToColor32(camera_->backgroundColor));
    EXPECT_EQ(camera_->TargetTexture(), cameraTarget);
    EXPECT_EQ(eng::RenderTarget::Active(), active);
}

TEST_F(QuibShotTest, ARectangleReachingOutsideIsClipped) {
    const auto texture = QuibShot::CaptureScreen({1000, 1800, 200, 300}, camera_, 1,
                                                 eng::TextureFormat::RGBA32, 1, false);
    ASSERT_NE(texture, nullptr);
    // What is left inside the 1080 x 1920 target is 1080 - 1000 = 80 wide and 1920 - 1800 = 120
    // high.
    EXPECT_EQ(texture->Width(), 80);
    EXPECT_EQ(texture->Height(), 120);
}

TEST_F(QuibShotTest, FailuresRestoreTheTargetsToo) {
    eng::test::ConsoleCapture console;
    const auto cameraTarget = std::make_shared<eng::RenderTarget>(1080, 1920, 24);
    camera_->SetTargetTexture(cameraTarget);
    eng::RenderTarget::SetActive(nullptr);
    // The rectangle has no overlap with the target at all, so there is nothing to clip it to. The
    // last argument turns the alpha fix on, which is why the clear flags and background are
    // checked as well.
    EXPECT_EQ(QuibShot::CaptureScreen({5000, 5000, 10, 10}, camera_, 1, eng::TextureFormat::RGBA32,
                                      1, true),
              nullptr);
    EXPECT_TRUE(console.Contains("the capture rectangle lies outside the render target"));
    EXPECT_EQ(camera_->TargetTexture(), cameraTarget);
    EXPECT_EQ(eng::RenderTarget::Active(), nullptr);
    EXPECT_EQ(camera_->clearFlags, eng::CameraClearFlags::SolidColor);
    EXPECT_EQ(camera_->backgroundColor, (eng::Color{0.2f, 0.4f, 0.6f, 1}));
}

TEST_F(QuibShotTest, WithoutACameraThereIsNoCapture) {
    eng::test::ConsoleCapture console;
    // A null camera makes the capture look for the main camera by its tag. Taking the tag away
    // leaves it none to find.
    camera_->Owner()->SetTag("Untagged");
    EXPECT_EQ(
        QuibShot::CaptureScreen({0, 0, 1, 1}, nullptr, 1, eng::TextureFormat::RGBA32, 1, false),
        nullptr);
    EXPECT_TRUE(console.Contains("QuibShot->CaptureScreenshot: NO available camera!"));
}

TEST_F(QuibShotTest, AlphaRecovery) {
    // The results fit alpha = 1 - (white - black) and colour = black / alpha. For the half-covered
    // red, 1 - (1 - 0.5) = 0.5 and 0.5 / 0.5 = 1 give full red at half alpha. Two rows avoid the
    // division: background only has alpha 0 and stays white, and a black sample that is itself
    // clear leaves the pixel untouched.
    struct Case {
        const char* what;
        eng::Color white;
        eng::Color black;
        eng::Color expected;
    } cases[] = {
        {"an opaque pixel keeps its colour",
         {0.8f, 0.2f, 0.4f, 1},
         {0.8f, 0.2f, 0.4f, 1},
         {0.8f, 0.2f, 0.4f, 1}},
        {"background only turns clear", {1, 1, 1, 1}, {0, 0, 0, 1}, {1, 1, 1, 0}},
        {"half-covered red stays red", {1, 0.5f, 0.5f, 1}, {0.5f, 0, 0, 1}, {1, 0, 0, 0.5f}},
        {"clear black keeps the white colour",
         {0.3f, 0.3f, 0.3f, 1},
         {0, 0, 0, 0},
         {0.3f, 0.3f, 0.3f, 1}},
    };
    for (const Case& c : cases) {
        // The function overwrites its first argument with the result, so it works on a copy of the
        // table's colour.
        eng::Color pixel = c.white;
        QuibShot::CorrectWhiteBgColor(pixel, c.black);
        EXPECT_NEAR(pixel.r, c.expected.r, 1e-5f) << c.what;
        EXPECT_NEAR(pixel.g, c.expected.g, 1e-5f) << c.what;
        EXPECT_NEAR(pixel.b, c.expected.b, 1e-5f) << c.what;
        EXPECT_NEAR(pixel.a, c.expected.a, 1e-5f) << c.what;
    }
}

TEST_F(QuibShotTest, AFixAlphaCaptureOfBackgroundIsClear) {
    const auto texture =
        QuibShot::CaptureScreen({0, 0, 8, 8}, camera_, 1, eng::TextureFormat::RGBA32, 1, true);
    ASSERT_NE(texture, nullptr);
    for (const eng::Color32 pixel : texture->GetPixels32()) {
        // Nothing covers the background, so each pixel is white on one rendering and black on the
        // other. That is the background-only case of the alpha table: white with alpha 0.
        ASSERT_EQ(pixel, (eng::Color32{255, 255, 255, 0}));
    }
    EXPECT_EQ(camera_->backgroundColor, (eng::Color{0.2f, 0.4f, 0.6f, 1})) << "put back";
}

}  // namespace
}  // namespace kit
