#pragma once
// The platform games service behind the age gate, for the layers below online that must reach it
// (the age popup stores the chosen age through it). The online layer installs its service while
// it exists; until then, and after, Current() is the null form, which stores nothing and allows
// nothing. The online layer may also install a maker, which Current() asks while no service is
// installed: it makes the service once the game can back it (null: not yet, the null form
// answers this call).
#include <cstdint>
#include <string>

namespace kernel {

class IGcGpgsService {
public:
    virtual ~IGcGpgsService() = default;
    virtual void ShowAgeGatePopup() = 0;
    [[nodiscard]] virtual bool AgeGateAgeSelected() const = 0;
    virtual void SetAgeGateAge(int32_t age, bool skip) = 0;
    [[nodiscard]] virtual bool IsGcGpgsAllowed() const = 0;
    virtual void ShowLeaderboard() = 0;
    virtual void ShowAchievements() = 0;
    virtual void SetLeaderboardScoreByName(const std::string& name, int32_t score) = 0;
    virtual void SetAchievementProgressByName(const std::string& name, int32_t progress) = 0;

    using Maker = IGcGpgsService* (*)();

    static IGcGpgsService& Current();
    // The installed service, or null to return to the null form.
    static void Install(IGcGpgsService* service) { installed_ = service; }
    // Null: no maker.
    static void InstallMaker(Maker maker) { maker_ = maker; }

private:
    static inline IGcGpgsService* installed_ = nullptr;
    static inline Maker maker_ = nullptr;
};

class NullGcGpgsService final : public IGcGpgsService {
public:
    void ShowAgeGatePopup() override {}
    bool AgeGateAgeSelected() const override { return false; }
    void SetAgeGateAge(int32_t, bool) override {}
    bool IsGcGpgsAllowed() const override { return false; }
    void ShowLeaderboard() override {}
    void ShowAchievements() override {}
    void SetLeaderboardScoreByName(const std::string&, int32_t) override {}
    void SetAchievementProgressByName(const std::string&, int32_t) override {}
};

inline IGcGpgsService& IGcGpgsService::Current() {
    static NullGcGpgsService null;
    if (!installed_ && maker_) {
        if (IGcGpgsService* made = maker_()) installed_ = made;
    }
    return installed_ ? *installed_ : null;
}

}  // namespace kernel
