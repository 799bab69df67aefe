/*
 * Drives the snapshot code through a running engine over content written for the test: settings
 * assets, clips and controllers, with a camera, a light and a role that has one child. Most tests
 * take a picture through the singleton and then look at the scene, at the file in the data path's
 * "snapshot" folder or at the texture loaded back. The singleton outlives a single test, so it is
 * reset around the use of each engine. The last two tests do without the fixture: one has no
 * settings written, the other runs the shipped content twice over one data folder.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "data/db/GameDbFixture.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Light.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "game/core/RoleSnapshotInfo.h"
#include "game/core/RoleSnapshoter.h"
#include "kit/resources/QuibLoad.h"

namespace game::test {
namespace {

// Settings for the avatar picture; the poster's settings asset is missing.
constexpr const char* kSnapshoter = R"({
  "type": "game::RoleSnapshoter",
  "fields": {"_configInfos": [
    {"Id": 3, "InfoAssetPath": "snapshot/avatar_info", "OutputFileName": "avatar.png"},
    {"Id": 3, "InfoAssetPath": "snapshot/other_info", "OutputFileName": "other.png"},
    {"Id": 1, "InfoAssetPath": "snapshot/missing_info", "OutputFileName": "poster.png"},
    {"Id": 2, "InfoAssetPath": "snapshot/avatar_info", "OutputFileName": "../profile.png"}
  ]}
})";

// Sets the background colour alone, so whatever else a picture needs comes from RoleSnapshotInfo
// itself. Red goes through std::to_string: 1 becomes 1.000000.
std::string InfoWithBackground(float red) {
    return R"({"type": "game::RoleSnapshotInfo", "fields": {"_cameraBgColor": {"r": )" +
           std::to_string(red) + R"(, "g": 0, "b": 0, "a": 1}}})";
}

class RoleSnapshoterTest : public ::testing::Test {
protected:
    RoleSnapshoterTest() {
        // The engine member is already up when this body runs. An instance left by an earlier test
        // is dropped here, before anything in this test asks for one.
        RoleSnapshoter::ResetInstance();
        eng::SceneObject* cameraObject = eng::SceneObject::Create("SnapshotCamera");
        camera = cameraObject->AddComponent<eng::Camera>();
        light = eng::SceneObject::Create("Light", cameraObject)->AddComponent<eng::Light>();
        // Starts with layer 0 alone, which lets a test tell an added layer bit from a replaced
        // mask.
        light->cullingMask = 1;
        role = eng::SceneObject::Create("Role");
        // A child, so that a change of layer or pose has to reach below the root.
        eng::SceneObject::Create("Body", role);
    }
    // The body runs before the members are destroyed, so the instance goes while the engine still
    // exists.
    ~RoleSnapshoterTest() override { RoleSnapshoter::ResetInstance(); }

    // The caller owns the result; the content member takes it over.
    static eng::test::TestContent* Content() {
        auto* content = new eng::test::TestContent();
        content->Write("Resources/snapshot/role_snapshoter.asset.json", kSnapshoter);
        content->Write("Resources/snapshot/avatar_info.asset.json", InfoWithBackground(1));
        content->Write("Resources/Anim/pose_001.clip.json", R"({"length": 2})");
        content->Write("Resources/Anim/idle.clip.json", R"({"length": 1, "loop": true})");
        content->Write("Resources/Anim/Pose.ctrl.json", R"({"defaultState": "pose_001",
            "states": [{"name": "pose_001", "clip": {"asset": "Anim/pose_001"}}]})");
        content->Write("Resources/Anim/Idle.ctrl.json", R"({"defaultState": "idle",
            "states": [{"name": "idle", "clip": {"asset": "Anim/idle"}}]})");
        content->Write("Resources/snapshot/pose_info.asset.json", R"({
            "type": "game::RoleSnapshotInfo",
            "fields": {"_animatorController": {"asset": "Anim/Pose"}}})");
        return content;
    }
    std::filesystem::path Output(const char* name) const {
        return engine.DataPath() / "snapshot" / name;
    }

    // The order of these members matters. The engine is built from the content's path, so the
    // content must be written first, and it is destroyed only after the engine that reads it. The
    // console comes before both and so covers the engine's start and end.
    eng::test::ConsoleCapture console;
    std::unique_ptr<eng::test::TestContent> content{Content()};
    eng::test::TestEngine engine{content->Path()};
    eng::Camera* camera = nullptr;
    eng::Light* light = nullptr;
    eng::SceneObject* role = nullptr;
};

TEST_F(RoleSnapshoterTest, TheCaptureIsACentredStripOfThePicturesAspect) {
    ASSERT_EQ(camera->PixelWidth(), 1920);
    ASSERT_EQ(camera->PixelHeight(), 1080);
    // The strip keeps the full height of 1080 and scales its width from a picture of 314 by 556:
    // 314 * 1080 / 556 is about 609.93. Centred on 960, it runs from about 655.04 to 1264.96.
    const eng::Rect rect = RoleSnapshotInfo().CaptureRect(*camera);
    EXPECT_NEAR(rect.width, 314.0f * 1080 / 556, 0.01f);
    EXPECT_NEAR(rect.width, 609.9f, 0.1f);
    EXPECT_NEAR(rect.x + rect.width / 2, 960.0f, 0.01f);
    EXPECT_EQ(rect.y, 0.0f);
    EXPECT_EQ(rect.height, 1080.0f);
}

TEST_F(RoleSnapshoterTest, NothingIsLoadedBeforeAPictureWasTaken) {
    // Avatar has settings but no file yet, while None has no entry in the settings at all.
    EXPECT_EQ(RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Avatar), nullptr);
    EXPECT_EQ(RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::None), nullptr);
}

TEST_F(RoleSnapshoterTest, APictureIsTakenOnTheSnapshotLayerAndLoadsBackAtItsHeight) {
    RoleSnapshoter::Instance().SaveSnapshot(RoleSnapshotId::Avatar, *camera, *role);

    // The camera sees layer 31 alone and the role is moved there with its child, which keeps the
    // rest of the scene out of the picture. The light keeps layer 0 and gains layer 31: without
    // that bit it would leave the role out. These values are read after the save, so the scene
    // stays as the capture set it.
    EXPECT_EQ(camera->cullingMask, 1 << 31);
    EXPECT_EQ(light->cullingMask, 1 | 1 << 31);
    EXPECT_EQ(camera->clearFlags, eng::CameraClearFlags::SolidColor);
    // The settings asset names neither field of view nor position, so these are the values used
    // without them.
    EXPECT_EQ(camera->fieldOfView, 30.0f);
    const eng::Vector3 at = camera->Owner()->GetTransform().Position();
    EXPECT_NEAR(at.y, 0.927f, 1e-4f);
    EXPECT_NEAR(at.z, 1.46f, 1e-4f);
    EXPECT_EQ(role->Layer(), 31);
    EXPECT_EQ(role->GetTransform().GetChild(0)->Owner()->Layer(), 31);

    ASSERT_TRUE(std::filesystem::exists(Output("avatar.png")));
    EXPECT_FALSE(std::filesystem::exists(Output("other.png"))) << "the first entry of an id wins";
    const auto picture = RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Avatar);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Height(), 556);
    // The strip is about 609.93 pixels wide and has to end up in whole pixels, so the width has
    // one pixel of play.
    EXPECT_NEAR(picture->Width(), 314, 1);
    EXPECT_EQ(picture->wrapMode, eng::TextureWrapMode::Clamp);
    EXPECT_FALSE(picture->IsReadable());
}

TEST_F(RoleSnapshoterTest, ThePoseControllerPosesTheCharacterAndWithoutOneItsOwnStays) {
    auto* animator = role->GetTransform().GetChild(0)->Owner()->AddComponent<eng::Animator>();
    const auto own = eng::Resources::Load<eng::RuntimeController>("Anim/Idle");
    animator->SetController(own);
    // Lets the animator enter its idle state before the first picture.
    engine.RunFrames(1);

    // The settings without a controller go first: the pose controller stays on the animator after
    // its picture, so the other order would leave no own controller to check.
    ASSERT_NE(
        eng::Resources::Load<RoleSnapshotInfo>("snapshot/avatar_info")->Snapshot(*camera, *role),
        nullptr);
    EXPECT_EQ(animator->Controller(), own);
    EXPECT_TRUE(animator->CurrentState().IsName("idle"));

    ASSERT_NE(
        eng::Resources::Load<RoleSnapshotInfo>("snapshot/pose_info")->Snapshot(*camera, *role),
        nullptr);
    EXPECT_NE(animator->Controller(), own);
    EXPECT_TRUE(animator->CurrentState().IsName("pose_001"));
    // Halfway through the pose clip, which is 2 long, so at 1.
    EXPECT_FLOAT_EQ(animator->CurrentState().normalizedTime, 0.5f);
}

TEST_F(RoleSnapshoterTest, ASecondPictureOfTheSameKindReplacesTheFirst) {
    RoleSnapshoter::Instance().SaveSnapshot(RoleSnapshotId::Avatar, *camera, *role);
    const std::string first = dbtest::ReadBytes(Output("avatar.png"));
    // Only the background changes, from red to black, so a difference in the bytes comes from the
    // settings read for the second picture.
    content->Write("Resources/snapshot/avatar_info.asset.json", InfoWithBackground(0));
    RoleSnapshoter::Instance().SaveSnapshot(RoleSnapshotId::Avatar, *camera, *role);
    const std::string second = dbtest::ReadBytes(Output("avatar.png"));
    // An empty read would differ from the first picture too, so it is ruled out before the
    // comparison.
    EXPECT_FALSE(second.empty());
    EXPECT_NE(second, first) << "the settings asset is read again for each picture";
}

TEST_F(RoleSnapshoterTest, AMissingPieceEndsTheOperationQuietly) {
    struct Case {
        const char* what;
        RoleSnapshotId id;
    };
    const Case cases[] = {
        {"a kind without settings", RoleSnapshotId::None},
        {"a missing settings asset", RoleSnapshotId::Poster},
        {"a file name leading out of the folder", RoleSnapshotId::Profile},
    };
    for (const Case& c : cases) {
        // Saving is tried first; the load then shows that the attempt left no picture behind.
        RoleSnapshoter::Instance().SaveSnapshot(c.id, *camera, *role);
        EXPECT_EQ(RoleSnapshoter::Instance().LoadSnapshot(c.id), nullptr) << c.what;
    }
    // From the "snapshot" folder, "../profile.png" would land in the data folder itself, so that
    // is where the file is looked for.
    EXPECT_FALSE(std::filesystem::exists(engine.DataPath() / "profile.png"));
    EXPECT_FALSE(std::filesystem::exists(Output("poster.png")));
    EXPECT_TRUE(console.Contains("[../profile.png]"));
}

TEST_F(RoleSnapshoterTest, AnEmptyOrBrokenFileLoadsAsNone) {
    // No picture has been saved here, so the folder may not exist yet, and a file stream does not
    // create one.
    std::filesystem::create_directories(Output(""));
    for (const char* bytes : {"", "not a picture"}) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before the load. Opening it also clears what the previous round wrote.
        std::ofstream(Output("avatar.png"), std::ios::binary) << bytes;
        EXPECT_EQ(RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Avatar), nullptr);
    }
}

TEST(RoleSnapshoterMissing, AMissingConfigurationHasNoKinds) {
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    // The next Instance call has to start from this engine's content, not from that of an earlier
    // test.
    RoleSnapshoter::ResetInstance();
    EXPECT_TRUE(RoleSnapshoter::Instance()._configInfos.empty());
    EXPECT_EQ(RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Avatar), nullptr);
    // No fixture does this here; it must come before the engine goes out of scope.
    RoleSnapshoter::ResetInstance();
}

// The shipped settings: the gymnast's avatar is written under the data folder's "snapshot" and
// reads back in a later run on the same folder.
TEST(ShippedRoleSnapshots, TheGymnastsAvatarIsSavedAndLoadsInTheNextRun) {
    // Declared outside the inner block, so the folder outlives the first engine and is still there
    // for the second.
    eng::test::TempFolder data("glimmer-snapshot-run");
    {
        eng::test::TestEngine first(GLIMMER_CONTENT_DIR, data.Path());
        eng::test::ConsoleCapture console;
        RoleSnapshoter::ResetInstance();
        auto* camera = eng::SceneObject::Create("SnapshotCamera")->AddComponent<eng::Camera>();
        eng::SceneObject* gymnast =
            kit::QuibLoad::Instantiate("role/player", nullptr, kit::QuibLoad::TransStayOption::Non);
        ASSERT_NE(gymnast, nullptr);
        RoleSnapshoter::Instance().SaveSnapshot(RoleSnapshotId::Avatar, *camera, *gymnast);
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "snapshot" / "avatar.png"));
        EXPECT_EQ(console.Count(eng::LogKind::Error), 0);
        (void)first.Shutdown();
    }
    eng::test::TestEngine second(GLIMMER_CONTENT_DIR, data.Path());
    // Without this the second run could be answered by the instance from the first, and the load
    // would not show that the file alone is enough.
    RoleSnapshoter::ResetInstance();
    const auto avatar = RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Avatar);
    ASSERT_NE(avatar, nullptr);
    // The shipped settings give a height of 256, unlike the 556 of the fixture's settings.
    EXPECT_EQ(avatar->Height(), 256);
    EXPECT_EQ(RoleSnapshoter::Instance().LoadSnapshot(RoleSnapshotId::Poster), nullptr);
    RoleSnapshoter::ResetInstance();
}

}  // namespace
}  // namespace game::test
