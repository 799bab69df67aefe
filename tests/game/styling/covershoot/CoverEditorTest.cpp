// The cover editor: tapped stickers land beside the middle of the photo and dropped ones only on
// it (a drop at the world origin included), the newest sticker is selected and on top, the corner
// handle scales and turns a sticker, the remove button takes it out of the cover, one picture is
// saved at a time, and each odd sticker tapped in a visit counts the rewarded-video bonus once.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/App.h"
#include "engine/Random.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/ui/UiRect.h"
#include "foundation/extensions/RectTransformExtensions.h"
#include "game/styling/covershoot/ContestStickerItemView.h"
#include "game/styling/covershoot/ContestStickerOperateDragButton.h"
#include "game/styling/covershoot/CoverEditorFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/role/QuibDressStateModel.h"
#include "kit/tools/QBTool.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// Drives the editor through its real handlers. Positions come in three spaces: the photo parent's
// local units for where a sticker lies, world points for drops, and screen pixels for drags.
class CoverEditor : public CoverEditorFixture {
protected:
    // Builds the three-digit name of the palette entry: 5 gives StickerItem_005 and 54 gives
    // StickerItem_054. This holds for 0 to 99. Returns null when the grid has no such child.
    ContestStickerItemView* PaletteItem(ContestFilterStickerView& editor, int index) {
        const std::string name =
            "StickerItem_" + std::string(index < 10 ? "00" : "0") + std::to_string(index);
        eng::Transform* item = editor.m_GridSticker->GetTransform().Find(name);
        return item ? item->Owner()->GetComponent<ContestStickerItemView>() : nullptr;
    }
    static eng::Vector3 Local(const ContestStickerOperateItemView& sticker) {
        return sticker.GetTransform().LocalPosition();
    }
    // A press, a move to the screen point and a release on one of a sticker's drag buttons.
    void DragTo(ContestStickerOperateDragButton& button, eng::Vector2 from, eng::Vector2 to) {
        // The calls follow the order of a real touch: press, drag start, move, drag end, release.
        // The one event object is moved between them, so the button sees the start point first and
        // the target afterwards.
        eng::PointerEvent event;
        event.position = from;
        button.OnButtonPress(true);
        button.OnQBDragStart(event);
        event.position = to;
        button.OnQBDragMove(event);
        button.OnQBDragEnd(event);
        button.OnButtonPress(false);
        engine.RunFrames(1);
    }
    static eng::Vector2 ScreenOf(const eng::SceneObject& object) {
        const eng::Vector3 at = kit::QBTool::GetUIToScreenPos(object.GetTransform().Position());
        return {at.x, at.y};
    }
};

TEST_F(CoverEditor, OpensAtTheStickerStepWithThePickedShotAndTheWholeCatalogue) {
    ContestFilterStickerView* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->m_ContentImage->sprite, nullptr);
    EXPECT_EQ(editor->m_ContentImage->sprite->Texture(), shot);
    // Indices 0 to 54, which is why entry 54 is looked up below as the last one.
    EXPECT_EQ(editor->m_GridSticker->GetTransform().ChildCount(), 55u);
    EXPECT_TRUE(editor->m_ScorllSticker->ActiveSelf());
    EXPECT_FALSE(editor->m_ScorllFilter->ActiveSelf());
    EXPECT_TRUE(editor->m_btnStickerNext->Owner()->ActiveSelf());
    EXPECT_FALSE(editor->m_btnFilterNext->Owner()->ActiveSelf());
    EXPECT_EQ(editor->GetTransform().LocalPosition().x, 0) << "on screen";
    EXPECT_NE(PaletteItem(*editor, 54), nullptr);
    EXPECT_EQ(data->PlayerFilterType, CoverShootData::kNoFilter) << "no filter step is offered";
}

TEST_F(CoverEditor, ATapLandsBesideTheMiddleAndTheNewestStickerIsSelectedOnTop) {
    // Tap positions are random; a fixed seed makes the twelve of them, and the check that both
    // sides occur, repeatable.
    eng::Random::Seed(5);
    ContestFilterStickerView* editor = OpenEditor();
    for (int i = 0; i < 12; ++i) {
        // Gives 0, 2, 4, 6, 8 and then over again. Even stickers need no unlock, so every tap
        // lands.
        PaletteItem(*editor, 2 * (i % 5))->OnButtonClick();
        engine.RunFrames(1);
    }
    const auto placed = Stickers();
    ASSERT_EQ(placed.size(), 12u);
    bool left = false, right = false;
    for (ContestStickerOperateItemView* sticker : placed) {
        const eng::Vector3 at = Local(*sticker);
        // A tapped sticker lies 120 to 200 units left or right of the middle and at most 200 above
        // or below it, so it does not cover the centre.
        const float side = std::abs(at.x);
        EXPECT_TRUE(side >= 120 && side <= 200) << at.x;
        EXPECT_TRUE(at.y >= -200 && at.y <= 200) << at.y;
        (at.x < 0 ? left : right) = true;
        EXPECT_EQ(sticker->isSelected(), sticker == placed.back());
    }
    EXPECT_TRUE(left && right) << "both sides of the middle";
    const eng::Transform& newest = placed.back()->GetTransform();
    // Later siblings are drawn above earlier ones, so the newest has to have the last index.
    EXPECT_EQ(newest.SiblingIndex() + 1, static_cast<int>(newest.Parent()->ChildCount()));
    // The twelfth tap has i = 11, and 2 * (11 % 5) = 2, hence icon_002.
    EXPECT_EQ(placed.back()->CreateStickerSaveInfo().fileName, "icon_002");
}

// The photo spans -146 to 146 across and -158 to 158 up. The lower and left edges belong to it and
// the upper and right ones do not, as the edge cases in the table show.
TEST_F(CoverEditor, ADropAddsAStickerOnlyOnThePhotoAndTheWorldOriginIsAPlaceLikeAnyOther) {
    ContestFilterStickerView* editor = OpenEditor();
    struct Case {
        const char* what;
        eng::Vector3 local;
        bool added;
    };
    const Case cases[] = {
        {"the middle", {0, 0, 0}, true},
        {"the lower left corner", {-146, -158, 0}, true},
        {"just inside the upper right", {145.5f, 157.5f, 0}, true},
        {"on the right edge", {146, 0, 0}, false},
        {"on the upper edge", {0, 158, 0}, false},
        {"left of the photo", {-147, 0, 0}, false},
        {"below the photo", {0, -159, 0}, false},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so the size is 0 or 1 and index 0 is the sticker just dropped.
        data->Stickers.clear();
        editor->AddStickerHandler(3, PhotoWorld(*editor, c.local));
        ASSERT_EQ(data->Stickers.size(), c.added ? 1u : 0u) << c.what;
        if (c.added) {
            const eng::Vector3 at = Local(*data->Stickers[0]);
            EXPECT_NEAR(at.x, c.local.x, 0.01f) << c.what;
            EXPECT_NEAR(at.y, c.local.y, 0.01f) << c.what;
        }
    }

    // Moved so that the world origin lies on the photo, a drop there lands there: it is a drop,
    // not a tap.
    data->Stickers.clear();
    eng::Transform& photo = *editor->m_ContentImage->GetTransform().Parent();
    // The offset is scaled from local to world units. With the parent at (-20, -30) local units
    // from the world origin, that origin lies at (20, 30) on the photo. Code that took a zero
    // vector to mean "no position given" would place the sticker beside the middle instead.
    photo.SetPosition(eng::Vector3{-20, -30, 0} * photo.LossyScale().x);
    editor->AddStickerHandler(3, eng::Vector3::Zero());
    ASSERT_EQ(data->Stickers.size(), 1u);
    EXPECT_NEAR(Local(*data->Stickers[0]).x, 20, 0.01f);
    EXPECT_NEAR(Local(*data->Stickers[0]).y, 30, 0.01f);
}

// At most one sticker is selected at a time, and its frame and both buttons are visible just while
// it is. A press on another sticker, or on the blank photo, takes the selection away.
TEST_F(CoverEditor, APressSelectsTheBlankPhotoDeselectsAndRemovingTakesTheStickerOut) {
    ContestFilterStickerView* editor = OpenEditor();
    editor->AddStickerHandler(0, PhotoWorld(*editor, {-60, 0, 0}));
    editor->AddStickerHandler(2, PhotoWorld(*editor, {60, 0, 0}));
    engine.RunFrames(1);
    auto placed = Stickers();
    ASSERT_EQ(placed.size(), 2u);
    ContestStickerOperateItemView& first = *placed[0];
    ContestStickerOperateItemView& second = *placed[1];
    EXPECT_FALSE(first.Frame->ActiveSelf());
    EXPECT_TRUE(second.Frame->ActiveSelf() && second.btnScale->ActiveSelf() &&
                second.btnClose->ActiveSelf());

    // Pressing the body is enough to select; no drag has to follow. It also lifts the sticker to
    // the last sibling index, above the newer one.
    first.Content->GetComponent<ContestStickerOperateDragButton>()->OnButtonPress(true);
    EXPECT_TRUE(first.isSelected());
    EXPECT_FALSE(second.isSelected());
    EXPECT_FALSE(second.Frame->ActiveSelf());
    EXPECT_EQ(first.GetTransform().SiblingIndex() + 1,
              static_cast<int>(first.GetTransform().Parent()->ChildCount()));

    ASSERT_TRUE(Click(*editor->Owner(), "btnFilterBlank"));
    EXPECT_FALSE(first.isSelected());
    EXPECT_FALSE(first.btnClose->ActiveSelf());

    // Deselecting hid the remove button, so the sticker is selected again before that button can
    // be clicked.
    first.SetSelected(true);
    ASSERT_TRUE(Click(*first.Owner(), "btnOperateClose"));
    // The frame lets the removal take effect. From here on the reference first must not be used,
    // and the check compares addresses without touching it.
    engine.RunFrames(1);
    placed = Stickers();
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], &second) << "only the selected sticker goes";
}

TEST_F(CoverEditor, TheBodyFollowsTheFingerAndTheHandleScalesAndTurnsUpToItsLimit) {
    ContestFilterStickerView* editor = OpenEditor();
    editor->AddStickerHandler(6, PhotoWorld(*editor, {0, 0, 0}));
    engine.RunFrames(1);
    ContestStickerOperateItemView& sticker = *Stickers()[0];
    // The handle sits on a corner, so the side is about the handle's distance times the square
    // root of two: 70.7 * 1.414 = 100.
    EXPECT_NEAR(
        foundation::RectTransformExtensions::GetWidth(sticker.Content->GetComponent<eng::UiRect>()),
        100.0f, 0.05f)
        << "a handle at (50, -50) gives 100 units";

    // The body: the grab point stays under the finger.
    auto& body = *sticker.Content->GetComponent<ContestStickerOperateDragButton>();
    // Grabbed 10 and 5 pixels off the centre on purpose. A body that jumped its centre to the
    // finger would end up off by just that much.
    const eng::Vector2 grab = ScreenOf(*sticker.Owner()) + eng::Vector2{10, 5};
    DragTo(body, grab, grab + eng::Vector2{70, -40});
    const eng::Vector2 moved = ScreenOf(*sticker.Owner());
    EXPECT_NEAR(moved.x, grab.x - 10 + 70, 0.01f);
    EXPECT_NEAR(moved.y, grab.y - 5 - 40, 0.01f);

    // The handle far above the centre: 100 units straight up, turned 135 degrees.
    auto& handle = *sticker.btnScale->GetComponent<ContestStickerOperateDragButton>();
    // The 600 pixels lie far beyond the reach of the handle, so its direction is followed but its
    // distance stops at 100 units.
    DragTo(handle, ScreenOf(*sticker.btnScale), moved + eng::Vector2{0, 600});
    const eng::Vector3 v = sticker.btnScale->GetTransform().LocalPosition();
    EXPECT_NEAR(v.x, 0, 0.01f);
    EXPECT_NEAR(v.y, 100, 0.01f);
    const ContestStickerSaveInfo info = sticker.CreateStickerSaveInfo();
    // A handle distance of 100 gives a side of about 100 * 1.414 = 141.4.
    EXPECT_NEAR(info.size.x, 141.4f, 0.05f);
    EXPECT_NEAR(info.size.y, 141.4f, 0.05f);
    // The unturned handle points to the lower right, at -45 degrees. Straight up is 90, and 90 -
    // (-45) = 135.
    EXPECT_NEAR(info.rotation.z, 135, 0.01f);
    const eng::Vector3 close = sticker.btnClose->GetTransform().LocalPosition();
    EXPECT_NEAR(close.y, -100, 0.01f) << "the remove button mirrors the handle";
    EXPECT_NEAR(sticker.Frame->GetTransform().LocalEulerAngles().z, 135, 0.01f);

    struct Case {
        eng::Vector2 handle;
        float angle;
    };
    // The angle is measured from the lower right diagonal: (50, 50) lies at 45, so 45 + 45 = 90,
    // and (-50, -50) at -135 gives -90. The last case has the direction of the second at twice the
    // side, to show that length has no influence.
    for (const Case c : {Case{{50, -50}, 0}, Case{{50, 50}, 90}, Case{{-50, -50}, -90},
                         Case{{70.7107f, 70.7107f}, 90}}) {
        EXPECT_NEAR(ContestStickerOperateItemView::AngleOf(c.handle), c.angle, 0.01f)
            << c.handle.x << ", " << c.handle.y;
    }
    // The exact root of two would give 141.42 for this distance of 100, which is outside the
    // tolerance. The expected side is slightly larger, so a change of the factor in SideOf shows
    // up here.
    EXPECT_NEAR(ContestStickerOperateItemView::SideOf({70.7107f, -70.7107f}), 141.44f, 0.01f);
}

// Follows one save from the click to the decoded album file, with a second click while it runs.
// That click must leave no trace: one log line, one file.
TEST_F(CoverEditor, OneSaveRunsAtATimeAndTheAlbumGetsTheEditedPicture) {
    ContestFilterStickerView* editor = OpenEditor();
    editor->AddStickerHandler(0, PhotoWorld(*editor, {0, 0, 0}));
    engine.RunFrames(2);
    // Starts from an empty album, since a picture left there under the same name would turn the
    // first save into a numbered one.
    fs::remove_all(eng::App::PhotoAlbumPath());

    ASSERT_TRUE(Click(*editor->Owner(), "btnDownload"));
    ASSERT_TRUE(Click(*editor->Owner(), "btnDownload"));
    EXPECT_TRUE(editor->isSaving);
    EXPECT_FALSE(Stickers()[0]->isSelected()) << "the saved picture shows no handles";
    ASSERT_TRUE(engine.RunUntil([&] { return !editor->isSaving; }, 200));
    EXPECT_EQ(console.Count("contest_preview.png  rect:"), 1)
        << ::testing::PrintToString(console.Texts(eng::LogKind::Error));
    const fs::path album = eng::App::PhotoAlbumPath() / "contest_preview.png";
    ASSERT_TRUE(fs::exists(album));
    EXPECT_FALSE(fs::exists(eng::App::PhotoAlbumPath() / "contest_preview (1).png"));
    // The picture passes through the temporary folder on its way, and nothing may remain there
    // afterwards.
    EXPECT_FALSE(fs::exists(eng::App::TemporaryCachePath() / "contest_preview.png"));
    EXPECT_TRUE(editor->m_btnDownload->ActiveSelf());

    // The expected size comes from the editor's own save area, cut to whole pixels by the casts
    // below.
    const eng::Rect rect = editor->SaveRect();
    std::string error;
    std::ifstream in(album, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto picture = eng::picture::Decode(bytes, &error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, static_cast<int>(rect.width));
    EXPECT_EQ(picture->height, static_cast<int>(rect.height));

    // A second save after the first has ended is a save of its own.
    ASSERT_TRUE(Click(*editor->Owner(), "btnDownload"));
    // The name is taken by now, so the album keeps the first picture and stores this one as (1).
    ASSERT_TRUE(engine.RunUntil([&] { return !editor->isSaving; }, 200));
    EXPECT_TRUE(fs::exists(eng::App::PhotoAlbumPath() / "contest_preview (1).png"));
}

TEST_F(CoverEditor, EachOddStickerTappedInAVisitCountsTheRewardedVideoBonusOnce) {
    auto model = kit::QuibRoot::GetInstance<role::QuibDressStateModel>();
    // Odd stickers are locked until unlocked. Entry 7 is left out here on purpose, for the last
    // part of the test.
    for (const char* id : {"Contest_Stickers_1", "Contest_Stickers_3", "Contest_Stickers_5"})
        model->TempUnlockItem(id);
    ContestFilterStickerView* editor = OpenEditor();
    // Sticker 1 counts, 3 counts, the second 1 is already counted and 2 is even: two bonuses,
    // though all four taps place a sticker.
    for (int index : {1, 3, 1, 2}) {
        PaletteItem(*editor, index)->OnButtonClick();
        engine.RunFrames(1);
    }
    EXPECT_EQ(Stickers().size(), 4u);
    EXPECT_EQ(UseRVCount(), 2) << "two different odd stickers, one of them twice";

    // A drop counts nothing.
    ContestStickerItemView& five = *PaletteItem(*editor, 5);
    eng::PointerEvent event;
    event.position = ScreenOf(*five.Owner());
    five.OnButtonPress(true);
    five.OnQBDragStart(event);
    event.position.x -= 40;  // sideways out of the list, which scrolls up and down
    five.OnQBDragMove(event);
    // The second move carries the sticker onto the photo before the release, since the place of
    // the release decides whether it is added.
    event.position = ScreenOf(*editor->m_ContentImage->Owner());
    five.OnQBDragMove(event);
    five.OnQBDragEnd(event);
    engine.RunFrames(2);
    EXPECT_EQ(Stickers().size(), 5u) << "dropped on the photo";
    EXPECT_EQ(UseRVCount(), 2);

    // An odd sticker still locked runs its unlock instead of landing.
    PaletteItem(*editor, 7)->OnButtonClick();
    engine.RunFrames(1);
    EXPECT_EQ(Stickers().size(), 5u);
    EXPECT_EQ(UseRVCount(), 2);
}

}  // namespace
}  // namespace game::test
