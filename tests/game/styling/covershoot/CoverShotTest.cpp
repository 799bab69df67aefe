// A shot frame: the main camera at the cover's 43 : 49 aspect (full height on wide screens, full
// width on narrow ones), kept as a texture for the later screens and written as
// "shot_<seconds>.png" into the temporary cache folder; a shot that cannot be written keeps no
// path, so leaving neither keeps nor deletes a file that is not there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/gfx/Screen.h"
#include "game/styling/covershoot/CoverEditorFixture.h"
#include "game/styling/covershoot/CoverShootPhotoView.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/tools/QBTool.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Takes real shots through a tagged main camera and follows each one to the places it ends up: the
// frame's own image, the shared photo table and a PNG on disk. SetUp builds the camera and a
// single photo frame by hand, then listens to the show signal so that its order can be checked.
// The view holds the texture and the table only refers to it weakly, so the lifetime of the frame
// decides how long a shot can be used.
class CoverShot : public CoverEditorFixture {
protected:
    void SetUp() override {
        CoverEditorFixture::SetUp();
        // Starts with an empty table, so an entry found later can only come from this test's own
        // shot.
        data->PlayerPhotoDict.clear();
        camera = eng::SceneObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        auto* lens = camera->AddComponent<eng::Camera>();
        lens->clearFlags = eng::CameraClearFlags::SolidColor;
        lens->backgroundColor = {0.2f, 0.6f, 1, 1};
        eng::SceneObject* object = eng::SceneObject::Create("CS_Cover_02", ui.Get());
        eng::SceneObject* photo = eng::SceneObject::Create("Photo", object);
        photo->AddComponent<eng::UiRect>();
        view = object->AddComponent<CoverShootPhotoView>();
        view->m_PhotoID = CoverPhotoID::CS_Cover_02;
        view->m_Photo = photo->AddComponent<eng::Image>();
        // The listener writes into this fixture, so shows holds each value sent, in order.
        kit::QuibRoot::GetInstance<CSCoverShowSingal>()->AddListener(
            [this](bool show) { shows.push_back(show); });
        engine.RunFrames(1);
    }
    void TearDown() override {
        // The camera is made without the ui parent that the frame gets, so it is destroyed here by
        // itself.
        eng::SceneObject::Destroy(camera.Get());
        CoverEditorFixture::TearDown();
    }

    eng::Ref<eng::SceneObject> camera;
    CoverShootPhotoView* view = nullptr;
    std::vector<bool> shows;
};

TEST_F(CoverShot, AShotIsFullHeightOnWideScreensAndFullWidthOnNarrowOnes) {
    struct Case {
        const char* what;
        int screenWidth, screenHeight, width, height;
    };
    // Fractions are cut off, not rounded. At 1920 by 1080 the height is kept and 1080 * 43 / 49 =
    // 947.76 gives 947; at 1080 by 1920 the width is kept and 1080 * 49 / 43 = 1230.7 gives 1230.
    // A screen of exactly this shape must not lose a pixel.
    const Case cases[] = {
        {"landscape", 1920, 1080, 947, 1080},
        {"portrait", 1080, 1920, 1080, 1230},
        {"4 : 3", 1024, 768, 673, 768},
        {"exactly 43 : 49", 430, 490, 430, 490},
    };
    for (const Case& c : cases) {
        eng::Screen::SetSize(c.screenWidth, c.screenHeight);
        const auto size = CoverShootPhotoView::ShotSize(CoverShootPhotoView::kShotRatio);
        EXPECT_EQ(size.first, c.width) << c.what;
        EXPECT_EQ(size.second, c.height) << c.what;
        // The literal is 43 / 49 to six places, and it has to lead to the same whole pixels as
        // kShotRatio.
        const auto texture = CoverShootPhotoView::GetScreenShotWithRatio(0.877551f);
        ASSERT_TRUE(texture) << c.what;
        EXPECT_EQ(texture->Width(), c.width) << c.what;
        EXPECT_EQ(texture->Height(), c.height) << c.what;
        EXPECT_EQ(texture->Format(), eng::TextureFormat::RGB24) << c.what;
    }
}

TEST_F(CoverShot, TheShotIsKeptShownAndWrittenAsAPngOfItsSize) {
    // Read before the shot. The clock may tick over before the file is named, which is why the
    // name may carry this second or the next.
    const int seconds = kit::QBTool::GetTime();
    view->CaptureScreenshot();
    // The signal goes out as true and then false, once each for a shot.
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    ASSERT_TRUE(view->m_ShotTexture);
    // The table's entry is weak, so it must be locked; it has to lead to the very texture the view
    // holds, not to a copy.
    EXPECT_EQ(data->PlayerPhotoDict[CoverPhotoID::CS_Cover_02].lock(), view->m_ShotTexture);
    ASSERT_TRUE(view->Photo()->sprite);
    EXPECT_EQ(view->Photo()->sprite->Texture(), view->m_ShotTexture);

    const fs::path path(view->SavePath());
    EXPECT_EQ(path.parent_path(), eng::App::TemporaryCachePath());
    const std::string name = path.filename().string();
    EXPECT_TRUE(name == "shot_" + std::to_string(seconds) + ".png" ||
                name == "shot_" + std::to_string(seconds + 1) + ".png")
        << name;
    // Binary mode keeps the PNG bytes from being altered by line-end translation on Windows.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    const auto picture = eng::picture::Decode(bytes, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 947);
    EXPECT_EQ(picture->height, 1080);

    // The frame owns the texture: the record's entry goes with the frame.
    eng::SceneObject::Destroy(view->Owner());
    // Runs a frame after Destroy, so that the frame's removal has taken effect before the weak
    // entry is read.
    engine.RunFrames(1);
    EXPECT_EQ(data->PlayerPhotoDict[CoverPhotoID::CS_Cover_02].lock(), nullptr);
}

TEST_F(CoverShot, AShotThatCannotBeWrittenKeepsNoPathAndSaysSo) {
    const fs::path cache = eng::App::TemporaryCachePath();
    fs::remove_all(cache);
    // A plain file in place of the folder makes any write below that path fail. The temporary
    // stream closes at the end of the statement, so the file is in place before the shot.
    std::ofstream(cache) << "a file where the folder should be";
    view->CaptureScreenshot();
    EXPECT_EQ(view->SavePath(), "");
    EXPECT_TRUE(console.Contains("CoverShootPhotoView->CaptureScreenshot: the shot [shot_"));
    EXPECT_TRUE(view->m_ShotTexture) << "the shot itself is still there to pick";
    // A failed write must not cut the signal short: without the closing false, listeners would be
    // left in the state for taking a shot.
    EXPECT_EQ(shows, (std::vector<bool>{true, false}));
    // Puts the folder back, since it is shared with whatever uses the cache path next.
    fs::remove(cache);
    fs::create_directories(cache);
}

TEST_F(CoverShot, TheFlyInTakesTouchOffAndMarksTheFrame) {
    view->m_Selected = eng::SceneObject::Create("Marker", view->Owner());
    // Switched off first, so that finding it active later proves the routine did it.
    view->m_Selected->SetActive(false);
    view->CaptureScreenshot();
    view->StartRoutine(view->DelayMove());
    // No frame has run yet, so touch must go off in the part of the routine that runs as soon as
    // it starts.
    EXPECT_FALSE(kit::QuibMainController::TouchEnable());
    EXPECT_TRUE(view->Photo()->Owner()->ActiveSelf());
    // Long enough for the fly-in to finish: the photo must have come to rest at the frame's
    // origin, at a scale of 0.3.
    engine.RunSeconds(1.2f);
    EXPECT_TRUE(view->m_Selected->ActiveSelf());
    EXPECT_FALSE(kit::QuibMainController::TouchEnable()) << "the scene switches it on";
    const eng::Vector3 at = view->Photo()->GetTransform().LocalPosition();
    EXPECT_NEAR(at.x, 0, 0.01f);
    EXPECT_NEAR(at.y, 0, 0.01f);
    EXPECT_NEAR(view->Photo()->GetTransform().LocalScale().x, 0.3f, 0.01f);
    // The routine leaves touch off and the flag is static, so it is restored here for the tests
    // that follow.
    kit::QuibMainController::SetTouchEnable(true);
}

}  // namespace
}  // namespace game::test
