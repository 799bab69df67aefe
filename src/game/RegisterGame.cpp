#include "game/RegisterGame.h"

#include "engine/EngineJson.h"
#include "game/contest/dance/DanceControl.h"
#include "game/contest/dance/DrawAnimationEvent.h"
#include "game/contest/dance/DrawDemo.h"
#include "game/contest/dance/DrawEdit.h"
#include "game/contest/dance/DrawGesturesTip.h"
#include "game/contest/dance/DrawTest.h"
#include "game/contest/dance/DrawTip.h"
#include "game/contest/dance/DrawTipModelControl.h"
#include "game/contest/judging/CompetitorFans.h"
#include "game/contest/judging/CompetitorItem.h"
#include "game/contest/judging/CompetitorMove.h"
#include "game/contest/judging/CompetitorName.h"
#include "game/contest/judging/CompetitorStar.h"
#include "game/contest/judging/CompetitorStarItem.h"
#include "game/contest/judging/ContestCompetitor.h"
#include "game/contest/judging/ContestEliminationTip.h"
#include "game/contest/judging/ContestRaterControl.h"
#include "game/contest/judging/ContestRaterDialogControl.h"
#include "game/contest/judging/ContestRaterDialogItem.h"
#include "game/contest/judging/ContestRaterStar.h"
#include "game/contest/judging/ContestResultPopup.h"
#include "game/contest/judging/ContestTrophyPopup.h"
#include "game/contest/judging/JudgeButtonControl.h"
#include "game/contest/moves/ContestStepControl.h"
#include "game/contest/moves/ContestStepGoButton.h"
#include "game/contest/moves/ContestStepItem.h"
#include "game/contest/moves/ContestStepSelectItem.h"
#include "game/contest/moves/ContestTypeControl.h"
#include "game/contest/moves/ContestTypeSelectItem.h"
#include "game/contest/moves/ContestTypeSelectState.h"
#include "game/contest/photo/PhotoContestControl.h"
#include "game/contest/replay/ContestReplayControl.h"
#include "game/contest/replay/ContestReplayPause.h"
#include "game/contest/replay/GameRankTypeButton.h"
#include "game/contest/replay/GameReplayItemView.h"
#include "game/contest/replay/GameReplayView.h"
#include "game/contest/replay/RankTalkControl.h"
#include "game/contest/replay/RankVideoCategoryControl.h"
#include "game/contest/replay/RankVideoPopup.h"
#include "game/contest/replay/ReplayTalkItem.h"
#include "game/contest/scene/ContestSceneManager.h"
#include "game/contest/scene/ContestSceneModule.h"
#include "game/contest/season/GameSeasonText.h"
#include "game/contest/season/RankControl.h"
#include "game/contest/season/RankFansView.h"
#include "game/contest/season/RankItem.h"
#include "game/contest/season/TrophyControl.h"
#include "game/contest/season/TrophyItem.h"
#include "game/contest/show/ContestData.h"
#include "game/contest/stage/ContestAdmissionControl.h"
#include "game/contest/stage/ContestEffect.h"
#include "game/contest/stage/ContestNPCControl.h"
#include "game/contest/stage/ContestPausePopup.h"
#include "game/contest/stage/ContestProcessControl.h"
#include "game/contest/stage/ContestProcessItem.h"
#include "game/contest/stage/ContestReadyControl.h"
#include "game/contest/stage/ContestScreenShot.h"
#include "game/contest/stage/ContestStepCameraControl.h"
#include "game/contest/stage/ContestTypeAnimation.h"
#include "game/contest/stage/TestStageDevice.h"
#include "game/core/GameAudioData.h"
#include "game/core/GameBackView.h"
#include "game/core/GameFixIphoneXTip.h"
#include "game/core/GameGenericSceneBase.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameRecordStateModel.h"
#include "game/core/GameRoleData.h"
#include "game/core/GameRoleModule.h"
#include "game/core/GameSoundButton.h"
#include "game/core/GameStartLoadingEffect.h"
#include "game/core/GameStartModule.h"
#include "game/core/GameStartup.h"
#include "game/core/RoleSnapshotInfo.h"
#include "game/core/RoleSnapshoter.h"
#include "game/core/StylingProgressModule.h"
#include "game/core/StylingProgressSignals.h"
#include "game/core/common/AnimatorIdlePoseSwitcher.h"
#include "game/core/common/AnimatorSpecialAnimData.h"
#include "game/core/common/AnimatorStateEventDispatcher.h"
#include "game/core/common/ButtonStateControl.h"
#include "game/core/common/CameraFollow.h"
#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/CinemaSwitchModule.h"
#include "game/core/common/CinemaSwitchSignals.h"
#include "game/core/common/FTUESceneFlowModule.h"
#include "game/core/common/FTUESignals.h"
#include "game/core/common/GameBackButtonListenHelper.h"
#include "game/core/common/GameCenter.h"
#include "game/core/common/GameCenterRecordData.h"
#include "game/core/common/GameCenterRecordModel.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/common/ObjectViewportMovement.h"
#include "game/core/common/SceneBgCanvas.h"
#include "game/core/common/SimpleClickGuide.h"
#include "game/core/common/UIFullScreenTransition.h"
#include "game/core/common/UIImageProgressBar.h"
#include "game/core/common/UISceneTransition.h"
#include "game/core/map/MapRankButton.h"
#include "game/core/map/MapSignals.h"
#include "game/core/map/MapStylingCompleteButton.h"
#include "game/core/map/MapStylingModuleBase.h"
#include "game/core/map/RegisterMap.h"
#include "game/core/rules/GLDContestBonusConfigData.h"
#include "game/core/rules/GLDContestCompetitorConfigData.h"
#include "game/core/rules/GLDContestGestureConfigData.h"
#include "game/core/rules/GLDContestMoveConfigData.h"
#include "game/core/rules/GLDContestVoteConfigData.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDModule.h"
#include "game/core/rules/GLDNotificationCommand.h"
#include "game/core/rules/GLDStateData.h"
#include "game/core/rules/GLDStateModel.h"
#include "game/core/rules/GLDStylingConfigData.h"
#include "game/core/title/CoverPageSceneManager.h"
#include "game/core/title/CoverPageSceneModule.h"
#include "game/core/title/FTUECoverPageControl.h"
#include "game/core/title/FTUEDressupControl.h"
#include "game/core/title/FTUEDressupIntroductionPopup.h"
#include "game/core/title/FTUEMapControl.h"
#include "game/core/title/GameRateUsPopup.h"
#include "game/core/title/GameStartButton.h"
#include "game/core/title/GuideCircle.h"
#include "game/core/title/IntroEntranceButton.h"
#include "game/core/title/IntroModule.h"
#include "game/core/title/IntroSignals.h"
#include "game/core/title/NamePopup.h"
#include "game/core/title/ProfilePopup.h"
#include "game/core/title/RoleSelectItem.h"
#include "game/core/title/RoleSelectModule.h"
#include "game/core/title/RoleSelectPopupControl.h"
#include "game/core/title/SeasonItemView.h"
#include "game/core/title/SeasonPopup.h"
#include "game/core/title/SeasonTittleView.h"
#include "game/intro/IntroControl.h"
#include "game/intro/IntroDanceControl.h"
#include "game/intro/IntroGuide.h"
#include "game/styling/RegisterStyling.h"
#include "kit/role/RegisterRole.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game {

void RegisterGame(meta::Registry& registry) {
    if (!registry.FirstRegistration("game")) return;
    role::RegisterRole(registry);
    registry.Type<GameStartup>().Base<eng::Behaviour>();
    registry.Type<GameStartLoadingEffect>().Base<eng::Behaviour>();
    registry.Type<GameStartModule>().Base<kit::QuibStartModule>();
    registry.Type<GameGenericSceneBase>()
        .Base<kit::QuibGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameBackView>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GLDControl>().Base<presentation::GameView>();
    registry.Type<GLDModule>().Base<kit::QuibModuleBase>();
    registry.Type<GLDStateModel>();
    registry.Type<GLDNotificationCommand>();
    registry.Type<GameCenterRecordModel>();
    registry.Type<GameCenter>().Base<presentation::GameView>();
    registry.Type<GroupItemStateModel>().Implements<kit::IQuibLockStateModel>();
    registry.Type<ButtonStateControl>().Base<kit::QuibLockableStateControl>();
    registry.Type<SimpleClickGuide>().Base<eng::Behaviour>();

    registry.Type<AnimatorIdlePoseSwitcher>().Base<eng::Behaviour>();
    registry.Type<AnimatorStateEventDispatcher>().Base<eng::StateBehaviour>();
    registry.Type<AnimatorSpecialAnimData>();
    registry.Type<CinemaSwitchCameraSignal>();
    registry.Type<CinemaSwitchCameraEndedSignal>();
    registry.Type<CinemaSwitchControl>().Base<presentation::GameView>();
    registry.Type<CinemaSwitchModule>().Base<kit::QuibModuleBase>();
    registry.Type<GameBackButtonListenHelper>()
        .Base<kit::BackButtonListenHelper>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ObjectViewportMovement>().Base<eng::Behaviour>();
    registry.Type<SceneBgCanvas>().Base<eng::Behaviour>();
    registry.Type<UIFullScreenTransition>().Base<eng::Behaviour>();
    registry.Type<UIImageProgressBar>().Base<eng::Behaviour>();
    registry.Type<UISceneTransition>().Base<kit::QuibSceneTransitionBase>();

    registry.Type<GameRoleData>().Implements<data::IStateData>();
    registry.Type<GameRoleModule>();
    registry.Type<GameRecordData>().Implements<data::IStateData>();
    registry.Type<GameRecordStateModel>().Implements<kernel::IGameRecordStore>();
    registry.Type<GameGlobalData>().Base<kit::QuibGlobalData>();
    registry.Type<GameAudioData>().Implements<kit::IQuibAudioData>();
    registry.Type<GameSoundButton>().Base<kit::QuibUINormalButton>();
    registry.Type<GameFixIphoneXTip>().Base<eng::Behaviour>();
    registry.Type<RoleSnapshoter>().Base<eng::DataAsset>();
    registry.Type<RoleSnapshotInfo>().Base<eng::DataAsset>();

    // The contest: show data, the competitors board, the ladder and trophy tabs.
    registry.Type<ContestData>();
    registry.Type<ContestSceneModule>().Base<kit::QuibSceneModuleBase>();
    registry.Type<ContestSceneManager>()
        .Base<GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<CompetitorStarItem>().Base<eng::Behaviour>();
    registry.Type<CompetitorStar>().Base<eng::Behaviour>();
    registry.Type<CompetitorName>().Base<eng::Behaviour>();
    registry.Type<CompetitorMove>().Base<eng::Behaviour>();
    registry.Type<CompetitorFans>().Base<eng::Behaviour>();
    registry.Type<CompetitorItem>().Base<eng::Behaviour>();
    registry.Type<ContestCompetitor>()
        .Base<GameBackView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<PhotoContestControl>().Base<presentation::GameView>();
    registry.Type<RankFansView>().Base<eng::Behaviour>();
    registry.Type<RankItem>().Base<kit::QuibUINormalButton>();
    registry.Type<RankControl>().Base<presentation::GameView>();
    registry.Type<TrophyItem>().Base<eng::Behaviour>();
    registry.Type<TrophyControl>().Base<presentation::GameView>();
    registry.Type<GameSeasonText>().Base<eng::Behaviour>();
    // The season popup, its tab bar and its saved-show carousel.
    registry.Type<GameRankTypeButton>().Base<kit::QuibUINormalButton>();
    registry.Type<RankVideoCategoryControl>().Base<eng::Behaviour>();
    registry.Type<RankVideoPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ReplayTalkItem>().Base<eng::Behaviour>();
    registry.Type<RankTalkControl>().Base<eng::Behaviour>();
    registry.Type<GameReplayItemView>().Base<presentation::GameView>();
    registry.Type<GameReplayView>().Base<presentation::GameView>();
    // The replay scene.
    registry.Type<ContestReplayPause>()
        .Base<GameBackView>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestReplayControl>()
        .Base<GameBackView>()
        .Implements<kernel::IBackButtonListener>();
    // The dance's gesture prompts and stroke input.
    registry.Type<DrawTipModelControl>().Base<eng::Behaviour>();
    registry.Type<DrawGesturesTip>().Base<eng::Behaviour>();
    registry.Type<DrawTest>().Base<presentation::GameView>().Method("OnCustomGesture",
                                                                    &DrawTest::OnCustomGesture);
    registry.Type<DrawTip>().Base<presentation::GameView>();
    // The dance itself.
    registry.Type<DrawAnimationEvent>().Base<eng::Behaviour>().Method(
        "AnimationPlay", &DrawAnimationEvent::AnimationPlay);
    registry.Type<DanceControl>().Base<presentation::GameView>();
    // The dance's development tools, for a scene of their own.
    registry.Type<DrawDemo>().Base<presentation::GameView>();
    registry.Type<DrawEdit>().Base<eng::Behaviour>();
    // The show's staging, the judges' figures and the popups that close a show.
    registry.Type<ContestTypeAnimation>().Base<eng::Behaviour>();
    registry.Type<ContestTypeSelectState>().Base<ButtonStateControl>();
    registry.Type<ContestTypeSelectItem>().Base<kit::QuibUINormalButton>();
    registry.Type<ContestTypeControl>().Base<presentation::GameView>();
    registry.Type<ContestStepGoButton>().Base<kit::QuibUINormalButton>();
    registry.Type<ContestStepSelectItem>().Base<kit::QuibUIDragButton>();
    registry.Type<ContestStepItem>().Base<kit::QuibUIDragButton>();
    registry.Type<ContestStepControl>().Base<presentation::GameView>();
    registry.Type<ContestAdmissionControl>().Base<presentation::GameView>();
    registry.Type<ContestStepCameraControl>().Base<presentation::GameView>();
    registry.Type<ContestScreenShot>().Base<presentation::GameView>();
    registry.Type<ContestReadyControl>().Base<eng::Behaviour>();
    registry.Type<ContestProcessItem>().Base<eng::Behaviour>();
    registry.Type<ContestProcessControl>().Base<eng::Behaviour>();
    registry.Type<ContestPausePopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestNPCControl>().Base<presentation::GameView>();
    registry.Type<ContestEffect>().Base<eng::Behaviour>();
    registry.Type<CameraFollow>().Base<eng::Behaviour>();
    registry.Type<TestStageDevice>().Base<presentation::GameView>();
    registry.Type<ContestEliminationTip>().Base<presentation::GameView>();
    registry.Type<ContestResultPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestTrophyPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ContestRaterStar>().Base<eng::Behaviour>();
    registry.Type<ContestRaterDialogItem>().Base<presentation::GameView>();
    registry.Type<ContestRaterDialogControl>().Base<presentation::GameView>();
    registry.Type<ContestRaterControl>().Base<presentation::GameView>();
    registry.Type<JudgeButtonControl>().Base<kit::QuibUINormalButton>();
    // The title scene, its first-run flow, role select, the profile and the intro.
    registry.Type<FTUEStartSceneFlowSignal>();
    registry.Type<FTUESceneFlowEndedSignal>();
    registry.Type<FTUEStartEndShowFlowSignal>();
    registry.Type<FTUEEndShowFlowEndedSignal>();
    registry.Type<FTUESceneFlowModule>().Base<kit::QuibModuleBase>();
    registry.Type<IntroEndedSignal>();
    registry.Type<IntroCleanedSignal>();
    registry.Type<IntroInterruptedSignal>();
    registry.Type<IntroModule>().Base<kit::QuibModuleBase>();
    registry.Type<CoverPageSceneModule>().Base<kit::QuibSceneModuleBase>();
    registry.Type<CoverPageSceneManager>()
        .Base<GameGenericSceneBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameStartButton>().Base<kit::QuibUINormalButton>();
    registry.Type<IntroEntranceButton>().Base<kit::QuibUINormalButton>();
    registry.Type<FTUECoverPageControl>().Base<presentation::GameView>();
    registry.Type<RoleSelectItemClickSignal>();
    registry.Type<RoleSelectModule>().Base<kit::QuibModuleBase>();
    registry.Type<RoleSelectItem>().Base<kit::QuibUINormalButton>();
    registry.Type<RoleSelectPopupControl>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<ProfilePopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<NamePopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<SeasonItemView>().Base<eng::Behaviour>();
    registry.Type<SeasonTittleView>().Base<presentation::GameView>();
    registry.Type<SeasonPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GameRateUsPopup>()
        .Base<kit::QuibGenericPopupBase>()
        .Implements<kernel::IBackButtonListener>();
    registry.Type<GuideCircle>().Base<eng::Behaviour>();
    registry.Type<MapAvatarSnapshotSignal>();
    registry.Type<MapAvatarUpdatedSignal>();
    registry.Type<MapRecordCameraInfoSignal>();
    registry.Type<MapRankButton>().Base<kit::QuibUINormalButton>();
    RegisterMap(registry);
    registry.Type<FTUEMapControl>().Base<presentation::GameView>();
    registry.Type<IntroDanceControl>().Base<presentation::GameView>();
    registry.Type<IntroGuide>().Base<eng::Behaviour>();
    registry.Type<IntroControl>().Base<GameBackView>().Implements<kernel::IBackButtonListener>();
    // Styling progress, the map's styling pieces and the styling activities.
    registry.Type<StylingProgressInitSignal>();
    registry.Type<StylingProgressAddStepSignal>();
    registry.Type<StylingProgresssReachSignal>();
    registry.Type<StylingProgresssCompletedSignal>();
    registry.Type<StylingProgresssCleanSignal>();
    registry.Type<StylingProgressModule>().Base<kit::QuibModuleBase>();
    registry.Type<MapStylingModuleBase>().Base<kit::QuibModuleBase>();
    registry.Type<MapStylingCompleteButton>().Base<presentation::GameView>();
    registry.Type<FTUEDressupIntroductionPopup>().Base<presentation::GameView>();
    registry.Type<FTUEDressupControl>().Base<presentation::GameView>();
    RegisterStyling(registry);
}

}  // namespace game

// The JSON mappings of the records that the layer's models and loaders read and write through
// header templates, for the files that use them without meta/Json.h (see meta/JsonMapping.h).
template struct meta::JsonMappingOf<game::GLDContestBonusConfigData>;
template struct meta::JsonMappingOf<game::GLDContestCompetitorConfigData>;
template struct meta::JsonMappingOf<game::GLDContestGestureConfigData>;
template struct meta::JsonMappingOf<game::GLDContestMoveConfigData>;
template struct meta::JsonMappingOf<game::GLDContestVoteConfigData>;
template struct meta::JsonMappingOf<game::GLDStateData>;
template struct meta::JsonMappingOf<game::GLDStylingConfigData>;
template struct meta::JsonMappingOf<game::GameCenterRecordData>;
template struct meta::JsonMappingOf<game::GameRoleData>;
