/*
 * Keeps one object per location name for the life of the program. NameToEvent looks a name up and
 * adds it when it is new, Find only looks, and Events lists the objects in the order they were
 * added. All three go through one registry, which the constants at the end fill during static
 * initialization.
 */
#include "kernel/interfaces/ApplicationLocation.h"

#include <map>
#include <memory>

namespace kernel {

namespace {
// The vector owns the locations and keeps their order; the map only points at them. Each location
// sits in its own allocation, so its address holds when the vector grows.
struct LocationRegistry {
    std::vector<std::unique_ptr<ApplicationLocation>> order;
    std::map<std::string, const ApplicationLocation*, std::less<>> byName;
};

LocationRegistry& Registry() {
    // Built on the first call, so it is ready for the constants below whichever initializer asks
    // first.
    static LocationRegistry registry;
    return registry;
}
}  // namespace

const ApplicationLocation* ApplicationLocation::NameToEvent(const std::string& name) {
    LocationRegistry& registry = Registry();
    if (auto it = registry.byName.find(name); it != registry.byName.end()) return it->second;
    // The constructor is private, which std::make_unique could not reach, hence the plain new.
    registry.order.push_back(std::unique_ptr<ApplicationLocation>(new ApplicationLocation(name)));
    const ApplicationLocation* location = registry.order.back().get();
    registry.byName.emplace(name, location);
    return location;
}

const ApplicationLocation* ApplicationLocation::Find(const std::string& name) {
    const LocationRegistry& registry = Registry();
    const auto it = registry.byName.find(name);
    return it == registry.byName.end() ? nullptr : it->second;
}

// Returns a fresh list, so names added later do not show up in one already taken.
std::vector<const ApplicationLocation*> ApplicationLocation::Events() {
    std::vector<const ApplicationLocation*> all;
    for (const auto& location : Registry().order) all.push_back(location.get());
    return all;
}

// Interned in this order when the program starts.
const ApplicationLocation* const ApplicationLocation::AppLoaded = NameToEvent("sessionStart");
const ApplicationLocation* const ApplicationLocation::MoreApps = NameToEvent("moreApps");
const ApplicationLocation* const ApplicationLocation::MoreAppsInSeries =
    NameToEvent("MoreAppsInSeries");
const ApplicationLocation* const ApplicationLocation::Terminated = NameToEvent("SessionEnded");
const ApplicationLocation* const ApplicationLocation::SceneStart = NameToEvent("SceneStart");
const ApplicationLocation* const ApplicationLocation::SceneEnd = NameToEvent("SceneEnd");
const ApplicationLocation* const ApplicationLocation::FocusGained = NameToEvent("FocusGained");
const ApplicationLocation* const ApplicationLocation::FocusLost = NameToEvent("FocusLost");
const ApplicationLocation* const ApplicationLocation::GameOver = NameToEvent("GameOver");
const ApplicationLocation* const ApplicationLocation::LevelStart = NameToEvent("LevelStart");
const ApplicationLocation* const ApplicationLocation::LevelEnd = NameToEvent("LevelEnd");
const ApplicationLocation* const ApplicationLocation::GameStart = NameToEvent("GameStart");
const ApplicationLocation* const ApplicationLocation::RewardedAds = NameToEvent("RewardedAds");
// Names match by exact case: this one is found as "interstitial", not under the constant's own
// spelling.
const ApplicationLocation* const ApplicationLocation::Interstitial = NameToEvent("interstitial");
const ApplicationLocation* const ApplicationLocation::BannerAds = NameToEvent("BannerAds");
const ApplicationLocation* const ApplicationLocation::SceneTransitions =
    NameToEvent("sceneTransitions");

}  // namespace kernel
