/*
 * Runs the steps after a contest show one at a time. StartEndShowFlow tries them in a fixed order
 * until one returns true, which means it has started something and the queue must wait. A closing
 * popup starts the queue afresh, either through its close action or through the popup signal. When
 * no step has anything left, OnEndShowFlowEnded announces the end.
 */
#include "game/core/map/MapEndShowControl.h"

#include "game/core/rules/GLDFTUEUnit.h"
#include "game/core/rules/GLDLevelUnit.h"
#include "kit/core/QuibMainHolder.h"
#include "kit/plugins/QuibPluginManager.h"
#include "kit/screens/QuibGenericPopupBase.h"

namespace game {

namespace {

// The opened popup, its close running `onClose`; null when it cannot be opened.
kit::QuibGenericPopupBase* OpenPopup(const std::string& name, kernel::IModalMaskType mask,
                                     std::function<void()> onClose) {
    auto* popup = kit::QuibMainHolder::ShowPopup<kit::QuibGenericPopupBase>(name, mask);
    // An empty action leaves the popup's own close handler untouched.
    if (popup && onClose) popup->onClose = std::move(onClose);
    return popup;
}

}  // namespace

std::function<void()> MapEndShowControl::ContinueAction() {
    // A popup may close after the map scene is gone.
    return [self = eng::Ref<MapEndShowControl>(this)] {
        if (self) self->StartEndShowFlow();
    };
}

void MapEndShowControl::AddListeners() {
    GameView::AddListeners();
    EndShowStartFlowSignal->AddListener(this, &MapEndShowControl::StartEndShowFlow);
    PopupClosedSignal->AddListener(this, &MapEndShowControl::OnPopupClosed);
}

void MapEndShowControl::RemoveListeners() {
    EndShowStartFlowSignal->RemoveListeners(this);
    PopupClosedSignal->RemoveListeners(this);
    GameView::RemoveListeners();
}

void MapEndShowControl::OnPopupClosed(const std::string& popupKey) {
    // Only the rank popup resumes the queue by signal; the season and rate-us popups carry
    // ContinueAction, so reacting to them here would resume it twice.
    if (popupKey == RANK_POPUP) StartEndShowFlow();
}

void MapEndShowControl::InitSubflowQuene() {
    _subFlowQueue = {[this] { return ShowPhotoMode(); }, [this] { return ShowRankPopup(); },
                     [this] { return ShowSeasonPopup(); }, [this] { return StartSpecialFlow(); }};
}

void MapEndShowControl::StartEndShowFlow() {
    InitSubflowQuene();
    while (!_subFlowQueue.empty()) {
        // Taken out of the queue before it runs, because a step may lead back into
        // StartEndShowFlow, which replaces the whole queue.
        const Step step = std::move(_subFlowQueue.front());
        _subFlowQueue.pop_front();
        if (step()) return;
    }
    OnEndShowFlowEnded();
}

bool MapEndShowControl::ShowPhotoMode() {
    if (!RoleModule || !RoleModule->ContestGoPhoto) return false;
    // Cleared before the entrance starts, so the next run passes this step. No close action is
    // attached to the photo; the queue goes on when the start signal comes again.
    RoleModule->ContestGoPhoto = false;
    (void)RoleModule->SaveState();  // a failed save is logged; the photo runs anyway
    EntranceStartupSignal->Dispatch(MapEntranceId::Photo);
    return true;
}

bool MapEndShowControl::ShowRankPopup() {
    // The flag is only read here. It must be false by the time the popup closes, or the new run
    // opens the same popup again.
    if (!RoleModule || !RoleModule->ContestSaveData().showRank) return false;
    return OpenPopup(RANK_POPUP, kernel::IModalMaskType::NonMasked, {}) != nullptr;
}

bool MapEndShowControl::ShowSeasonPopup() {
    if (_isSeasonPopupProcessed) return false;
    // Set before the checks, so this step gets a single try in the life of this object, whatever
    // its result.
    _isSeasonPopupProcessed = true;
    if (!GLDControl ||
        !GLDControl->LevelUnit().IsEndShowFlowPending(GLDLevelEndShowFlowType::Season))
        return false;
    // The bit is cleared only once the popup is up, so that a popup that cannot open is offered
    // again on the next visit.
    if (!OpenPopup(SEASON_POPUP, kernel::IModalMaskType::Masked, ContinueAction())) return false;
    GLDControl->LevelUnit().CompleteEndShowFlow(GLDLevelEndShowFlowType::Season);
    return true;
}

bool MapEndShowControl::StartSpecialFlow() {
    if (_isSpecialFlowProcessed) return false;
    // Works like the season flag: even a try refused for the unfinished step Map counts.
    _isSpecialFlowProcessed = true;
    if (!GLDControl || !GLDControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Map)) return false;
    return StartRateUs();
}

bool MapEndShowControl::StartRateUs() {
    // Relies on the caller having checked GLDControl.
    GLDLevelUnit& level = GLDControl->LevelUnit();
    // Cleared whether or not the prompt then appears, since the service alone decides on showing
    // it.
    if (level.IsEndShowFlowPending(GLDLevelEndShowFlowType::RateUs))
        level.CompleteEndShowFlow(GLDLevelEndShowFlowType::RateUs);
    if (!RateUsService || !RateUsService->ShouldShowRateUs()) return false;
    return OpenPopup(_rateUsPopupAssetPath, kernel::IModalMaskType::NonMasked, ContinueAction()) !=
           nullptr;
}

void MapEndShowControl::OnEndShowFlowEnded() {
    // Notifications are held back until the step Map is completed; the end itself is announced
    // either way.
    if (GLDControl && GLDControl->FTUEUnit().IsStepCompleted(GLDFTUEStepId::Map)) {
        if (kit::QuibPluginManager* plugins = kit::QuibMainHolder::PluginManager())
            plugins->RegisterNotifications();
    }
    if (AvatarRefreshLevelBarSignal) AvatarRefreshLevelBarSignal->Dispatch();
    EndShowFlowEndedSignal->Dispatch();
}

}  // namespace game
