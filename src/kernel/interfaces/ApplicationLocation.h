#pragma once
// A named placement where the publisher may show something full-screen (an interstitial between
// scenes, the session-start ad, the more-apps stand). Locations are interned: one instance per
// name, so locations compare by identity.
#include <string>
#include <vector>

namespace kernel {

class ApplicationLocation {
public:
    // The registered location of that name, made and registered on first use.
    static const ApplicationLocation* NameToEvent(const std::string& name);
    // The registered location of that name, or null; registers nothing.
    static const ApplicationLocation* Find(const std::string& name);
    // Every registered location, the sixteen named ones first.
    static std::vector<const ApplicationLocation*> Events();

    const std::string& Name() const { return name_; }
    const std::string& ToString() const { return name_; }

    static const ApplicationLocation* const AppLoaded;
    static const ApplicationLocation* const MoreApps;
    static const ApplicationLocation* const MoreAppsInSeries;
    static const ApplicationLocation* const Terminated;
    static const ApplicationLocation* const SceneStart;
    static const ApplicationLocation* const SceneEnd;
    static const ApplicationLocation* const FocusGained;
    static const ApplicationLocation* const FocusLost;
    static const ApplicationLocation* const GameOver;
    static const ApplicationLocation* const LevelStart;
    static const ApplicationLocation* const LevelEnd;
    static const ApplicationLocation* const GameStart;
    static const ApplicationLocation* const RewardedAds;
    static const ApplicationLocation* const Interstitial;
    static const ApplicationLocation* const BannerAds;
    static const ApplicationLocation* const SceneTransitions;

private:
    explicit ApplicationLocation(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// The outcome of showing a location.
struct LocationResult {
    const ApplicationLocation* location = nullptr;
    bool sourceAssigned = false;
    bool success = false;
    bool playsMusic = false;
    std::string message;
};

}  // namespace kernel
