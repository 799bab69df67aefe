// The season popup's saved-show carousel over its shipped template: which frames, arrows and play
// button show for 0, 1 and 3 saved shows, slides and play while a slide runs (the replay scene
// asked for, the map's cached canvas forgotten), the screenshot area on a 4:3 screen, the
// screenshots read from the contest folder and the names refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/App.h"
#include "engine/WriteFile.h"
#include "engine/gfx/PictureCodec.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/test/TestEngine.h"
#include "game/contest/ContestFixture.h"
#include "game/contest/replay/GameReplayView.h"
#include "game/contest/replay/ReplayTalkItem.h"
#include "kit/main/QuibMainController.h"

namespace game::test {
namespace {

// Shows go into the role's data together with real PNG files, and the carousel opened over them is
// driven through its click signal. A screenshot's width stands for its level, so a test can tell
// which show a frame holds from the loaded texture. Three frames serve any number of shows: after
// a slide the frame that left on one side jumps to the other, so a frame's array index tells its
// screen position only until the first slide. Shows and screen size are therefore set before the
// view is opened.
class SavedShowsCarouselTest : public ContestFixture {
protected:
    void TearDown() override {
        // The screen size is shared by all tests in the process, so it is put back even though
        // only one test changes it.
        eng::Screen::SetSize(width, height);
        ContestFixture::TearDown();
    }

    // Saved shows of season 2, levels 1..count, each with a w x 3 screenshot in the contest folder.
    void SaveShows(int count) {
        for (int level = 1; level <= count; ++level) {
            ContestReplayItemData show;
            show.season = 2;
            show.level = level;
            // A bare file name: the view looks for it in the contest folder, where the picture is
            // written two lines on.
            show.shotPath = "shot_" + std::to_string(level) + ".png";
            // Two entries, which is the number of comments expected beside the show in the middle.
            show.talkData = {{1, 2}, {3, 4}};
            // Level 1 gets a picture 2 pixels wide, level 3 one of 4, which ShotLevel turns back
            // into the level.
            WritePng(eng::App::PersistentDataPath() / "contest" / show.shotPath, level + 1);
            Role().ReplayData().AddContestReplayData(&show);
        }
    }
    static void WritePng(const std::filesystem::path& file, int width) {
        // Four bytes per pixel and three rows, so a width of 4 takes 4 × 3 × 4 = 48 bytes. The
        // buffer has to match the stated size.
        const eng::picture::Pixels pixels{width, 3, std::vector<std::uint8_t>(width * 3 * 4, 90)};
        std::filesystem::create_directories(file.parent_path());
        const auto png = eng::picture::EncodePng(pixels, nullptr);
        // A failed assertion leaves only this helper; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(png);
        ASSERT_TRUE(eng::WriteFileAtomically(file, *png));
    }
    GameReplayView* Open() {
        GameReplayView* view = Make<GameReplayView>("contest/season_replay");
        engine.RunFrames(1);
        return view;
    }
    static void Click(GameReplayView& view, kit::QuibUINormalButton* button) {
        // The click enters at the view's signal, past any hit test, so a button that is hidden or
        // covered can be sent as well.
        view.buttonClickSignal->Dispatch(button);
    }
    static bool Shown(const eng::Ref<kit::QuibUINormalButton>& button) {
        return button->Owner()->ActiveSelf();
    }
    // 0 is the middle of the carousel; its neighbours stand at minus and plus the move distance.
    static float X(eng::Behaviour* view) {
        return view->Owner()->GetComponent<eng::UiRect>()->AnchoredPosition3D().x;
    }
    // The level whose screenshot the frame shows (its width less one), -1 for none.
    static int ShotLevel(const GameReplayItemView& frame) {
        const auto& sprite = frame.m_SceneShot->sprite;
        // The sprite must be the one the frame loaded itself; a picture that is merely set in the
        // template gives -1. A texture 4 wide gives level 3.
        return sprite && sprite == frame.m_Sprite2D ? frame.m_Texture2D->Width() - 1 : -1;
    }

    // Read when the fixture is constructed, before a test body can change the size.
    int width = eng::Screen::Width();
    int height = eng::Screen::Height();
};

TEST_F(SavedShowsCarouselTest, TheNewestShowStartsInTheMiddleWithArrowsToItsNeighbours) {
    struct Case {
        const char* what;
        int shows;
        bool left, right, play;
        std::vector<int> levels;  // frames 0, 1, 2
        std::vector<bool> empty;
    };
    // Frame 1 is the middle. With three shows it holds the newest, level 3, the older level 2
    // stands on its left, and the right stays empty, so only the left arrow shows.
    const Case cases[] = {
        {"no shows", 0, false, false, false, {-1, -1, -1}, {true, true, true}},
        {"one show", 1, false, false, true, {-1, 1, -1}, {true, false, true}},
        {"three shows", 3, true, false, true, {2, 3, -1}, {false, false, true}},
    };
    for (const Case& c : cases) {
        // Empties the list, so the number of shows in a case is exactly the one it saves.
        Role().ReplayData().Init();
        SaveShows(c.shows);
        GameReplayView& view = *Open();
        EXPECT_EQ(Shown(view.m_ButtonLeft), c.left) << c.what;
        EXPECT_EQ(Shown(view.m_ButtonRight), c.right) << c.what;
        EXPECT_EQ(Shown(view.m_ButtonPlay), c.play) << c.what;
        for (int i = 0; i < 3; ++i) {
            const GameReplayItemView& frame = *view.m_ItemArray[static_cast<std::size_t>(i)];
            EXPECT_EQ(ShotLevel(frame), c.levels[static_cast<std::size_t>(i)]) << c.what << i;
            EXPECT_EQ(frame.m_EmptySign->ActiveSelf(), c.empty[static_cast<std::size_t>(i)])
                << c.what << " frame " << i;
        }
        const std::size_t comments = view.m_TalkArray[1]
                                         ->m_TalkRoot->Owner()
                                         ->GetComponentsInChildren<ReplayTalkItem>(true)
                                         .size();
        // The middle place has one comment per talk entry of its show, and none when there is no
        // show.
        EXPECT_EQ(comments, c.shows ? 2u : 0u) << c.what;
        if (c.shows == 0) {
            EXPECT_EQ(view.m_Tittle->text, "Saved shows") << "the scene text stays";
        }
        eng::SceneObject::Destroy(view.Owner());
        engine.RunFrames(1);
    }
}

TEST_F(SavedShowsCarouselTest, SlidesWalkToTheOldestShowAndIgnoreArrowsMeanwhile) {
    SaveShows(3);
    GameReplayView& view = *Open();
    EXPECT_EQ(view.m_Tittle->text, "Season 2 Episode 3");

    Click(view, view.m_ButtonLeft.Get());
    EXPECT_TRUE(view.m_InMove);
    Click(view, view.m_ButtonLeft.Get());  // during the slide: ignored
    Click(view, view.m_ButtonRight.Get());
    // Half a second is enough for the slide to finish, as the flag below confirms.
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(view.m_InMove);
    // IDs count from 0, so the newest of three is 2 and one step left is 1. Had the second left
    // click counted, it would be 0; had the right one, 2 again.
    EXPECT_EQ(view.m_DataControl->showID(), 1);
    // Frame 0, formerly the left neighbour, is now the middle one.
    EXPECT_EQ(view.m_DataControl->showIndex(), 0);
    EXPECT_TRUE(Shown(view.m_ButtonLeft));
    EXPECT_TRUE(Shown(view.m_ButtonRight));
    EXPECT_EQ(X(view.m_ItemArray[0].Get()), 0);
    // Frame 2 was the empty one on the right. It has moved round to the left and loaded level 1
    // for the next slide.
    EXPECT_EQ(ShotLevel(*view.m_ItemArray[2]), 1) << "the jumped frame holds the older show";

    Click(view, view.m_ButtonLeft.Get());
    engine.RunSeconds(0.5f);
    EXPECT_EQ(view.m_DataControl->showID(), 0);
    EXPECT_EQ(view.m_Tittle->text, "Season 2 Episode 1");
    EXPECT_FALSE(Shown(view.m_ButtonLeft)) << "the oldest show is in the middle";
    EXPECT_TRUE(Shown(view.m_ButtonRight));
    EXPECT_EQ(ShotLevel(*view.m_ItemArray[2]), 1);
    // The frame that was filled in advance has arrived in the middle, with its picture unchanged.
    EXPECT_EQ(X(view.m_ItemArray[2].Get()), 0);
}

TEST_F(SavedShowsCarouselTest, PlayDuringASlideReplaysTheShowInTheMiddleThen) {
    SaveShows(3);
    GameReplayView& view = *Open();
    Click(view, view.m_ButtonLeft.Get());
    engine.RunSeconds(0.5f);
    Click(view, view.m_ButtonLeft.Get());
    // The first slide went from level 3 to 2; the second is under way to level 1, so the middle is
    // still level 2 when play is clicked.
    ASSERT_TRUE(view.m_InMove);
    controllerObject->DontDestroyOnLoad();  // as the game's own main controller
    // A canvas cached from the map, which outlives it here: the replay's scene must not get it.
    eng::SceneObject* mapCanvas = eng::SceneObject::Create("MapCanvas", controllerObject.Get());
    // The canvas hangs under the controller, which survives the scene change, so comparing its
    // pointer at the end is meaningful.
    kit::QuibMainController::SetCanvas_UI(mapCanvas);
    Click(view, view.m_ButtonPlay.Get());
    ASSERT_TRUE(Role().CurReplayData);
    EXPECT_EQ(Role().CurReplayData->level, 2) << "the slide has not arrived";
    EXPECT_FALSE(TouchOn()) << "the replay scene is on its way";
    // Touch comes back when the change of scene is over; only then are the request and the canvas
    // checked.
    EXPECT_TRUE(engine.RunUntil([this] { return TouchOn(); }, 100));
    EXPECT_TRUE(console.Contains("ContestReplay")) << "the replay scene was asked for";
    EXPECT_NE(kit::QuibMainController::Canvas_UI(), mapCanvas) << "the cached canvas is forgotten";
}

TEST_F(SavedShowsCarouselTest, OnA4To3ScreenTheScreenshotAreaWidens) {
    // The size is set before the view opens, because the view fits itself to the screen at that
    // point. 1024 / 768 is 4:3.
    eng::Screen::SetSize(1024, 768);
    SaveShows(2);
    GameReplayView& view = *Open();
    EXPECT_FLOAT_EQ(view.m_VideoRoot->SizeDelta().x, 624);
    EXPECT_FLOAT_EQ(view.m_VideoView->AnchoredPosition3D().x, 147);
    EXPECT_FLOAT_EQ(view.m_CommentView->AnchoredPosition3D().x, 147);
    // The slide distance equals the width of the area, so the neighbours stand exactly one area
    // away at -624 and 624.
    EXPECT_FLOAT_EQ(view.m_MoveDistance, 624);
    EXPECT_FLOAT_EQ(X(view.m_ItemArray[0].Get()), -624);
    EXPECT_FLOAT_EQ(X(view.m_ItemArray[2].Get()), 624);
}

TEST_F(SavedShowsCarouselTest, AScreenshotNameLeavingTheContestFolderIsRefused) {
    // The file that the bad names point to does exist, one level above the contest folder. Without
    // it the missing texture would prove nothing about the refusal.
    WritePng(eng::App::PersistentDataPath() / "x", 5);
    struct Case {
        const char* what;
        const char* shotPath;
        bool warned;
    };
    // The second name goes down one folder and up two, so it ends at the same file as the first.
    // The last two names stay inside the folder and simply have no picture, which is no reason to
    // warn.
    const Case cases[] = {
        {"a parent folder", "../x", true},
        {"a sub-folder", "sub/../../x", true},
        {"an empty name", "", false},
        {"a missing file", "gone.png", false},
    };
    for (const Case& c : cases) {
        // A warning from the previous case would otherwise count for this one.
        console.Clear();
        Role().ReplayData().Init();
        ContestReplayItemData show;
        show.shotPath = c.shotPath;
        Role().ReplayData().AddContestReplayData(&show);
        GameReplayView& view = *Open();
        const GameReplayItemView& middle = *view.m_ItemArray[1];
        EXPECT_FALSE(middle.m_Texture2D) << c.what;
        EXPECT_TRUE(middle.m_SceneShot->Enabled()) << c.what;
        // A show without a picture is still a show: its frame stays in use and is not marked
        // empty.
        EXPECT_FALSE(middle.m_EmptySign->ActiveSelf()) << c.what;
        EXPECT_EQ(console.Contains("no file name of the contest folder"), c.warned) << c.what;
        eng::SceneObject::Destroy(view.Owner());
        engine.RunFrames(1);
    }
}

}  // namespace
}  // namespace game::test
