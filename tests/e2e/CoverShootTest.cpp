// A whole cover shoot on the shipped game: from the map's photo entrance to the fans stage,
// three shots, the photo choice, a sticker, the album, the upload and the preview's hearts and
// star, back to the map with the shot files gone; and the photo contest after a lost show.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CoverShootFixture.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/photo/PhotoContestControl.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/styling/covershoot/CSPreviewPanel.h"
#include "game/styling/covershoot/CSUpLoadingPanel.h"
#include "game/styling/covershoot/ContestFilterStickerView.h"
#include "game/styling/covershoot/ContestStickerItemView.h"
#include "game/styling/covershoot/CoverShootPhotoView.h"
#include "game/styling/covershoot/CoverShootResultPopup.h"
#include "game/styling/covershoot/CoverShootSceneControl.h"
#include "kit/core/QuibRoot.h"
#include "kit/main/QuibMainController.h"
#include "kit/ui/QuibUINormalButton.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

// The helpers walk the shoot as a player would, by tapping buttons found by key and waiting until
// touch is enabled again. EnterShoot or ShootForThePhotoContest comes first in a test, since each
// boots the game; the second goes on through the shots, the choice and the editor up to the photo
// contest.
class CoverShoot : public CoverShootFixture {
protected:
    static CoverShootSceneControl* Control() {
        return eng::World::Current().FindObjectOfType<CoverShootSceneControl>();
    }
    template <class T>
    static T* Find() {
        return eng::World::Current().FindObjectOfType<T>();
    }
    static std::vector<fs::path> Shots() {
        std::vector<fs::path> shots;
        const fs::path cache = eng::App::TemporaryCachePath();
        // Without this check the directory iterator would throw when the cache folder does not
        // exist yet; no folder simply means no shots.
        if (!fs::exists(cache)) return shots;
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test: shot_1.png counts, my_shot_1.png does not.
        for (const auto& entry : fs::directory_iterator(cache))
            if (entry.path().filename().string().rfind("shot_", 0) == 0)
                shots.push_back(entry.path());
        return shots;
    }
    // The button with that key anywhere in the scene, active.
    static kit::QuibUINormalButton* Button(const std::string& key) {
        for (auto* button : eng::World::Current().FindObjectsOfType<kit::QuibUINormalButton>())
            if (button->ButtonKey() == key && button->Owner()->ActiveInHierarchy()) return button;
        return nullptr;
    }
    // False when no active button has the key, so a hidden button fails the step instead of being
    // tapped.
    [[nodiscard]] bool TapKey(const std::string& key) {
        kit::QuibUINormalButton* button = Button(key);
        return button && Tap(button->Owner());
    }
    bool TouchOn() {
        return engine->RunUntil([] { return kit::QuibMainController::TouchEnable(); }, 300);
    }
    void EnterShoot(const char* stage) {
        Boot();
        EnterMap();
        OpenStagePopup();
        ASSERT_TRUE(TapStage(stage));
        // Finding the control is not enough: the scene switch must be over and touch enabled
        // again, or the first tap could be lost.
        ASSERT_TRUE(engine->RunUntil(
            [this] {
                return InScene("CoverShoot") && Control() &&
                       !kit::QuibMainController::sceneSwitchControl &&
                       kit::QuibMainController::TouchEnable();
            },
            600));
        engine->RunFrames(2);
    }
    void TakeThreeShots() {
        for (int shot = 1; shot <= 3; ++shot) {
            ASSERT_TRUE(TapKey("takePhoto")) << shot;
            // The tap gets a frame to take effect. Without it TouchOn could succeed at once on the
            // state from before the shot, and the files would be counted too early.
            engine->RunFrames(1);
            ASSERT_TRUE(TouchOn()) << shot;
            ASSERT_EQ(Shots().size(), static_cast<size_t>(shot)) << "one PNG per shot";
            if (shot < 3) engine->RunSeconds(1.1f);  // the next shot gets its own second
        }
    }
    // A shoot owing the photo contest, up to the preview, whose votes become these.
    void ShootForThePhotoContest(int playerVotes, int aiVotes) {
        Boot();
        EnterMap();
        // The save is put into the state of a player who lost a show and now owes the photo
        // contest. This comes before the stage popup opens, so the shoot is entered with the debt
        // already recorded.
        ContestSaveData& save = RoleModule().ContestSaveData();
        save.contestMode = ContestMode::Photo;
        save.SetContestFailed(true);
        save.SetFirstFailedFinished();
        OpenStagePopup();
        ASSERT_TRUE(TapStage("judges"));
        ASSERT_TRUE(engine->RunUntil(
            [this] { return InScene("CoverShoot") && Control() && TouchOn(); }, 600));
        engine->RunFrames(2);
        TakeThreeShots();
        ASSERT_TRUE(engine->RunUntil(
            [] {
                auto* choice = Find<CoverShootResultPopup>();
                return choice && choice->_photoViewDict.size() == 3;
            },
            60));
        ASSERT_TRUE(TouchOn());
        ASSERT_TRUE(Tap(
            Find<CoverShootResultPopup>()->_photoViewDict.at(CoverPhotoID::CS_Cover_01)->Owner()));
        engine->RunSeconds(0.5f);
        ASSERT_TRUE(TapKey("SureSelect"));
        ASSERT_TRUE(engine->RunUntil([] { return Find<ContestFilterStickerView>(); }, 60));
        engine->RunSeconds(1);
        ASSERT_TRUE(TapKey("btnStickerNext"));
        ASSERT_TRUE(engine->RunUntil([] { return Find<CSPreviewPanel>(); }, 150));
        // The votes are replaced as soon as the preview is found and before the wait for the
        // contest, so the verdict rests on the numbers passed in: 10 to 90 is a loss, 120 to 40 a
        // win.
        CSPreviewPanel* preview = Find<CSPreviewPanel>();
        preview->_voteResult.PlayerVotes = playerVotes;
        preview->_voteResult.AiVotes = aiVotes;
        ASSERT_TRUE(engine->RunUntil([] { return Find<PhotoContestControl>(); }, 200));
    }
    bool Decided() {
        return engine->RunUntil(
            [] {
                auto* contest = Find<PhotoContestControl>();
                // Failed() is tested here for holding a verdict, not for its value: it converts to
                // true for a win as well as a loss. The outcome itself is read with
                // *contest->Failed().
                return contest && contest->Failed();
            },
            900);
    }
    bool PreviewDone() {
        // TouchOn runs the engine itself, so it stands last and is reached just when the map is
        // the current scene.
        return engine->RunUntil([this] { return InScene("Map") && TouchOn(); }, 900);
    }
};

TEST_F(CoverShoot, FromThePhotoEntranceToTheCoverAndBackToTheMap) {
    EnterShoot("fans");
    CoverShootSceneControl* control = Control();
    EXPECT_EQ(control->_shotCounter->text, "3");
    EXPECT_TRUE(Rules().FTUEUnit().IsStepCompleted(GLDFTUEStepId::Photo));
    TakeThreeShots();
    EXPECT_FALSE(control->m_ShotButton->ActiveSelf()) << "the shutter goes after the third shot";

    // The photo choice: thumbnails drop in, the second is picked.
    ASSERT_TRUE(engine->RunUntil(
        [] {
            auto* choice = Find<CoverShootResultPopup>();
            return choice && choice->_photoViewDict.size() == 3;
        },
        60));
    ASSERT_TRUE(TouchOn());
    CoverShootResultPopup* choice = Find<CoverShootResultPopup>();
    EXPECT_FALSE(choice->mBtnOk->ActiveSelf());
    ASSERT_TRUE(Tap(choice->_photoViewDict.at(CoverPhotoID::CS_Cover_02)->Owner()));
    EXPECT_EQ(CoverShootData::Instance()->SelectPhotoId, CoverPhotoID::CS_Cover_02);
    engine->RunSeconds(0.5f);
    ASSERT_TRUE(TapKey("SureSelect"));

    // The editor: a sticker, the album, next.
    ASSERT_TRUE(engine->RunUntil([] { return Find<ContestFilterStickerView>(); }, 60));
    engine->RunSeconds(1);
    auto* editor = Find<ContestFilterStickerView>();
    ASSERT_FALSE(editor->Owner()->GetComponentsInChildren<ContestStickerItemView>().empty());
    ASSERT_TRUE(
        Tap(editor->Owner()->GetComponentsInChildren<ContestStickerItemView>()[0]->Owner()));
    engine->RunFrames(2);
    ASSERT_EQ(CoverShootData::Instance()->Stickers.size(), 1u);
    // A contest_preview.png left by an earlier run would satisfy the wait below at once, so the
    // album is emptied before the download.
    fs::remove_all(eng::App::PhotoAlbumPath());
    ASSERT_TRUE(TapKey("btnDownload"));
    ASSERT_TRUE(engine->RunUntil(
        [] { return fs::exists(eng::App::PhotoAlbumPath() / "contest_preview.png"); }, 120));
    ASSERT_TRUE(TouchOn());
    int completed = 0;
    // The comparison adds 1 for Photo and 0 for other types. The listener is in place before the
    // editor is left, so the final count of 1 shows that the star came, and came once.
    kit::QuibRoot::GetInstance<StylingProgresssCompletedSignal>()->AddListener(
        [&completed](GLDStylingType type) { completed += type == GLDStylingType::Photo; });
    ASSERT_TRUE(TapKey("btnStickerNext"));
    EXPECT_EQ(CoverShootData::Instance()->PlayerStickerSaveInfos.size(), 1u);

    // Upload, then the preview's hearts and the Photo star.
    ASSERT_TRUE(engine->RunUntil([] { return Find<CSPreviewPanel>(); }, 150));
    EXPECT_NE(Find<CSUpLoadingPanel>(), nullptr) << "the upload screen stays under the preview";
    CSPreviewPanel* preview = Find<CSPreviewPanel>();
    // This test does not set the votes, so they are read from the panel and the expected text is
    // worked out from them with StartHearts.
    const int votes = preview->_voteResult.PlayerVotes;
    EXPECT_EQ(preview->_heartNumText->text, std::to_string(CSPreviewPanel::StartHearts(votes)));
    ASSERT_TRUE(PreviewDone());
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Shots().empty()) << "the shot files go with the shoot";
    // The photos are dropped at the end of the shoot, but the choice of cover has to outlive them.
    EXPECT_TRUE(CoverShootData::Instance()->PlayerPhotoDict.empty());
    EXPECT_EQ(CoverShootData::Instance()->SelectPhotoId, CoverPhotoID::CS_Cover_02);
}

TEST_F(CoverShoot, ALostPhotoContestStartsOverAtLevelOneWithTheGameOverPopup) {
    ShootForThePhotoContest(10, 90);
    // The board is deciding: neither the back key nor the back button leaves now.
    engine->PressBack();
    engine->RunFrames(2);
    ASSERT_TRUE(kit::QuibRoot::GetInstance<kit::QuibUIButtonClickSignal>());
    // The click is dispatched straight through the signal for each back button found, so the check
    // does not depend on the button being visible or within reach of a tap.
    for (auto* button : eng::World::Current().FindObjectsOfType<kit::QuibUINormalButton>())
        if (button->UseButtonID() && button->ButtonID() == kit::QuibUIButtonID::Common_Back)
            kit::QuibRoot::GetInstance<kit::QuibUIButtonClickSignal>()->Dispatch(button);
    engine->RunFrames(2);
    EXPECT_EQ(kit::QuibMainController::sceneSwitchControl, nullptr);
    ASSERT_TRUE(Decided());
    PhotoContestControl* contest = Find<PhotoContestControl>();
    EXPECT_TRUE(*contest->Failed());
    EXPECT_TRUE(contest->Saved());
    EXPECT_EQ(Rules().LevelUnit().CurrLevel(), 1);
    const ContestSaveData& save = RoleModule().ContestSaveData();
    // The loss settles the debt: the failed flag is cleared and the mode returns to the normal
    // contest, while contestFiled_first stays set.
    EXPECT_FALSE(save.IsContestFailed());
    EXPECT_TRUE(save.contestFiled_first);
    EXPECT_FALSE(save.IsDeviceInit);
    EXPECT_EQ(save.contestMode, ContestMode::Contest);
    EXPECT_EQ(Find<ContestResultPopup>(), nullptr) << "a second passes first";
    ASSERT_TRUE(engine->RunUntil([] { return Find<ContestResultPopup>(); }, 120));
}

TEST_F(CoverShoot, ThePhotoContestsRowsAreWrittenTogetherOrNotAtAll) {
    ShootForThePhotoContest(120, 40);
    // The trigger makes SQLite refuse updates to the role row and leaves other rows writable.
    // ABORT undoes just the failing statement, so a rules row written earlier in the same
    // transaction would remain unless the game rolls the whole transaction back. It is added after
    // the shoot so that earlier saves go through.
    ExecSql(
        "CREATE TRIGGER refuse_role BEFORE UPDATE ON state WHEN NEW.state_id = "
        "'GameRoleData' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // Taken before the verdict, because the save under test happens while Decided runs. The
    // contest must still reach its verdict when that save is refused.
    const std::string before = SavedRules();
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(Find<PhotoContestControl>()->Saved());
    EXPECT_TRUE(console.Contains("PhotoContestControl->Save"));
    EXPECT_EQ(SavedRules(), before) << "the level-up is not kept without the role record";
}

}  // namespace
}  // namespace game::test
