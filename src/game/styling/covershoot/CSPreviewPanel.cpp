/*
 * Shows the finished cover and counts its hearts up, then hands over to whatever comes next.
 * OnStarted fills the image and starts the count; when the tween completes, EndPreview branches on
 * the contest mode. In the photo contest it goes straight to OnProcessComplete, which opens the
 * contest with the vote result kept since the count began. Otherwise it dispatches the reach
 * signal, and the panel moves on when the completed signal comes back for Photo.
 */
#include "game/styling/covershoot/CSPreviewPanel.h"

#include <cmath>
#include <string>

#include "game/contest/photo/PhotoContestControl.h"
#include "game/core/common/GameCenterData.h"
#include "game/core/rules/GLDContestUnit.h"
#include "kit/audio/QuibAudio.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/tools/QBTool.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

constexpr const char* kCountSound = "button_click_10";

}  // namespace

// Rounding up keeps a share of a heart: 101 votes give 80.8 and so start at 81, and 0 votes start
// at 0.
int CSPreviewPanel::StartHearts(int votes) {
    return static_cast<int>(std::ceil(kStartShare * static_cast<float>(votes)));
}

void CSPreviewPanel::OnStarted() {
    GameView::OnStarted();
    SetImage();
    HeartNumRise();
}

void CSPreviewPanel::AddListeners() {
    GameView::AddListeners();
    if (ProgresssCompletedSignal)
        ProgresssCompletedSignal->AddListener(this, &CSPreviewPanel::OnProcessComplete);
}

void CSPreviewPanel::RemoveListeners() {
    if (ProgresssCompletedSignal) ProgresssCompletedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

bool CSPreviewPanel::InPhotoContest() const {
    return gameRoleModule && gameRoleModule->ContestSaveData().contestMode == ContestMode::Photo;
}

void CSPreviewPanel::SetImage() {
    if (!_imageContent || !coverShootData) return;
    _imageContent->sprite = kit::QBTool::TextureToSprite(coverShootData->PlayerTargetPhoto());
    coverShootData->CreateStickers(_imageContent->Owner(), &coverShootData->PlayerStickerSaveInfos);
    // The no-filter value has to be ruled out before the cast to a filter type; a filter missing
    // from the dictionary leaves the material as it was.
    if (coverShootData->PlayerFilterType == CoverShootData::kNoFilter) return;
    const auto filter = coverShootData->FilterDataDic.find(
        static_cast<GameInstaFilterType>(coverShootData->PlayerFilterType));
    if (filter != coverShootData->FilterDataDic.end())
        _imageContent->material = filter->second.GenerateFilterMaterial();
}

void CSPreviewPanel::HeartNumRise() {
    // The guide flag is set first because the vote result is generated from it.
    InFirstFailedGuide = gameRoleModule && gameRoleModule->ContestSaveData().IsInFirstFailed();
    if (m_GLDConrol)
        _voteResult = m_GLDConrol->ContestUnit().GenerateShowVoteResult(InFirstFailedGuide);
    // Sound and tween share this object, and EndPreview picks it by the same rule to stop the
    // sound; without a label both use the panel.
    eng::SceneObject* label = _heartNumText ? _heartNumText->Owner() : Owner();
    auto show = [text = _heartNumText](float value) {
        if (text) text->text = std::to_string(static_cast<int>(std::ceil(value)));
    };
    const auto from = static_cast<float>(StartHearts(_voteResult.PlayerVotes));
    // Writes the first number at once, so the label doesn't show its template text before the
    // tween's first update.
    show(from);
    kit::QuibAudio::PlayOnTarget(label, kCountSound, true);
    tween::Tweener::Current()
        .Value(*label, from, static_cast<float>(_voteResult.PlayerVotes), _time, show)
        .SetEase(tween::Ease::Linear)
        .OnComplete([this] { EndPreview(); });
}

void CSPreviewPanel::EndPreview() {
    kit::QuibAudio::StopOnTarget(_heartNumText ? _heartNumText->Owner() : Owner());
    if (InPhotoContest()) {
        OnProcessComplete(GLDStylingType::Photo);
        return;
    }
    if (ProgresssReachSignal)
        ProgresssReachSignal->Dispatch(GLDStylingType::Photo,
                                       _starStartPos ? _starStartPos->GetTransform().Position()
                                                     : Owner()->GetTransform().Position());
}

void CSPreviewPanel::OnProcessComplete(GLDStylingType type) {
    // The completed signal carries a styling type, and progress for other types must not close
    // this preview.
    if (type != GLDStylingType::Photo) return;
    if (!InPhotoContest()) {
        GameCenterData::Instance().AddRoleBehavior(GameCenterData::KEY_PHOTOFREAK);
        if (ButtonTriggerClickSignal)
            ButtonTriggerClickSignal->Dispatch(kit::QuibUIButtonIDProperty(kNextId));
        return;
    }
    PhotoContestControl::Create(_voteResult, kit::QuibMainHolder::Canvas_UI());
    if (_particle) eng::SceneObject::Destroy(_particle.Get());
}

}  // namespace game
