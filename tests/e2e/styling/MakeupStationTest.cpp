// The make-up and hair stations' panel and role view over the booted game: the categories and
// lists each station shows, the hair colour strip, touch while a list is replaced, what an item
// tap applies, saves and reports, the rewarded-video locks and their bonus, the character's
// reactions, the nail pose and the drag turn, and a save that fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "e2e/support/MakeupStationFixture.h"
#include "engine/Instantiate.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "game/core/common/ButtonStateControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleDress.h"
#include "kit/tools/QBCharacterAnimation.h"
#include "presentation/sound/SoundManager.h"

namespace game::test {
namespace {

using C = GameMakeupCategory;
using kit::QuibLockType;
using kit::QuibSceneID;

// Shared readers for the make-up and hair tests. A test taps through the panel, then compares
// separate witnesses of the choice: the record in memory, the saved text, the head's textures and
// particles, the points and the clips played. Most helpers just read; FacePicture makes a camera
// for its own picture and WatchClips takes over the character's clip callback.
class MakeupStation : public MakeupStationFixture {
protected:
    // Keeps the panel's order, so a test that compares with a list also checks the order of the
    // buttons. Empty entries are skipped.
    std::vector<C> Categories() const {
        std::vector<C> shown;
        for (const auto& button : Panel()->CategoryButtonList)
            if (button) shown.push_back(button->Category());
        return shown;
    }
    // An object marked for destruction can still be found in the world. It is left out here, or a
    // list that was just replaced would be counted together with its successor.
    static int LiveCount(const std::vector<eng::SceneObject*>& objects) {
        int count = 0;
        for (auto* object : objects) count += object->IsDestroyPending() ? 0 : 1;
        return count;
    }
    template <class T>
    static int Live() {
        // The destroy mark is read from the scene object, so the components found are first turned
        // into their owners.
        std::vector<eng::SceneObject*> objects;
        for (T* component : eng::World::Current().FindObjectsOfType<T>())
            objects.push_back(component->Owner());
        return LiveCount(objects);
    }
    int HeadParticles() const {
        // Particles count when they hang directly under the head bone and carry the name prefix;
        // deeper descendants are not looked at.
        eng::SceneObject* head = Gymnast()->Body()->GetBone(role::QuibRoleBoneID::Head);
        std::vector<eng::SceneObject*> particles;
        for (eng::Transform* child : head->GetTransform().Children())
            if (child->Owner()->Name().starts_with("particle_"))
                particles.push_back(child->Owner());
        return LiveCount(particles);
    }
    std::string HeadTexture(const char* property) const {
        auto material =
            Gymnast()->Body()->GetRenderer(role::QuibRoleRendererID::Head)->GetMaterial();
        // A property without a texture gives "none", so a failed comparison prints a readable name
        // and no null is followed.
        const auto texture = material->GetTexture(property);
        return texture ? texture->Name() : "none";
    }
    // The character's face as a camera one unit in front of it draws it.
    static std::vector<eng::Color32> FacePicture(eng::SceneObject& character) {
        eng::SkinnedMeshRenderer* head = nullptr;
        for (auto* renderer : character.GetComponentsInChildren<eng::SkinnedMeshRenderer>(true))
            if (renderer->Owner()->Name() == "head_smr") head = renderer;
        EXPECT_NE(head, nullptr);
        if (!head) return {};
        auto* camera = eng::SceneObject::Create("FaceCamera")->AddComponent<eng::Camera>();
        // The centre of the renderer's bounds is used, so the same code frames the character in
        // the station and a copy of her placed elsewhere.
        const eng::Vector3 face = head->GetBounds().center;
        camera->GetTransform().SetPosition(face + eng::Vector3{0, 0, 1});
        // The camera stands on the +z side of the face and looks along +z by default, so it is
        // turned half round to look back at her.
        camera->GetTransform().SetEulerAngles({0, 180, 0});
        camera->fieldOfView = 40;
        // A plain black background adds no coloured pixels of its own to the ones a test counts.
        camera->clearFlags = eng::CameraClearFlags::SolidColor;
        camera->backgroundColor = eng::Color::Black();
        auto target = std::make_shared<eng::RenderTarget>(48, 48, 24);
        // 48 by 48 gives 2304 pixels, so a test that asks for more than 100 of one colour asks for
        // a little over 4 percent of the picture.
        camera->SetTargetTexture(target);
        // Rendered on the spot: the picture shows the state at the call, with no frame run in
        // between.
        camera->Render();
        std::vector<eng::Color32> pixels;
        for (int y = 0; y < target->Height(); ++y)
            for (int x = 0; x < target->Width(); ++x) pixels.push_back(target->Pixel32(x, y));
        // Each call makes its own camera, so it is destroyed again before the next picture.
        eng::SceneObject::Destroy(camera->Owner());
        return pixels;
    }
    // The points of the current visit. They start again with a new one: the item test reads 50
    // before it leaves and 25 after one choice in the next visit.
    int Points() const { return Steps()->starTotalProgress; }
    // The text in storage, as opposed to Record(), which is the state in memory. The two differ
    // when a save fails.
    std::string SavedRecord() const { return SavedState("GameRoleData"); }
    // Every face clip the character is asked to play, in order.
    std::vector<std::string> WatchClips() {
        played_.clear();
        // Assigning the callback replaces the one before it. Tests call this after entering the
        // station, so clips asked for during the entry are not counted.
        Gymnast()->Animation()->m_OnPlayAnimation = [this](const auto& request) {
            played_.push_back(request->AnimName);
        };
        return {};
    }
    // Repeated names are kept, so a test can count how often a clip was asked for. WatchClips
    // empties the list.
    std::vector<std::string> played_;
};

TEST_F(MakeupStation, EachStationShowsItsCategoriesStartListAndTheHairStripComesAndGoes) {
    Boot();
    EnterStation(QuibSceneID::Makeup);
    EXPECT_EQ(Categories(), (std::vector<C>{C::Eyeshadow, C::Eyelash, C::Lipstick, C::Painting}));
    EXPECT_EQ(Live<MakeupItemButton>(), 16);
    EXPECT_EQ(Live<MakeupHairColorButton>(), 0);
    EXPECT_TRUE(Category(C::Eyeshadow)->m_IsSelect);
    EXPECT_FALSE(Category(C::Eyelash)->m_IsSelect);
    // The default record holds no eye shadow: nothing is selected.
    EXPECT_EQ(Panel()->m_SelectButton.Get(), nullptr);
    TapPath("UICanvas/CommonPanel/BackButton");
    // The way to the other station leads over the map, so the change of scene has to finish first.
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));

    EnterStation(QuibSceneID::Hair);
    EXPECT_EQ(Categories(), (std::vector<C>{C::Hair, C::NailShape, C::NailColor, C::NailSticker}));
    EXPECT_EQ(Live<MakeupItemButton>(), 10);
    EXPECT_EQ(Live<MakeupHairColorButton>(), 21);
    EXPECT_TRUE(Item("Hair_1")->IsSelected()) << "the record's hair";
    EXPECT_TRUE(Swatch(1)->IsSelected()) << "the record's colour";
    // Taken once and read again after the category changes: the swatches come and go, but the
    // strip that holds them stays and just moves.
    auto* strip = eng::UiRect::Of(*Panel()->_colorGridParent->Owner());
    EXPECT_EQ(strip->AnchoredPosition().x, GameMakeupPopupView::kStripShownX);
    // The opposite of the strip: inactive while the hair colours show, active once they have slid
    // away.
    EXPECT_FALSE(Panel()->_firstColor->ActiveSelf());

    // Touch stays off from the tap until the new list is in.
    TapPath(PanelPath("View/Categories/NailShape"));
    // Read directly after the tap, before more frames run, because touch comes back as soon as the
    // new list is in.
    EXPECT_FALSE(kit::QuibMainController::TouchEnable());
    ASSERT_TRUE(engine->RunUntil([] { return kit::QuibMainController::TouchEnable(); }, 60));
    EXPECT_EQ(Live<MakeupItemButton>(), 5);
    EXPECT_EQ(Live<MakeupHairColorButton>(), 0);
    EXPECT_EQ(strip->AnchoredPosition().x, GameMakeupPopupView::kStripHiddenX);
    EXPECT_TRUE(Panel()->_firstColor->ActiveSelf());
    Choose(C::Hair);
    EXPECT_EQ(Live<MakeupHairColorButton>(), 21);

    // Re-tapping the current category changes nothing.
    TapPath(PanelPath("View/Categories/Hair"));
    // A real change turns touch off at once, as the nail shape tap above shows. Touch still on
    // here means that no replacement was started.
    EXPECT_TRUE(kit::QuibMainController::TouchEnable());
    EXPECT_EQ(Live<MakeupItemButton>(), 10);
}

TEST_F(MakeupStation, ThePanelIsShownFromTheEndOfItsSlideInUntilHide) {
    Boot();
    // The scene is entered directly here, because the test has to look at the panel before its
    // slide-in has ended.
    ASSERT_TRUE(kit::QuibMainController::EnterScene(QuibSceneID::Makeup));
    ASSERT_TRUE(engine->RunUntil([] { return Panel() != nullptr; }, 600));
    EXPECT_FALSE(Panel()->IsShowed());
    EXPECT_TRUE(Panel()->CategoryButtonList.empty()) << "built once the panel is in";
    ASSERT_TRUE(engine->RunUntil([] { return Panel()->IsShowed(); }, 600));
    EXPECT_EQ(Panel()->CategoryButtonList.size(), 4u);
    EXPECT_TRUE(Panel()->IsBackButtonHolded());
    bool ended = false;
    // Hide reports its end through the callback. IsShowed turns false at once, while the panel is
    // still on its way out.
    Panel()->Hide([&ended] { ended = true; });
    EXPECT_FALSE(Panel()->IsShowed());
    ASSERT_TRUE(engine->RunUntil([&ended] { return ended; }, 60));
    // The slide ends at the x position of the panel's hide marker.
    EXPECT_EQ(Panel()->_viewParent->AnchoredPosition().x, Panel()->_hideTras->AnchoredPosition().x);
}

TEST_F(MakeupStation, ANewItemIsSavedAppliedAndCountedOnceAndASecondTapClearsIt) {
    Boot();
    EnterStation(QuibSceneID::Makeup);
    TapItem("Eyeshadow_3");
    EXPECT_EQ(Record().GetItemData(C::Eyeshadow)->index, 3);
    // The saved text is searched for the exact pair: category 4 is the eye shadow, and the index
    // is the item's number.
    EXPECT_NE(SavedRecord().find(R"({"category":4,"index":3})"), std::string::npos)
        << SavedRecord();
    // The texture name carries the index padded to three digits: 3 gives eyeshadow_003, and the
    // cleared index 0 below gives eyeshadow_000.
    EXPECT_EQ(HeadTexture("_LayerTex2"), "eyeshadow_003");
    EXPECT_EQ(HeadParticles(), 2) << "one at each eye";
    // One new choice is worth 25 points.
    EXPECT_EQ(Points(), 25);

    TapItem("Eyeshadow_3");
    EXPECT_EQ(Record().GetItemData(C::Eyeshadow)->index, 0);
    EXPECT_NE(SavedRecord().find(R"({"category":4,"index":0})"), std::string::npos);
    EXPECT_EQ(HeadTexture("_LayerTex2"), "eyeshadow_000");
    EXPECT_FALSE(Item("Eyeshadow_3")->IsSelected());
    EXPECT_EQ(Points(), 25) << "a clearing tap reports nothing";

    // Applied again in the same visit: no second step.
    TapItem("Eyeshadow_3");
    EXPECT_EQ(Points(), 25);
    TapItem("Eyeshadow_5");
    EXPECT_FALSE(Item("Eyeshadow_3")->IsSelected());
    EXPECT_TRUE(Item("Eyeshadow_5")->IsSelected());
    // Item 3 counted once and item 5 once: 25 + 25 = 50. The clearing tap and the repeat of item 3
    // added nothing.
    EXPECT_EQ(Points(), 50);

    // A later visit counts the same item again.
    TapPath("UICanvas/CommonPanel/BackButton");
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EnterStation(QuibSceneID::Makeup);
    EXPECT_TRUE(Item("Eyeshadow_5")->IsSelected()) << "the record's choice";
    TapItem("Eyeshadow_3");
    // The new visit began at 0 and has forgotten which items it counted, so item 3 brings its 25
    // again.
    EXPECT_EQ(Points(), 25);
}

TEST_F(MakeupStation, ANailChoiceSoundsAndItsSecondTapClearsIt) {
    Boot();
    EnterStation(QuibSceneID::Hair);
    Choose(C::NailShape);
    auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
    ASSERT_NE(sounds, nullptr);
    const auto playing = [sounds](const char* clip) {
        return sounds->IsClipPlaying(std::string("Sounds/") + clip, presentation::SoundLayer::Main);
    };
    // Choosing plays nail_02 and clearing plays nail_01; each check also makes sure that the other
    // clip is silent.
    TapItem("NailShape_2");
    EXPECT_TRUE(playing("nail_02"));
    EXPECT_FALSE(playing("nail_01"));
    EXPECT_EQ(Record().GetItemData(C::NailShape)->index, 2);
    // Gives nail_02 time to end, or it could still be heard when the clearing tap is checked.
    engine->RunSeconds(0.6f);
    TapItem("NailShape_2");
    EXPECT_TRUE(playing("nail_01"));
    EXPECT_FALSE(playing("nail_02"));
    EXPECT_EQ(Record().GetItemData(C::NailShape)->index, 0);
}

TEST_F(MakeupStation, TheBackKeyTapsTheCloseButtonAndLeavesForTheMapOnce) {
    Boot();
    EnterStation(QuibSceneID::Makeup);
    int closes = 0;
    // The extra handler counts clicks on the close button, which shows that the back key goes
    // through the button and does not leave by a path of its own.
    Panel()->CloseButton()->AddClickHandler([&closes](kit::QuibUINormalButton&) { ++closes; });
    engine->PressBack();
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_EQ(closes, 1);
    // The log line is counted as well, since one click could still start the change of scene
    // twice.
    EXPECT_EQ(console.Count("EnterScene is Map"), 1);
}

TEST_F(MakeupStation, TheWornHairStyleAndTheChosenColourIgnoreTheirTaps) {
    Boot();
    EnterStation(QuibSceneID::Hair);
    // Taken after the entry, so the comparison below covers just the two taps.
    const std::string saved = SavedRecord();
    TapItem("Hair_1");
    TapSwatch(1);
    EXPECT_TRUE(Item("Hair_1")->IsSelected());
    EXPECT_EQ(Points(), 0);
    EXPECT_EQ(SavedRecord(), saved);
    EXPECT_TRUE(Gymnast()->Dress()->ItemIsDressed("hair_001"));

    // The contrast to the ignored taps: another colour moves the selection, changes the record and
    // earns 25 points.
    TapSwatch(6);
    EXPECT_EQ(Record().hairColorIndex, 6);
    EXPECT_TRUE(Swatch(6)->IsSelected());
    EXPECT_FALSE(Swatch(1)->IsSelected());
    EXPECT_EQ(Points(), 25);
}

TEST_F(MakeupStation, LocksFollowTheCategoryAndTheItemIndex) {
    struct Case {
        const char* what;
        MakeupRoleItemData item;
        QuibLockType lock;
    };
    // Hair locks repeat every nine items. Index 12 leaves 3 after division by 9, so it is locked
    // like Hair 3, while Hair 5 is free. NailColor 4 is free as an item because its lock sits on
    // the category button, which the second loop checks.
    const Case items[] = {
        {"Hair 3", {C::Hair, 3}, QuibLockType::RV},
        {"Hair 4", {C::Hair, 4}, QuibLockType::RV},
        {"Hair 5", {C::Hair, 5}, QuibLockType::Non},
        {"Hair 8", {C::Hair, 8}, QuibLockType::RV},
        {"Hair 12, 12 mod 9 is 3", {C::Hair, 12}, QuibLockType::RV},
        {"NailShape 3", {C::NailShape, 3}, QuibLockType::RV},
        {"NailShape 1", {C::NailShape, 1}, QuibLockType::Non},
        {"Eyeshadow 3", {C::Eyeshadow, 3}, QuibLockType::Non},
        {"NailColor 4", {C::NailColor, 4}, QuibLockType::Non},
    };
    for (const Case& c : items) {
        // The lock is worked out from the item data alone, so this test needs no booted game.
        const kit::QuibLockableItemData data = MakeupItemButton::GetButtonStateData(c.item);
        EXPECT_EQ(data.lockType, c.lock) << c.what;
        EXPECT_EQ(data.itemId, c.item.GetItemOnlyId()) << c.what;
        EXPECT_EQ(data.price, 0) << c.what;
    }
    for (C category : {C::Eyeshadow, C::Eyelash, C::Lipstick, C::Painting, C::Hair, C::NailShape,
                       C::NailColor, C::NailSticker}) {
        const bool video = category == C::NailColor || category == C::NailSticker;
        EXPECT_EQ(MakeupCategoryButton::GetButtonStateData(category).lockType,
                  video ? QuibLockType::RV : QuibLockType::Non)
            << GameMakeupCategoryName(category);
    }
}

TEST_F(MakeupStation, EachVideoUnlockedKeyCountsTheBonusOnceAndItsStepIsAVideoStep) {
    Boot();
    EnterStation(QuibSceneID::Hair);
    TapItem("Hair_3");
    EXPECT_EQ(Record().GetItemData(C::Hair)->index, 1) << "the lock took the tap";
    // Calls the button's handler for a finished video directly, so no video has to be played.
    Item("Hair_3")->StateControl()->OnRvReleased();
    // The choice is read after two frames, not straight after the release.
    engine->RunFrames(2);
    EXPECT_EQ(Record().GetItemData(C::Hair)->index, 3);
    // A video item brings 50 points where a free one brings 25. Hair 8 has a key of its own, so it
    // brings another 50 and the total is 100.
    EXPECT_EQ(Points(), 50);
    Item("Hair_8")->StateControl()->OnRvReleased();
    engine->RunFrames(2);
    EXPECT_EQ(Points(), 100);
    EXPECT_EQ(console.Count("ReachBonusFlag : UseRV"), 2);

    // In an unlocked category every new colour is a video step, the bonus counts once.
    Choose(C::NailShape);
    // The lock takes this tap and the list stays as it is, so the test waits for the sticker items
    // after the release instead.
    TapPath(PanelPath("View/Categories/NailSticker"));
    Category(C::NailSticker)->StateControl()->OnRvReleased();
    ASSERT_TRUE(engine->RunUntil([] { return Item("NailSticker_2") != nullptr; }, 60));
    // The items exist before they have finished sliding in, so the taps wait a little longer.
    engine->RunSeconds(0.5f);
    TapItem("NailSticker_2");
    TapItem("NailSticker_4");
    // Two hair keys and one category key make 3. Both stickers fall under the category's key, so
    // the second one adds no bonus.
    EXPECT_EQ(console.Count("ReachBonusFlag : UseRV"), 3);
    EXPECT_EQ(Record().GetItemData(C::NailSticker)->index, 4);
}

TEST_F(MakeupStation, AReactionPoseIsNotRestartedAndANailChoicePlaysNone) {
    Boot();
    EnterStation(QuibSceneID::Makeup);
    WatchClips();
    TapItem("Eyeshadow_3");
    TapItem("Eyeshadow_4");
    // The second tap comes while the first reaction is current, so the clip is asked for once for
    // two choices.
    EXPECT_EQ(std::count(played_.begin(), played_.end(), "girl_face_sing"), 1);

    struct Case {
        C category;
        const char* pose;
    };
    const Case poses[] = {{C::Eyelash, "girl_face_sing"},
                          {C::Eyeshadow, "girl_face_sing"},
                          {C::Lipstick, "girl_face_look"},
                          {C::Painting, "girl_face_look"},
                          {C::Hair, "girl_face_see"},
                          {C::NailShape, ""},
                          {C::NailColor, ""},
                          {C::NailSticker, ""}};
    // PoseOf is asked directly, which covers the categories of both stations without entering the
    // other one.
    for (const Case& c : poses)
        EXPECT_EQ(MakeupRoleUnit::PoseOf(c.category), c.pose) << GameMakeupCategoryName(c.category);
}

TEST_F(MakeupStation, NailCategoriesRaiseTheHandsOnceAndMoveTheCameraInUntilHair) {
    Boot();
    EnterStation(QuibSceneID::Hair);
    // A reference, so later reads follow the camera point as it moves. The start position is a
    // copy and stays for the comparison at the end.
    eng::Transform& camera = Manager()->cameraPoint->GetTransform();
    const eng::Vector3 start = camera.Position();
    WatchClips();
    Choose(C::NailShape);
    TapPath(PanelPath("View/Categories/NailSticker"));  // the lock takes it
    // Neither the locked category nor a second tap on the current one may raise the hands again,
    // which is why the count below is 1 after three taps.
    Choose(C::NailShape);
    // Time for the camera move to finish before its position is compared.
    engine->RunSeconds(0.8f);
    EXPECT_EQ(std::count(played_.begin(), played_.end(), "nail_handup"), 1);
    const eng::Vector3 in = camera.Position();
    EXPECT_NEAR(in.x, -1.02f, 1e-3f);
    EXPECT_NEAR(in.y, 0.8262f, 1e-3f);
    EXPECT_NEAR(in.z, 2.605f, 1e-3f);
    EXPECT_NEAR(camera.EulerAngles().x, 1, 1e-2f);
    // While the hands are up, dragging must not turn her and idle clips must not switch by
    // themselves, or either would spoil the pose. Both come back with the hair category.
    EXPECT_FALSE(RoleView()->_canRotateRole);
    EXPECT_FALSE(Gymnast()->Animation()->m_AutoSwitchEanble);
    // Her hands are held up for the nails, so a nail choice must not start a face reaction.
    TapItem("NailShape_2");
    EXPECT_EQ(std::count(played_.begin(), played_.end(), "girl_face_sing"), 0);

    Choose(C::Hair);
    engine->RunSeconds(0.8f);
    EXPECT_EQ(std::count(played_.begin(), played_.end(), "nail_handdown"), 1);
    EXPECT_NEAR((camera.Position() - start).Magnitude(), 0, 1e-3f);
    EXPECT_TRUE(RoleView()->_canRotateRole);
    EXPECT_TRUE(Gymnast()->Animation()->m_AutoSwitchEanble);
}

TEST_F(MakeupStation, LeftInNailModeTheCharacterIsHandedBackAsSheWasFound) {
    Boot();
    role::QuibRoleEntity* gymnast = Gymnast();
    // Parent and controller are noted before the station is entered, because the station changes
    // the controller and the test needs the state she was found in.
    eng::Transform* parent = gymnast->GetTransform().Parent();
    auto* animator = gymnast->Owner()->GetComponentInChildren<eng::Animator>(true);
    ASSERT_NE(animator, nullptr);
    const auto controller = animator->Controller();
    EnterStation(QuibSceneID::Hair);
    EXPECT_TRUE(gymnast->Owner()->ActiveSelf());
    // Made with idle switching on when the station first asked for it.
    kit::QBCharacterAnimation* animation = gymnast->Animation();
    ASSERT_NE(animation, nullptr);
    EXPECT_NE(animator->Controller(), controller);
    Choose(C::NailShape);
    EXPECT_FALSE(animation->m_AutoSwitchEanble);
    // Leaves straight from the nail category, without going back to hair first, so leaving itself
    // has to undo the nail mode.
    TapPath("UICanvas/CommonPanel/BackButton");
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    EXPECT_EQ(gymnast->GetTransform().Parent(), parent);
    EXPECT_EQ(animator->Controller(), controller);
    EXPECT_TRUE(animation->m_AutoSwitchEanble);
    EXPECT_FALSE(animation->GetCrossEnable());
    EXPECT_EQ(animation->SceneAnimData(), nullptr);
    EXPECT_FALSE(gymnast->Owner()->ActiveSelf());
    // Handed back before the role view went, so no part of her went with it.
    gymnast->Owner()->VisitSubtree(true, [](const eng::SceneObject& part) {
        EXPECT_FALSE(part.IsDestroyPending()) << part.Name();
        return true;
    });
}

TEST_F(MakeupStation, ADragAcrossTheSceneTurnsHerHalfADegreeAUnitButNotOneBegunOnThePanel) {
    Boot();
    EnterStation(QuibSceneID::Makeup);
    engine->RunSeconds(0.6f);  // the turn to the camera is over
    // Plays one whole gesture through the signal: start, move, end. The distance is carried by the
    // middle step alone, so one call turns her once.
    auto drag = [this](float dx) {
        using S = gest::GestureRecognitionState;
        for (S state : {S::Started, S::InProgress, S::Ended}) {
            gest::DragGesture gesture;
            gesture.State = state;
            gesture.DeltaMove = {state == S::InProgress ? dx : 0, 0};
            RoleView()->dragGestureSignal->Dispatch(gesture);
        }
    };
    const auto yaw = [this] {
        // Brings the angle into the range from 0 up to 360, whichever way the engine reports it:
        // -50 becomes 310, and 310 stays 310.
        return std::fmod(Gymnast()->GetTransform().LocalEulerAngles().y + 360.0f, 360.0f);
    };
    drag(100);
    // 100 units at half a degree each are 50 degrees, taken off the starting angle of 0: 360 - 50
    // = 310.
    EXPECT_NEAR(yaw(), 310, 1e-2f);

    // A finger held on the panel.
    std::string error;
    const auto onPanel = eng::FindTapPoint(PanelPath("View"), error);
    ASSERT_TRUE(onPanel) << error;
    engine->Touch(0, eng::TouchPhase::Began, *onPanel);
    // The frame lets the touch register before the drag is sent.
    engine->RunFrames(1);
    drag(100);
    // The same drag as before. Had it counted, she would stand at 260.
    EXPECT_NEAR(yaw(), 310, 1e-2f);
    // The finger is lifted again, so the touch does not outlast the check.
    engine->Touch(0, eng::TouchPhase::Ended, *onPanel);
    engine->RunFrames(1);
}

TEST_F(MakeupStation, AChoiceThatCannotBeSavedIsReportedAndStaysApplied) {
    Boot();
    EnterStation(QuibSceneID::Makeup);
    const std::string saved = SavedRecord();
    // The trigger refuses updates of the character's row alone, so other state can still be
    // written and the failure stays limited to this save.
    ExecSql(
        "CREATE TRIGGER role_full BEFORE UPDATE ON state WHEN NEW.state_id = 'GameRoleData' "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    TapItem("Eyeshadow_7");
    EXPECT_EQ(console.Count("GameMakeupPopupView->SaveChoice: the make-up choice [Eyeshadow_7] "
                            "could not be saved, it stays applied"),
              1);
    // From here on memory and storage differ on purpose: the face, the selection and the record
    // hold item 7, while the saved text is the one from before the tap.
    EXPECT_EQ(HeadTexture("_LayerTex2"), "eyeshadow_007");
    EXPECT_TRUE(Item("Eyeshadow_7")->IsSelected());
    EXPECT_EQ(Record().GetItemData(C::Eyeshadow)->index, 7);
    EXPECT_EQ(SavedRecord(), saved);
    EXPECT_EQ(Points(), 25);
    // The database reports its refusal; nothing else goes wrong.
    EXPECT_EQ(console.Texts(eng::LogKind::Exception),
              std::vector<std::string>{"GameDB.UpdateState - disk full"});
}

// The layer a choice puts on the head is drawn: in the station, in a later scene on a copy of the
// character (as the snapshots take her), and no more once cleared. The lipstick is made pure green
// for the test, a colour nothing else near her face has.
TEST_F(MakeupStation, AChosenLipstickShowsOnTheFaceInTheStationAndInLaterRenders) {
    const eng::Color32 green{0, 255, 0, 255};
    eng::Texture2D lipstick(2, 2);
    ASSERT_TRUE(lipstick.SetPixels32(std::vector<eng::Color32>(4, green)));
    // Written before Boot, so the game loads the green picture in place of its own.
    content.Write("Resources/texture/lipstick/lipgloss_003.png", lipstick.EncodeToPNG());
    const auto greenPixels = [green](const std::vector<eng::Color32>& pixels) {
        // Counts exact matches. A pixel where the green is blended with something else does not
        // count.
        return std::count(pixels.begin(), pixels.end(), green);
    };
    Boot();
    EnterStation(QuibSceneID::Makeup);
    eng::SceneObject& gymnast = *Gymnast()->Owner();
    // The baseline: with 0 here, green found later must come from the lipstick.
    EXPECT_EQ(greenPixels(FacePicture(gymnast)), 0) << "the bare face";
    Choose(C::Lipstick);
    TapItem("Lipstick_3");
    EXPECT_GT(greenPixels(FacePicture(gymnast)), 100) << "in the station";

    TapPath("UICanvas/CommonPanel/BackButton");
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 300));
    // Copied after she has been handed back from the station, so the layer has to be part of the
    // character herself and not of the station's view.
    eng::SceneObject* copy = eng::Instantiate(gymnast, nullptr, eng::StayOption::None);
    ASSERT_NE(copy, nullptr);
    // Far from the original, so that the camera in front of the copy does not catch her too.
    copy->GetTransform().SetPosition({100, 0, 0});
    // She is inactive once handed back and the copy takes that over, so it has to be switched on
    // before it can be drawn.
    copy->SetActive(true);
    EXPECT_GT(greenPixels(FacePicture(*copy)), 100) << "a copy of her in the next scene";
    eng::SceneObject::Destroy(copy);

    EnterStation(QuibSceneID::Makeup);
    Choose(C::Lipstick);
    TapItem("Lipstick_3");  // the selected item: cleared
    EXPECT_EQ(greenPixels(FacePicture(gymnast)), 0) << "cleared";
}

}  // namespace
}  // namespace game::test
