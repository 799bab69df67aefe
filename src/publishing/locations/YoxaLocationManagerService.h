#pragma once
// The SDK's location service: it drives the three native ad sources (interstitials, the
// promotion stand, the cross promotion) and reports "loaded", "failed", "shown" and "closed" to
// the event hub by method name with a small JSON object. The session-start ad shows at most once
// per native session, across restarts within that session (the session number of its last show
// is kept in the preferences as integer text).
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/tasks/Event.h"
#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class YoxaLocationManagerService : public IYoxaLocationManagerService {
public:
    static constexpr const char* SESSION_START = "sessionStart";
    static constexpr const char* MORE_APPS = "moreApps";
    static constexpr const char* PLAYER_PREFS_SESSION_KEY = "yoxaQxpSessionNum";
    static constexpr int64_t kPromotionAttributes = 1;
    static constexpr int64_t kFullScreenAttributes = 2;

    enum class Source { PROMOTION = 0, PROMOTION_STAND = 1, CROSS_PROMOTION = 2, INTERSTITIAL = 3 };

    explicit YoxaLocationManagerService(IYoxaServiceManager&) {}
    ~YoxaLocationManagerService() override;
    YoxaLocationManagerService(const YoxaLocationManagerService&) = delete;
    YoxaLocationManagerService& operator=(const YoxaLocationManagerService&) = delete;

    bool Setup() override;
    int64_t Show(const std::string& location) override;
    int64_t LocationStatus(const std::string& location) override;
    bool IsLocationReady(const std::string& location) override {
        return LocationStatus(location) != 0;
    }
    bool IsViewVisible() override { return shown; }
    // Each interstitial location name followed by ",", then "sessionStart,moreApps".
    std::string GetLocations() override;

    static Source ChooseSource(const std::string& location);
    // The native session number, or -1 when the session-start ad was shown in this one.
    int64_t DetermineSessionStart();
    const std::vector<std::string>& InterstitialLocations() const { return interstitials_; }

    bool shown = false;
    int64_t lastSessionNumber = 0;

private:
    void ReadYoxaJson();
    static int64_t GetQxPSessionNumber();
    static void ToHub(const std::string& method, const std::string& location, const char* valueKey,
                      const std::string* text, int64_t number);
    static void Loaded(const std::string& location, int64_t attributes);
    static void Failed(const std::string& location, const std::string& error);
    void CallLocationClosed(const std::string& location, int64_t attributes);
    void OnInterstitialsReady(bool ready);
    void OnPromotionReady(bool ready);
    void OnCrossPromotionReady(bool ready);

    std::vector<std::string> interstitials_;
    kernel::Event<bool>::Id interstitialsId_ = 0, promotionId_ = 0, crossPromotionId_ = 0;
};

}  // namespace publishing
