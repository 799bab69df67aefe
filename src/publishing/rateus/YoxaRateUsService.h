#pragma once
// The publishing SDK's rate-us logic: whether to ask the player now, and opening the store page.
// It asks unless the player chose "never" or the store page was opened less than 3 minutes ago,
// once enough satisfaction points were reached (the threshold is 0, so always). Its memory lives
// in the preferences store: "QxPRateUsNeverShow", "satisfactionPoints", "lastDisplayed" (ISO 8601
// UTC) and "lastUpdatedVersion" (the last application version seen, as its text). A new version
// puts the points back to 0; versions compare part by part as numbers, so 1.10 is newer than 1.9.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "publishing/yoxa/IYoxaServiceManager.h"

namespace publishing {

class IYoxaRateUs : public IYoxaService {
public:
    virtual bool SmallSatisfactionPointReached() = 0;
    virtual bool LargeSatisfactionPointReached() = 0;
    virtual bool ShouldShowRateUs() = 0;
    virtual void Show(bool userAction) = 0;
    virtual void NeverShow() = 0;
};

class YoxaRateUsService : public IYoxaRateUs {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    static constexpr const char* kNeverShowKey = "QxPRateUsNeverShow";
    static constexpr const char* kPointsKey = "satisfactionPoints";
    static constexpr const char* kLastDisplayedKey = "lastDisplayed";
    static constexpr const char* kLastVersionKey = "lastUpdatedVersion";

    explicit YoxaRateUsService(IYoxaServiceManager& manager);

    bool SmallSatisfactionPointReached() override;
    bool LargeSatisfactionPointReached() override;
    bool ShouldShowRateUs() override { return ShouldShow(true); }
    void Show(bool userAction) override;
    void NeverShow() override;
    YoxaRateUsService* GetImplementation() { return this; }

    // The version check against the application's version: one newer than the stored one resets
    // the points.
    void UpdateInfo();
    void UpdateInfo(const std::string& currentVersion);

    // A version of digits and dots as its numbers; nothing for any other text.
    [[nodiscard]] static std::optional<std::vector<long long>> ParseVersion(
        const std::string& text);
    // Part by part as numbers; missing parts count as 0 (1.2 equals 1.2.0).
    [[nodiscard]] static int CompareVersions(const std::vector<long long>& a,
                                             const std::vector<long long>& b);

    int coolDown = 3;  // minutes
    int satisfactionPointsThreshold = 0;
    int satisfactionPoints = 0;
    bool neverShow = false;
    TimePoint lastDisplayed{};  // the earliest time until the store page is first opened

private:
    bool ShouldShow(bool resetPoints);
    void ResetPoints();
};

}  // namespace publishing
