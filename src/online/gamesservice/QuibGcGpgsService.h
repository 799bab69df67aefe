#pragma once
// The gate in front of the platform games service: when the title scene starts it makes sure an
// age was chosen (the age popup opens once), and signs the player in only while the stored age is
// above 12. Reports and screens go to the games service only for such a player, too; a name
// without a leaderboard or achievement row sends nothing. The age stays out of the log.
//
// One scene view on an object of its own, kept across scene loads and made on first use; while
// it lives it is the installed kernel::IGcGpgsService. The online bindings install MakeWhenBacked
// as the kernel's maker, so the first ask after the game binds its record makes it. Main thread
// only.
#include <cstdint>
#include <memory>
#include <string>

#include "economy/models/AchievementsConfigModel.h"
#include "engine/Ref.h"
#include "kernel/interfaces/IGameRecordStore.h"
#include "kernel/interfaces/IGcGpgsService.h"
#include "kernel/interfaces/IModalHandle.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/interfaces/ISocialServices.h"
#include "kernel/services/ServiceRef.h"
#include "online/gamesservice/LeaderboardConfigModel.h"
#include "presentation/views/GameView.h"

namespace online {

class QuibGcGpgsService : public presentation::GameView, public kernel::IGcGpgsService {
public:
    static constexpr const char* ageGatePopupPath = "GameAgeGatePopup";
    static constexpr const char* ageGateAgeKey = "GameAgeGateAgeKey";
    // Ages above this one may use the games service.
    static constexpr int32_t kChildAge = 12;

    template <class I>
    void Inject(I& in) {
        GameView::Inject(in);
        in(recordStateModel);
        in(modalityManager);
        in(socialService);
        in(leaderboardConfigModel);
        in(achieveConfigModel);
    }

    // The one instance, made on first use.
    // Owned by the world, on an object that survives every load.
    static QuibGcGpgsService* Instance();
    // The instance, once the game context can inject its record; null before (made then, the
    // service would keep no age).
    // Owned by the world, as Instance is.
    static kernel::IGcGpgsService* MakeWhenBacked();

    void ShowAgeGatePopup() override;
    bool AgeGateAgeSelected() const override;
    void SetAgeGateAge(int32_t age, bool skip) override;
    bool IsGcGpgsAllowed() const override;
    void AuthenticateGcGpgs();
    bool IsGcGpgsReady() const { return socialService && socialService->IsAuthenticated(); }
    void ShowLeaderboard() override;
    void ShowAchievements() override;
    void SetLeaderboardScoreByName(const std::string& name, int32_t score) override;
    void SetLeaderboardScoreById(const std::string& id, int32_t score);
    void SetAchievementProgressByName(const std::string& name, int32_t progress) override;
    void SetAchievementProgressById(const std::string& id, int32_t progress);

    void OnCreated() override;
    void OnDestroyed() override;

    std::shared_ptr<kernel::IGameRecordStore> recordStateModel;
    kernel::ServiceRef<kernel::IModalityManager> modalityManager;
    std::shared_ptr<kernel::ISocialService> socialService;
    std::shared_ptr<LeaderboardConfigModel> leaderboardConfigModel;
    std::shared_ptr<economy::AchievementsConfigModel> achieveConfigModel;
    bool processingAgeGate = false;
    std::shared_ptr<kernel::IModalHandle> ageGateModalHandle;

private:
    void OnAgeGatePopupClose(kernel::IModalHandle& handle);
    void onAuthenticateEvent(bool success);
    // Whether a report may go out now; logs why not.
    bool MayReport(const char* what) const;

    static eng::Ref<QuibGcGpgsService> instance_;
    int closeSubscription_ = 0;
    int authenticateSubscription_ = 0;
};

}  // namespace online
