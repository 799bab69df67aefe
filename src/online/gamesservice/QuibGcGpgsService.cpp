/*
 * Puts the platform games service behind a recorded age. ShowAgeGatePopup either authenticates
 * directly or opens a modal whose closing does so; screens, scores and achievement progress pass
 * through MayReport, which logs and drops them while the age is missing or too low or there is no
 * social service. Names are first turned into platform ids through the config models. The instance
 * installs itself as the current IGcGpgsService when created and withdraws, with its handlers,
 * when destroyed.
 */
#include "online/gamesservice/QuibGcGpgsService.h"

#include "engine/Console.h"
#include "engine/SceneObject.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/IContextRoot.h"
#include "platform/ioc/Context.h"
#include "presentation/modals/AppModalHandle.h"

namespace online {

eng::Ref<QuibGcGpgsService> QuibGcGpgsService::instance_;

QuibGcGpgsService* QuibGcGpgsService::Instance() {
    // Created on first use, on an object of its own that survives scene changes.
    if (!instance_) {
        eng::SceneObject* object = eng::SceneObject::Create("QuibGcGpgsService");
        object->DontDestroyOnLoad();
        instance_ = object->AddComponent<QuibGcGpgsService>();
    }
    return instance_.Get();
}

kernel::IGcGpgsService* QuibGcGpgsService::MakeWhenBacked() {
    // The view registers with the game context, which gives it the record.
    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    kernel::IContextRoot* root =
        application ? kernel::IContextRoot::Find(application->ModuleContainer()) : nullptr;
    ioc::Context* game = root ? root->GameContext() : nullptr;
    // Any missing link in the chain from application to record store gives null before Instance()
    // is reached, so no scene object is made too early.
    if (!game || !game->Injection().GetBinding<kernel::IGameRecordStore>()) return nullptr;
    return Instance();
}

void QuibGcGpgsService::OnCreated() {
    GameView::OnCreated();
    kernel::IGcGpgsService::Install(this);
}

void QuibGcGpgsService::OnDestroyed() {
    // Only withdraws itself: a different service installed in the meantime stays current.
    if (&kernel::IGcGpgsService::Current() == this) kernel::IGcGpgsService::Install(nullptr);
    // The handlers capture this, so they must be removed before the object goes away.
    if (socialService && authenticateSubscription_) {
        socialService->RemoveAuthenticateHandler(authenticateSubscription_);
    }
    if (ageGateModalHandle && closeSubscription_) {
        ageGateModalHandle->RemoveCloseCompleteHandler(closeSubscription_);
    }
    GameView::OnDestroyed();
}

void QuibGcGpgsService::ShowAgeGatePopup() {
    // With an age already recorded the popup is skipped, even if that age turns out too low to
    // authenticate.
    if (AgeGateAgeSelected()) {
        AuthenticateGcGpgs();
        return;
    }
    // The flag keeps a second request from stacking another popup while one is open.
    if (processingAgeGate || !modalityManager) return;
    processingAgeGate = true;
    auto handle = std::make_shared<presentation::AppModalHandle<>>(
        ageGatePopupPath, kernel::IModalMaskType::NonMasked);
    ageGateModalHandle = modalityManager->Add(handle, true, false);
    // When Add returns null, the handle made here is kept, so the close handler still has an
    // object to attach to.
    if (!ageGateModalHandle) ageGateModalHandle = handle;
    closeSubscription_ = ageGateModalHandle->AddCloseCompleteHandler(
        [this](kernel::IModalHandle& closed) { OnAgeGatePopupClose(closed); });
}

void QuibGcGpgsService::OnAgeGatePopupClose(kernel::IModalHandle& handle) {
    // Runs however the popup was closed; AuthenticateGcGpgs itself checks the age, so closing
    // without an answer starts nothing.
    AuthenticateGcGpgs();
    processingAgeGate = false;
    handle.RemoveCloseCompleteHandler(closeSubscription_);
    closeSubscription_ = 0;
}

bool QuibGcGpgsService::AgeGateAgeSelected() const {
    return recordStateModel && recordStateModel->HasKey(ageGateAgeKey);
}

void QuibGcGpgsService::SetAgeGateAge(int32_t age, bool) {
    if (recordStateModel) recordStateModel->SetData(ageGateAgeKey, age);
}

bool QuibGcGpgsService::IsGcGpgsAllowed() const {
    // The first test also guards the null model before it is dereferenced. The comparison is
    // strict, so an age equal to kChildAge is refused.
    return AgeGateAgeSelected() && recordStateModel->GetInt(ageGateAgeKey) > kChildAge;
}

void QuibGcGpgsService::AuthenticateGcGpgs() {
    if (!IsGcGpgsAllowed() || !socialService) return;
    eng::Console::LogError("Initialize social service");
    // Subscribes only once, so repeated calls do not multiply the callback; Init still runs on
    // each call.
    if (!authenticateSubscription_) {
        authenticateSubscription_ = socialService->AddAuthenticateHandler(
            [this](bool success) { onAuthenticateEvent(success); });
    }
    eng::Console::LogError("SocialService.Init");
    socialService->Init();
}

void QuibGcGpgsService::onAuthenticateEvent(bool success) {
    eng::Console::LogError(std::string("onAuthenticateEvent ") + (success ? "True" : "False"));
}

// Callers use socialService unchecked after a true result, because true implies that it is set.
bool QuibGcGpgsService::MayReport(const char* what) const {
    if (IsGcGpgsAllowed() && socialService) return true;
    eng::Console::Log(std::string("QuibGcGpgsService: ") + what +
                      " not sent, the games service is not allowed");
    return false;
}

void QuibGcGpgsService::ShowLeaderboard() {
    if (!MayReport("leaderboard screen")) return;
    eng::Console::LogError("LeaderBoardButton.IsAuthenticated");
    socialService->ShowLeaderboard();
}

void QuibGcGpgsService::ShowAchievements() {
    if (!MayReport("achievements screen")) return;
    eng::Console::LogError("AchievementButton.IsAuthenticated");
    socialService->ShowAchievements();
}

void QuibGcGpgsService::SetLeaderboardScoreByName(const std::string& name, int32_t score) {
    // A null model gives an empty id and so ends in the same warning as a missing row.
    const std::string id =
        leaderboardConfigModel ? leaderboardConfigModel->GetLeaderboardId(name) : "";
    if (id.empty()) {
        eng::Console::LogWarning("QuibGcGpgsService: no leaderboard row for " + name +
                                 ", score not sent");
        return;
    }
    SetLeaderboardScoreById(id, score);
}

void QuibGcGpgsService::SetLeaderboardScoreById(const std::string& id, int32_t score) {
    if (!MayReport("leaderboard score")) return;
    socialService->SetPlayerScore(id, static_cast<int64_t>(score));
}

void QuibGcGpgsService::SetAchievementProgressByName(const std::string& name, int32_t progress) {
    const std::string id = achieveConfigModel ? achieveConfigModel->GetAchievementId(name) : "";
    if (id.empty()) {
        eng::Console::LogWarning("QuibGcGpgsService: no achievement row for " + name +
                                 ", progress not sent");
        return;
    }
    SetAchievementProgressById(id, progress);
}

void QuibGcGpgsService::SetAchievementProgressById(const std::string& id, int32_t progress) {
    if (!MayReport("achievement progress")) return;
    // The number is only widened, not scaled: 50 is reported as 50.0.
    socialService->ReportProgress(id, static_cast<double>(progress));
}

}  // namespace online
