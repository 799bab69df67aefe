// Screenshots: sizes, the strip's offset, the cameras put back, refused rectangles and cameras,
// and PNG files that are written whole, under safe names, or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/WriteFile.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/shots/QBShot.h"
#include "kit/tools/KitSceneFixture.h"

namespace kit::test {
namespace {

namespace fs = std::filesystem;

const eng::Color kRed{1, 0, 0, 1};

class Shot : public KitSceneFixture {
protected:
    // A main camera that clears to one flat colour and has nothing to draw, so a pixel of a shot
    // tells which camera, if any, covered that spot.
    eng::Camera* Main(eng::Color background = kRed) {
        eng::Camera* camera = PlaceCamera("Main", {0, 0, 0});
        camera->clearFlags = eng::CameraClearFlags::SolidColor;
        camera->backgroundColor = background;
        return camera;
    }
    // GetPixel's result is dereferenced unchecked, so x and y must lie inside the texture. The
    // tests therefore assert that the shot exists and check its size first.
    static eng::Color Pixel(const eng::Texture2D& t, int x, int y) { return *t.GetPixel(x, y); }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The colour list must hold one entry per pixel: 4 x 2 makes the 8 used here. Pictures of
    // different colours let a test tell which save a file came from.
    static std::shared_ptr<eng::Texture2D> Filled(eng::Color colour) {
        auto texture = std::make_shared<eng::Texture2D>(4, 2, eng::TextureFormat::RGBA32);
        (void)texture->SetPixels(std::vector<eng::Color>(8, colour));
        return texture;
    }

    eng::test::ConsoleCapture console;
};

TEST_F(Shot, AScaledScreenShotHasTheScaledSizeAndTheCameraPointsBackAtTheScreen) {
    eng::Screen::SetSize(1280, 720);
    eng::Camera* camera = Main();
    const auto shot = QBShot::GetScreenShot(0.5f);
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width(), 640);
    EXPECT_EQ(shot->Height(), 360);
    EXPECT_EQ(shot->Format(), eng::TextureFormat::RGB24);
    // The last column and row of a 640 x 360 picture, so the camera has filled the reduced target
    // up to its far corner.
    EXPECT_EQ(Pixel(*shot, 639, 359), kRed);
    // The shot renders through a target texture. If it stayed on the camera, later frames would go
    // there and not to the screen.
    EXPECT_EQ(camera->TargetTexture(), nullptr);
    EXPECT_EQ(eng::RenderTarget::Active(), nullptr);
}

TEST_F(Shot, AStripIsCutFromTheMiddleAtTheScreenHeightOver768) {
    struct Case {
        const char* what;
        int screenWidth, screenHeight;
        int width;
        int from;
    };
    // The asked width of 1024 is scaled by the screen height over 768, then centred. At 1080 high
    // it becomes 1024 x 1080 / 768 = 1440, starting at (1920 - 1440) / 2 = 240. At 768 high it
    // stays 1024 and starts at (1920 - 1024) / 2 = 448.
    const Case cases[] = {{"1920 x 1080", 1920, 1080, 1440, 240},
                          {"1920 x 768", 1920, 768, 1024, 448}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Screen::SetSize(c.screenWidth, c.screenHeight);
        eng::Camera* camera = Main();
        // Only the part from the strip's left edge on is drawn red.
        camera->rect = {static_cast<float>(c.from) / static_cast<float>(c.screenWidth), 0, 1, 1};
        const auto shot = QBShot::GetScreenShotWithWidth(1024);
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->Width(), c.width);
        EXPECT_EQ(shot->Height(), c.screenHeight);
        // Column 0 of the strip is the first red column of the screen, so a strip cut even one
        // pixel further left would begin outside the red part.
        EXPECT_EQ(Pixel(*shot, 0, 0), kRed);
        EXPECT_EQ(Pixel(*shot, c.width - 1, c.screenHeight - 1), kRed);
        // The next case places its own main camera, so this one has to be gone by then.
        eng::SceneObject::Destroy(camera->Owner());
        engine_.RunFrames(1);
    }
}

TEST_F(Shot, RectanglesOutsideTheTargetAndMissingCamerasGiveNullAndAnError) {
    eng::Screen::SetSize(800, 600);
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the tables cannot capture anything, such as
        // the test's camera. They find a camera through the scene or name none.
        std::shared_ptr<eng::Texture2D> (*capture)();
    };
    const Case noCamera[] = {
        {"screen shot", [] { return QBShot::GetScreenShot(1); }},
        {"strip", [] { return QBShot::GetScreenShotWithWidth(100); }},
        {"cameras all null",
         [] {
             return QBShot::CaptureCameras({0, 0, 10, 10}, {nullptr});
         }},
    };
    // This table runs before any camera is placed. Each failure logs exactly one error, so a
    // capture that goes on after reporting the missing camera would show up here.
    for (const Case& c : noCamera) {
        SCOPED_TRACE(c.what);
        console.Clear();
        EXPECT_EQ(c.capture(), nullptr);
        EXPECT_EQ(console.Count(eng::LogKind::Error), 1);
    }
    eng::Camera* camera = Main();
    // The sizes go against the 800 x 600 screen. The 1100 strip scales to 1100 x 600 / 768, about
    // 859 pixels, which is wider than 800, and the crop ends at 700 + 200 = 900.
    const Case outside[] = {
        {"too-wide strip", [] { return QBShot::GetScreenShotWithWidth(1100); }},
        {"crop past the right",
         [] {
             return QBShot::GetScreenShotWithRectaa({700, 0, 200, 10});
         }},
        {"negative origin",
         [] {
             return QBShot::CaptureCameras({-1, 0, 10, 10}, {});
         }},
        {"rectangle not at the origin",
         [] {
             // This rectangle would fit on the screen. It is refused for its origin, as the
             // accepted call at the end of the test, which starts at 0, 0, shows.
             return QBShot::GetScreenShotWithRect({5, 5, 100, 100});
         }},
        {"empty ratio", [] { return QBShot::GetScreenShot(0); }},
    };
    for (const Case& c : outside) {
        SCOPED_TRACE(c.what);
        console.Clear();
        EXPECT_EQ(c.capture(), nullptr);
        EXPECT_GE(console.Count(eng::LogKind::Error), 1);
        // A refusal must leave the camera as it was, drawing to the screen.
        EXPECT_EQ(camera->TargetTexture(), nullptr);
    }
    const auto whole = QBShot::GetScreenShotWithRect({0, 0, 100, 50}, camera);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Width(), 100);
}

TEST_F(Shot, CamerasDrawOverEachOtherAndOnlyThePresentOnesAreReset) {
    eng::Screen::SetSize(800, 600);
    eng::Camera* back = Main({0, 0, 1, 1});
    eng::Camera* front = PlaceCamera("Front", {0, 0, 0}, false);
    front->clearFlags = eng::CameraClearFlags::SolidColor;
    front->backgroundColor = kRed;
    // The front camera covers the right half only, from x 400 on, and so leaves the back camera's
    // blue visible to the left.
    front->rect = {0.5f, 0, 0.5f, 1};
    // The rectangle spans x 390 to 409 across that edge: its first ten columns are blue and its
    // last ten red. The null between the cameras must be skipped without ending the capture.
    const auto shot = QBShot::CaptureCameras({390, 0, 20, 10}, {back, nullptr, front});
    ASSERT_TRUE(shot);
    EXPECT_EQ(Pixel(*shot, 0, 0), (eng::Color{0, 0, 1, 1}));
    EXPECT_EQ(Pixel(*shot, 19, 0), kRed);
    EXPECT_EQ(back->TargetTexture(), nullptr);
    EXPECT_EQ(front->TargetTexture(), nullptr);
}

TEST_F(Shot, TheScreenCaptureShowsTheOverlayInterfaceOverTheCamerasAndCropsIt) {
    eng::Screen::SetSize(800, 600);
    Main({0, 0, 1, 1});
    eng::SceneObject* canvas = eng::SceneObject::Create("Canvas");
    canvas->AddComponent<eng::UiRect>();
    // The same height as the screen, so one interface unit is one pixel and the panel's size can
    // be read as pixels.
    canvas->AddComponent<eng::Canvas>()->referenceHeight = 600;
    eng::SceneObject* panel = eng::SceneObject::Create("Panel", canvas);
    auto* rect = panel->AddComponent<eng::UiRect>();
    // Anchors and pivot at 0, 0 pin the panel's lower left corner to that of the canvas, so it
    // covers x 0 to 99 and y 0 to 49.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta({100, 50});
    panel->AddComponent<eng::Image>()->color = kRed;

    // The crop spans x 90 to 109: column 0 lies on the panel, and column 19, at x 109, is beside
    // it.
    const auto shot = QBShot::CaptureScreen({90, 0, 20, 10});
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Format(), eng::TextureFormat::RGB24);
    EXPECT_EQ(shot->Width(), 20);
    EXPECT_EQ(Pixel(*shot, 0, 0), kRed) << "the overlay image";
    EXPECT_EQ(Pixel(*shot, 19, 0), (eng::Color{0, 0, 1, 1})) << "the camera beside it";
    EXPECT_EQ(eng::RenderTarget::Active(), nullptr);

    console.Clear();
    // 790 + 20 = 810 reaches past the 800 pixel width, so the whole capture is refused and not cut
    // down to the part that fits.
    EXPECT_EQ(QBShot::CaptureScreen({790, 0, 20, 10}), nullptr);
    EXPECT_EQ(console.Count("QBShot->CaptureScreen: the rectangle"), 1);
}

TEST_F(Shot, ScalingSamplesFromTheCorner) {
    auto source = std::make_shared<eng::Texture2D>(2, 1, eng::TextureFormat::RGBA32);
    // Clamping keeps samples near an edge from blending with the opposite side, which in a
    // two-pixel picture would mix black and white.
    source->wrapMode = eng::TextureWrapMode::Clamp;
    (void)source->SetPixels({eng::Color{0, 0, 0, 1}, eng::Color{1, 1, 1, 1}});
    const auto scaled = QBShot::ScaleTexture(*source, 4, 1);
    ASSERT_TRUE(scaled);
    EXPECT_EQ(scaled->Width(), 4);
    EXPECT_EQ(*scaled->GetPixel(0, 0), source->GetPixelBilinear(0, 0));
    // Column 3 of 4 samples at 3 / 4 = 0.75. Sampling at pixel centres would read 3.5 / 4 = 0.875
    // instead, and stretching from edge to edge would read 1.
    EXPECT_EQ(*scaled->GetPixel(3, 0), source->GetPixelBilinear(0.75f, 0));
}

TEST_F(Shot, SavedPicturesAreWholePngsUnderSafeNamesAndAFailureKeepsTheOldFile) {
    EXPECT_EQ(QBShot::SaveTexture("none.png", nullptr), "");
    EXPECT_FALSE(fs::exists(eng::App::TemporaryCachePath() / "none.png"));

    const std::string path = QBShot::SaveTexture("shot.png", Filled(kRed));
    EXPECT_EQ(path, eng::App::TemporaryCachePath().string() + "/shot.png");
    const std::string second = QBShot::SaveTexture("shot.png", Filled({0, 1, 0, 1}));
    EXPECT_EQ(second, path);
    // The second save used the same name with green instead of red, so decoding the file shows
    // that it was replaced.
    auto back = eng::Texture2D::Decode(Read(path), nullptr);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Width(), 4);
    EXPECT_EQ(*back->GetPixel(3, 1), (eng::Color{0, 1, 0, 1}));

    // A name may contain a folder that does not exist yet; saving creates it.
    EXPECT_NE(QBShot::SaveTexture("round_1/shot_2.png", Filled(kRed)), "");
    EXPECT_TRUE(fs::exists(eng::App::TemporaryCachePath() / "round_1" / "shot_2.png"));

    // The second name starts with an ordinary folder and climbs out only after it, so looking for
    // leading dots alone would let it pass.
    for (const char* name : {"../escape.png", "a/../../escape.png", "/abs.png", ""}) {
        SCOPED_TRACE(name);
        console.Clear();
        EXPECT_EQ(QBShot::SaveTexture(name, Filled(kRed)), "");
        EXPECT_EQ(console.Count(eng::LogKind::Error), 1);
    }
    EXPECT_FALSE(fs::exists(eng::App::TemporaryCachePath().parent_path() / "escape.png"));

    const std::string before = Read(path);
    // The failure is raised at the rename step. The file holds the green picture and the refused
    // one is red, so a partly or wholly replaced file would differ from the bytes read before.
    eng::SetWriteFault(eng::WriteFault::Rename);
    EXPECT_EQ(QBShot::SaveTexture("shot.png", Filled(kRed)), "");
    // The fault stays set until it is cleared, and the saves further down need it off.
    eng::SetWriteFault(eng::WriteFault::None);
    EXPECT_EQ(Read(path), before);

    // The persistent folder's functions take a name without its extension and add .png themselves.
    const std::string kept = QBShot::GetTexturePersistentDataPath("shot");
    EXPECT_EQ(kept, eng::App::PersistentDataPath().string() + "/shot.png");
    ASSERT_TRUE(QBShot::SaveTextureToPersistentDataPath(*Filled(kRed), "shot"));
    EXPECT_TRUE(fs::exists(kept));
    QBShot::DeleteTextureInPersistentDataPath("shot");
    // Deleting a picture that is already gone must do nothing.
    QBShot::DeleteTextureInPersistentDataPath("shot");
    EXPECT_FALSE(fs::exists(kept));
    EXPECT_FALSE(QBShot::SaveTextureToPersistentDataPath(*Filled(kRed), "../shot"));
}

}  // namespace
}  // namespace kit::test
