// A whole cover shoot on the shipped game: from the map's photo entrance to the fans stage,
// three shots, the photo choice, a tapped sticker and one dragged on and turned by touch alone, the
// album, the upload and the preview's hearts, star and achievement count, back to the map with the
// shot files gone; the back key; and the photo contest that the map's after-show queue opens after
// a lost show, decided by the votes the rules give the cover.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "e2e/support/CoverShootFixture.h"
#include "e2e/support/ResultPopups.h"
#include "engine/App.h"
#include "engine/SceneObject.h"
#include "engine/TapPoint.h"
#include "engine/World.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Screen.h"
#include "foundation/tree/TransformExtensions.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/photo/PhotoContestControl.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/map/MapSceneManager.h"
#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "game/core/rules/GLDStateModel.h"
#include "game/core/title/SeasonPopup.h"
#include "game/styling/covershoot/CSPreviewPanel.h"
#include "game/styling/covershoot/CSUpLoadingPanel.h"
#include "game/styling/covershoot/ContestFilterStickerView.h"
#include "game/styling/covershoot/ContestStickerItemView.h"
#include "game/styling/covershoot/ContestStickerOperateItemView.h"
#include "game/styling/covershoot/CoverShootPhotoView.h"
#include "game/styling/covershoot/CoverShootResultPopup.h"
#include "game/styling/covershoot/CoverShootSceneControl.h"
#include "kernel/CountingBackListener.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/main/QuibMainController.h"
#include "kit/role/QuibRoleControl.h"
#include "kit/tools/QBTool.h"
#include "kit/ui/QuibUINormalButton.h"
#include "support/PlayerStrokes.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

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
        if (!fs::exists(cache)) return shots;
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
    static std::optional<eng::Vector2> PressPointOf(const eng::SceneObject& object) {
        std::string error;
        std::optional<eng::Vector2> point = eng::FindTapPoint(eng::PathOf(object), error);
        EXPECT_TRUE(point) << error;
        return point;
    }
    static eng::Vector2 ScreenOf(const eng::SceneObject& object) {
        const eng::Vector3 at = kit::QBTool::GetUIToScreenPos(object.GetTransform().Position());
        return {at.x, at.y};
    }
    // Finger 0 down at `from`, ten moves on the straight line to `to`, up there.
    [[nodiscard]] bool Stroke(std::optional<eng::Vector2> from, eng::Vector2 to) {
        if (!from) return false;
        std::vector<eng::Vector2> points;
        for (int i = 0; i <= 10; ++i)
            points.push_back(*from + (to - *from) * (static_cast<float>(i) / 10.0f));
        shape::test::TraceStroke(*engine, points, 2);
        return true;
    }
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
        ASSERT_TRUE(engine->RunUntil(
            [this] {
                return InScene("CoverShoot") && Control() &&
                       !kit::QuibMainController::sceneSwitchControl &&
                       kit::QuibMainController::TouchEnable();
            },
            600));
        engine->RunFrames(2);
    }
    // Over the stage's poses and its rig's moves, her head and both feet stay inside the part of
    // the screen that a shot keeps, her head below its top edge.
    void ExpectHerWholeFigureInEveryShot() {
        role::QuibRoleEntity* role = kit::QuibRoot::GetInstance<role::QuibRoleControl>()->CurRole();
        ASSERT_NE(role, nullptr);
        eng::Transform& body = role->Owner()->GetTransform();
        std::vector<eng::Transform*> bones;
        for (const char* name : {"Bip001 Head", "Bip001 L Foot", "Bip001 R Foot"}) {
            bones.push_back(foundation::TransformExtensions::FindNode(body, name, true));
            ASSERT_NE(bones.back(), nullptr) << name;
        }
        const float shotWidth =
            static_cast<float>(
                CoverShootPhotoView::ShotSize(CoverShootPhotoView::kShotRatio).first) /
            static_cast<float>(eng::Screen::Width());
        const float left = 0.5f - shotWidth / 2;
        const float right = 0.5f + shotWidth / 2;
        for (int look = 0; look < 120; ++look) {
            engine->RunFrames(6);
            eng::Camera* camera = eng::Camera::Main();
            ASSERT_NE(camera, nullptr);
            for (size_t i = 0; i < bones.size(); ++i) {
                const eng::Vector3 seen = camera->WorldToViewportPoint(bones[i]->Position());
                EXPECT_GT(seen.z, 0) << "bone " << i << " look " << look;
                EXPECT_GT(seen.x, left) << "bone " << i << " look " << look;
                EXPECT_LT(seen.x, right) << "bone " << i << " look " << look;
                EXPECT_GT(seen.y, 0.02f) << "bone " << i << " look " << look;
                EXPECT_LT(seen.y, 0.85f) << "bone " << i << " look " << look;
            }
        }
    }
    void TakeThreeShots() {
        for (int shot = 1; shot <= 3; ++shot) {
            ASSERT_TRUE(TapKey("takePhoto")) << shot;
            engine->RunFrames(1);
            ASSERT_TRUE(TouchOn()) << shot;
            ASSERT_EQ(Shots().size(), static_cast<size_t>(shot)) << "one PNG per shot";
            if (shot < 3) engine->RunSeconds(1.1f);  // the next shot gets its own second
        }
    }
    // The votes without their random share, `multiplier` a bonus point; a negative one lets the
    // player, with fewer bonus points than her rival, win. Before Boot.
    void FixVotes(const char* multiplier) {
        content.Write("Resources/gld/contest_like_config.json",
                      std::string(R"({"BaseVotes": 100, "VotesMultiplier": )") + multiplier +
                          R"(, "VotesLevelIncrease": 0.1, "MinRandom": 1, "MaxRandom": 1})");
    }
    // Booted owing the photo contest after a lost show, the first of her career when
    // `firstLoss`, with a rival knocked out earlier this season.
    void BootOwingThePhotoContest(const char* votesMultiplier, bool firstLoss) {
        FixVotes(votesMultiplier);
        Boot();
        ContestSaveData& save = RoleModule().ContestSaveData();
        save.contestMode = ContestMode::Photo;
        save.SetContestFailed(true);
        if (!firstLoss) save.SetFirstFailedFinished();
        RoleModule().ContestGoPhoto = true;
        RoleModule().RankData().SetFailed(kKnockedOut);
        ASSERT_TRUE(RoleModule().SaveState());
        (void)Rules().LevelUnit();  // a unit made later would start its record afresh
    }
    // The map's after-show queue sends her to the photo entrance, whose bubble offers the
    // resolve; a judges shoot up to the preview, which hands its votes to the photo contest.
    void ShootForThePhotoContest() {
        Enter(kit::QuibSceneID::Map);
        ASSERT_TRUE(engine->RunUntil([] { return StagePopup() && StagePopup()->IsShowed(); }, 600));
        engine->RunSeconds(1.5f);
        EXPECT_FALSE(RoleModule().ContestGoPhoto);
        EXPECT_EQ(StagePopup()->_dialogNpc->text,
                  kit::QuibLocalization::Get("txt_npc_pr_text_resolve"));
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
        stars = 0;
        kit::QuibRoot::GetInstance<StylingProgresssCompletedSignal>()->AddListener(
            [this](GLDStylingType type) { stars += type == GLDStylingType::Photo; });
        photofreaks = Behaviours(GameCenterData::KEY_PHOTOFREAK);
        ASSERT_TRUE(TapKey("btnStickerNext"));
        ASSERT_TRUE(engine->RunUntil([] { return Find<PhotoContestControl>(); }, 300));
        const GLDContestShowVoteResult& votes = Find<CSPreviewPanel>()->_voteResult;
        const GLDContestShowVoteResult& decided = Find<PhotoContestControl>()->m_VoteResult;
        EXPECT_EQ(decided.ToString(), votes.ToString()) << "the preview's votes decide";
        EXPECT_EQ(decided.Level, Rules().LevelUnit().CurrLevel());
    }
    // Back on the map after a lost photo contest: the after-show queue shows the new season
    // first and holds the map until it is closed; then the photo entrance offers an ordinary
    // shoot.
    void ExpectAnOrdinaryShootNext() {
        ASSERT_TRUE(engine->RunUntil([] { return Find<SeasonPopup>(); }, 300))
            << "the new season is shown first";
        engine->RunFrames(1);  // started: its button comes in once the season has turned
        eng::Transform* complete =
            Find<SeasonPopup>()->Owner()->GetTransform().Find("Panel/ButtonComplete");
        ASSERT_NE(complete, nullptr);
        ASSERT_TRUE(
            engine->RunUntil([complete] { return complete->Owner()->ActiveInHierarchy(); }, 600));
        engine->RunSeconds(1);
        ASSERT_TRUE(engine->TapObject(eng::PathOf(*complete->Owner())));
        ASSERT_TRUE(engine->RunUntil(
            [] {
                auto* map = Find<MapSceneManager>();
                return map && map->IsCameraMoveEnabled() && kit::QuibMainController::TouchEnable();
            },
            600));
        ASSERT_NO_FATAL_FAILURE(OpenStagePopup());
        EXPECT_EQ(StagePopup()->_dialogNpc->text, kit::QuibLocalization::Get("txt_npc_pr_text_01"));
        ASSERT_TRUE(TapStage("fans"));
        ASSERT_TRUE(engine->RunUntil(
            [this] { return InScene("CoverShoot") && Control() && TouchOn(); }, 600));
        EXPECT_EQ(RoleModule().ContestSaveData().contestMode, ContestMode::Contest);
    }
    static int Behaviours(const char* key) {
        const auto counts = kit::QuibRoot::GetInstance<GameCenterRecordModel>()->GetState();
        const auto it = counts.m_RoleBehaviorData.find(key);
        return it == counts.m_RoleBehaviorData.end() ? 0 : it->second;
    }
    // A rival knocked out earlier this season; a new ladder has him back.
    static constexpr int32_t kKnockedOut = 9;
    int stars = 0;
    int photofreaks = 0;
    bool Decided() {
        return engine->RunUntil(
            [] {
                auto* contest = Find<PhotoContestControl>();
                return contest && contest->Failed();
            },
            900);
    }
    bool PreviewDone() {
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

    // The editor: a tapped sticker, a dropped one turned by its handle, the album, next.
    ASSERT_TRUE(engine->RunUntil([] { return Find<ContestFilterStickerView>(); }, 60));
    engine->RunSeconds(1);
    auto* editor = Find<ContestFilterStickerView>();
    const auto palette = editor->Owner()->GetComponentsInChildren<ContestStickerItemView>();
    ASSERT_FALSE(palette.empty());
    ASSERT_TRUE(Tap(palette[0]->Owner()));
    engine->RunFrames(2);
    const auto& placed = CoverShootData::Instance()->Stickers;
    ASSERT_EQ(placed.size(), 1u);
    // Another, dragged from the palette onto the photo, then turned by its handle.
    ASSERT_TRUE(
        Stroke(PressPointOf(*palette[2]->Owner()), ScreenOf(*editor->m_ContentImage->Owner())));
    ASSERT_EQ(placed.size(), 2u) << "the dropped sticker";
    ContestStickerOperateItemView& dropped = *placed.back();
    EXPECT_TRUE(dropped.isSelected());
    const eng::Vector2 centre = ScreenOf(*dropped.Owner());
    ASSERT_TRUE(Stroke(ScreenOf(*dropped.btnScale), centre + eng::Vector2{0, 600}));
    const eng::Vector3 handle = dropped.btnScale->GetTransform().LocalPosition();
    EXPECT_NEAR(handle.x, 0, 0.01f);
    EXPECT_NEAR(handle.y, 100, 0.01f) << "as far as the handle goes";
    const ContestStickerSaveInfo turned = dropped.CreateStickerSaveInfo();
    EXPECT_NEAR(turned.size.x, 141.4f, 0.05f);
    EXPECT_NEAR(turned.rotation.z, 135, 0.01f);
    EXPECT_EQ(ScreenOf(*dropped.Owner()), centre) << "the handle turns it in place";
    fs::remove_all(eng::App::PhotoAlbumPath());
    ASSERT_TRUE(TapKey("btnDownload"));
    ASSERT_TRUE(engine->RunUntil(
        [] { return fs::exists(eng::App::PhotoAlbumPath() / "contest_preview.png"); }, 120));
    ASSERT_TRUE(TouchOn());
    int completed = 0;
    kit::QuibRoot::GetInstance<StylingProgresssCompletedSignal>()->AddListener(
        [&completed](GLDStylingType type) { completed += type == GLDStylingType::Photo; });
    const int photofreak = Behaviours(GameCenterData::KEY_PHOTOFREAK);
    ASSERT_TRUE(TapKey("btnStickerNext"));
    const auto& cover = CoverShootData::Instance()->PlayerStickerSaveInfos;
    ASSERT_EQ(cover.size(), 2u);
    EXPECT_NEAR(cover[1].rotation.z, 135, 0.01f);

    // Upload, then the preview's hearts and the Photo star.
    // Its votes are drawn when it starts.
    ASSERT_TRUE(engine->RunUntil(
        [] { return Find<CSPreviewPanel>() && Find<CSPreviewPanel>()->HasStarted(); }, 150));
    EXPECT_NE(Find<CSUpLoadingPanel>(), nullptr) << "the upload screen stays under the preview";
    CSPreviewPanel* preview = Find<CSPreviewPanel>();
    const int votes = preview->_voteResult.PlayerVotes;
    EXPECT_GT(votes, 0);
    EXPECT_EQ(preview->_heartNumText->text, std::to_string(CSPreviewPanel::StartHearts(votes)));
    ASSERT_TRUE(engine->RunUntil(
        [&] { return preview->_heartNumText->text == std::to_string(votes); }, 120))
        << "the hearts count up to the votes";
    EXPECT_EQ(Behaviours(GameCenterData::KEY_PHOTOFREAK), photofreak) << "not before the star";
    ASSERT_TRUE(PreviewDone());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Behaviours(GameCenterData::KEY_PHOTOFREAK), photofreak + 1);
    EXPECT_TRUE(Shots().empty()) << "the shot files go with the shoot";
    EXPECT_TRUE(CoverShootData::Instance()->PlayerPhotoDict.empty());
    EXPECT_EQ(CoverShootData::Instance()->SelectPhotoId, CoverPhotoID::CS_Cover_02);
}

TEST_F(CoverShoot, TheFansStagesCameraKeepsHerWholeFigureInTheShot) {
    EnterShoot("fans");
    ExpectHerWholeFigureInEveryShot();
}

TEST_F(CoverShoot, TheJudgesStagesCameraKeepsHerWholeFigureInTheShot) {
    EnterShoot("judges");
    ExpectHerWholeFigureInEveryShot();
}

TEST_F(CoverShoot, TheBackKeyGivesWayToWhatIsAboveAndDuringAShotLeavesOnceTheShotHasEnded) {
    EnterShoot("fans");
    // What stands above the shoot (a popup) takes the key first.
    auto& popup =
        *eng::SceneObject::Create("Popup")->AddComponent<kernel::test::CountingBackListener>();
    ASSERT_TRUE(Control()->backButtonService);
    Control()->backButtonService->AddListener(&popup);
    engine->PressBack();
    engine->RunFrames(2);
    Control()->backButtonService->RemoveListener(&popup);
    EXPECT_EQ(popup.presses, 1);
    EXPECT_EQ(kit::QuibMainController::sceneSwitchControl, nullptr) << "the popup took it";

    // Pressed while a shot runs (touch off), the key is kept: the shot ends, then the shoot
    // leaves for the map.
    ASSERT_TRUE(TapKey("takePhoto"));
    engine->RunFrames(1);
    ASSERT_FALSE(kit::QuibMainController::TouchEnable());
    engine->PressBack();
    engine->RunFrames(2);
    EXPECT_EQ(kit::QuibMainController::sceneSwitchControl, nullptr) << "not during a shot";
    ASSERT_TRUE(engine->RunUntil([this] { return InScene("Map"); }, 600));
    EXPECT_TRUE(Shots().empty()) << "leaving deletes the shot files";
    EXPECT_TRUE(engine->RunUntil([] { return kit::QuibMainController::TouchEnable(); }, 300));
}

TEST_F(CoverShoot, AFirstLossWonByThePhotoAtLevelFifteenStartsTheNextSeasonWithATrophy) {
    ASSERT_NO_FATAL_FAILURE(BootOwingThePhotoContest("-10", true));
    Rules().StateModel().LevelRecordData().CurrLevel = {15, 1};
    Rules().StateModel().LevelRecordData().LastLevel = {14, 1};
    const int winners = Behaviours(GameCenterData::KEY_WINNER);
    const int saviours = Behaviours(GameCenterData::KEY_SAVEYOURSELF);
    ASSERT_NO_FATAL_FAILURE(ShootForThePhotoContest());
    EXPECT_TRUE(Find<CSPreviewPanel>()->InFirstFailedGuide);
    EXPECT_TRUE(console.Contains("firstImpeachTrial True")) << "the rival's votes are the guide's";
    ASSERT_TRUE(Decided());
    PhotoContestControl* contest = Find<PhotoContestControl>();
    EXPECT_TRUE(contest->InFirstFailedGuide);
    EXPECT_FALSE(*contest->Failed());
    EXPECT_TRUE(contest->Saved());
    EXPECT_EQ(stars, 0) << "the photo contest takes the star's place";
    EXPECT_EQ(Behaviours(GameCenterData::KEY_PHOTOFREAK), photofreaks);
    ASSERT_TRUE(engine->RunUntil(
        [] {
            auto* popup = Find<ContestTrophyPopup>();
            return popup && !popup->IsClosed();
        },
        600));

    // What both rows hold, read back.
    ASSERT_TRUE(RoleModule().Load());
    ASSERT_TRUE(Rules().StateModel().Load());
    EXPECT_EQ(Rules().LevelUnit().CurrLevelData(), (GLDLevelData{1, 2})) << "the next season";
    EXPECT_EQ(RoleModule().TrophyData().GetCount(1), 1);
    EXPECT_FALSE(RoleModule().RankData().IsFailed(kKnockedOut)) << "a new ladder";
    const ContestSaveData& save = RoleModule().ContestSaveData();
    EXPECT_FALSE(save.IsContestFailed());
    EXPECT_TRUE(save.contestFiled_first) << "the first-loss guide is over";
    EXPECT_TRUE(save.showRank);
    EXPECT_EQ(save.contestMode, ContestMode::Contest);
    EXPECT_EQ(RoleModule().Likes(), contest->m_VoteResult.PlayerVotes);
    EXPECT_EQ(Behaviours(GameCenterData::KEY_WINNER), winners + 1);
    EXPECT_EQ(Behaviours(GameCenterData::KEY_SAVEYOURSELF), saviours + 1);
    // The trophy closes itself and opens the new season; closing that leaves for the map.
    ASSERT_NO_FATAL_FAILURE(
        e2e::CloseResultPopupIntoTheMap(*engine, ContestResultPopup::kNewSeasonPopup));
}

TEST_F(CoverShoot, ALostPhotoContestStartsOverAtLevelOneWithTheGameOverPopup) {
    ASSERT_NO_FATAL_FAILURE(BootOwingThePhotoContest("15", false));
    ASSERT_NO_FATAL_FAILURE(ShootForThePhotoContest());
    EXPECT_TRUE(console.Contains("firstImpeachTrial False"));
    // The board is deciding: neither the back key nor the back button leaves now.
    engine->PressBack();
    engine->RunFrames(2);
    ASSERT_TRUE(kit::QuibRoot::GetInstance<kit::QuibUIButtonClickSignal>());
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
    EXPECT_FALSE(save.IsContestFailed());
    EXPECT_TRUE(save.contestFiled_first);
    EXPECT_FALSE(save.IsDeviceInit);
    EXPECT_EQ(save.contestMode, ContestMode::Contest);
    EXPECT_FALSE(RoleModule().RankData().IsFailed(kKnockedOut)) << "a new ladder";
    EXPECT_EQ(RoleModule().TrophyData().GetCount(1), 0);
    EXPECT_EQ(Find<ContestResultPopup>(), nullptr) << "a second passes first";
    ASSERT_NO_FATAL_FAILURE(
        e2e::CloseResultPopupIntoTheMap(*engine, ContestResultPopup::kGameOverPopup));
    ASSERT_NO_FATAL_FAILURE(ExpectAnOrdinaryShootNext());
}

TEST_F(CoverShoot, ThePhotoContestsRowsAreWrittenTogetherOrNotAtAll) {
    ASSERT_NO_FATAL_FAILURE(BootOwingThePhotoContest("-10", false));
    ASSERT_NO_FATAL_FAILURE(ShootForThePhotoContest());
    ExecSql(
        "CREATE TRIGGER refuse_role BEFORE UPDATE ON state WHEN NEW.state_id = "
        "'GameRoleData' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    const std::string before = SavedRules();
    ASSERT_TRUE(Decided());
    EXPECT_FALSE(Find<PhotoContestControl>()->Saved());
    EXPECT_TRUE(console.Contains("PhotoContestControl->Save"));
    EXPECT_EQ(SavedRules(), before) << "the level-up is not kept without the role record";
}

}  // namespace
}  // namespace game::test
