/*
 * Drives the stage panel from its hidden start to a choice. Init sets the bubble and buttons to
 * zero scale, Show grows them in a timed routine, and a button click then either stores a shoot
 * type and changes the scene or runs the hide routine and reports the exit. Clicks arrive through
 * the shared click signal and are told apart by the button's key. The show and hide routines work
 * on the same objects, so hiding first stops a show still under way.
 */
#include "game/styling/covershoot/SelectStagePopup.h"

#include "game/core/rules/GLDFTUEUnit.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/localisation/QuibLocalization.h"
#include "kit/resources/QuibLoad.h"
#include "kit/tools/QBAction.h"
#include "platform/tween/Tweener.h"

namespace game {

namespace {

constexpr const char* kTrainingKey = "training";
constexpr const char* kFansKey = "fans";
constexpr const char* kJudgesKey = "judges";
constexpr const char* kBackKey = "photoBack";
constexpr const char* kResolveText = "txt_npc_pr_text_resolve";
constexpr const char* kDialogText = "txt_npc_pr_text_01";

// A null object is skipped, so an unset reference loses only its own animation and the routine
// goes on.
void ScaleItem(eng::SceneObject* object, eng::Vector3 scale, float time, tween::Ease ease) {
    if (!object) return;
    tween::Tweener::Current().Scale(*object, scale, time).SetEase(ease);
}

}  // namespace

void SelectStagePopup::OnStarted() {
    GameView::OnStarted();
    Init();
}

void SelectStagePopup::AddListeners() {
    GameView::AddListeners();
    if (UiButtonClickSignal)
        UiButtonClickSignal->AddListener(this, &SelectStagePopup::OnButtonClick);
}

void SelectStagePopup::RemoveListeners() {
    if (UiButtonClickSignal) UiButtonClickSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void SelectStagePopup::Init() {
    // Without a role module the ordinary bubble text is used.
    const bool photoContest =
        gameRoleModule && gameRoleModule->ContestSaveData().contestMode == ContestMode::Photo;
    if (_dialogNpc)
        _dialogNpc->text = kit::QuibLocalization::Get(photoContest ? kResolveText : kDialogText);
    // The objects stay active and are merely scaled to nothing, so Show has only to scale them up.
    if (_dialogItem) _dialogItem->GetTransform().SetLocalScale({0, 0, 0});
    for (const auto& item : _buttonItem)
        if (item) item->GetTransform().SetLocalScale({0, 0, 0});
}

void SelectStagePopup::Show() {
    _showCoroutine = StartRoutine(ShowCoroutine());
    _isShowed = true;
}

void SelectStagePopup::Hide(std::function<void()> endAction) {
    _isShowed = false;
    // A show routine left running would go on growing buttons while the hide shrinks them.
    if (!_showCoroutine.IsEmpty()) StopRoutine(_showCoroutine);
    StartRoutine(HideCoroutine(std::move(endAction)));
}

void SelectStagePopup::EntryCoverShoot() {
    kit::QuibMainHolder::EnterScene(kit::QuibSceneID::CoverShoot);
}

void SelectStagePopup::MoveBackButton(const eng::Ref<eng::SceneObject>& anchor) {
    if (!_backButton || !anchor) return;
    kit::QBAction::MoveLocalY(*_backButton, anchor->GetTransform().LocalPosition().y, _time,
                              tween::Ease::Linear);
}

eng::Routine SelectStagePopup::ShowCoroutine() {
    MoveBackButton(_backBtnShowPos);
    ShowDialog(_dialogItem.Get(), _time);
    // With _time at 0.3 the wait is 0.6 s: the bubble grows for 0.3 s and stands alone for another
    // 0.3 s before the first button.
    co_yield eng::Seconds{2 * _time};
    for (const auto& item : _buttonItem) {
        ShowItem(item.Get(), kItemSeconds);
        // The gap is shorter than one button's growth, so they overlap: four buttons start at 0,
        // 0.05, 0.10 and 0.15 s, and the last is full size at 0.45 s.
        co_yield eng::Seconds{kItemGapSeconds};
    }
    // The hint comes 0.55 s after the last button starts (0.05 s gap plus 0.5 s delay), when its
    // 0.3 s growth is over.
    if (m_GLDConrol && !m_GLDConrol->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Photo))
        tween::Tweener::Current().DelayedCall(*Owner(), kGuideDelaySeconds,
                                              [this] { ShowGuide(); });
}

// Buttons leave in reverse order, then the bubble. With four buttons and _time at 0.3, endAction
// runs after 4 * 0.05 + 0.3 = 0.5 s.
eng::Routine SelectStagePopup::HideCoroutine(std::function<void()> endAction) {
    MoveBackButton(_backBtnHidePos);
    for (auto item = _buttonItem.rbegin(); item != _buttonItem.rend(); ++item) {
        HideItem(item->Get(), kItemSeconds);
        co_yield eng::Seconds{kItemGapSeconds};
    }
    HideItem(_dialogItem.Get(), _time);
    co_yield eng::Seconds{_time};
    if (endAction) endAction();
}

void SelectStagePopup::ShowItem(eng::SceneObject* object, float time) {
    ScaleItem(object, {1, 1, 1}, time, tween::Ease::InSine);
}

void SelectStagePopup::ShowDialog(eng::SceneObject* object, float time) {
    ScaleItem(object, {1, 1, 1}, time, tween::Ease::InOutQuad);
}

void SelectStagePopup::HideItem(eng::SceneObject* object, float time) {
    ScaleItem(object, {0, 0, -1}, time, tween::Ease::InSine);
}

void SelectStagePopup::ShowGuide() {
    // The hint is made on first use and kept, so later calls show the same one again.
    if (!_clickGuide)
        _clickGuide = kit::QuibLoad::Instantiate<SimpleClickGuide>(
            SimpleClickGuide::TEMPLATE_PATH, _handShowPos.Get(),
            kit::QuibLoad::TransStayOption::Local);
    if (_clickGuide) _clickGuide->Show(0);
}

void SelectStagePopup::HideGuide() {
    if (_clickGuide) _clickGuide->Hide();
}

void SelectStagePopup::OnButtonClick(kit::QuibUINormalButton* button) {
    if (!_isClickEnable || !button) return;
    HideGuide();
    const std::string key = button->ButtonKey();
    if (key == kTrainingKey) {
        ChooseStage(CoverShootType::Training, _trainingSelect);
    } else if (key == kFansKey) {
        ChooseStage(CoverShootType::Fans, _fansSelect);
    } else if (key == kJudgesKey) {
        ChooseStage(CoverShootType::Judges, _judgesSelect);
    } else if (key == kBackKey) {
        // Blocks further taps during the hide animation, which could otherwise start a second hide
        // or enter a stage.
        _isClickEnable = false;
        // The lambda holds its own shared pointer to the signal, as it runs only once the
        // animation has ended.
        Hide([signal = StylingModuleExitedSignal] {
            if (signal) signal->Dispatch(GLDStylingType::None);
        });
    }
}

void SelectStagePopup::ChooseStage(CoverShootType type, const eng::Ref<eng::SceneObject>& mark) {
    // Stored before the scene change, so the choice is already in place when the cover shoot
    // starts.
    if (GlobalData) GlobalData->CurShootType = type;
    if (mark) mark->SetActive(true);
    EntryCoverShoot();
}

}  // namespace game
