#pragma once
// The plug-in layer's ad sources and their receivers on "QxPluginsGameObject". A show stores its
// continuation (replacing the one before); the closed message runs it, and a show the native
// side refused runs it before Show returns false.
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "kernel/tasks/Event.h"

namespace publishing {

class QxPInterstitials {
public:
    static bool Show(const std::string& location, std::function<void()> onContinue);
    static bool IsReady();
    static kernel::Event<bool>& ReadyEvent();
};

class QxPRewardedAds {
public:
    static bool Show(const std::string& location, std::function<void(bool)> onResult);
    static bool IsReady();
    static kernel::Event<bool>& ReadyEvent();
};

class QxPCrossPromotion {
public:
    static bool Show(const std::string& location, std::function<void()> onContinue);
    static bool IsReady();
    static kernel::Event<bool>& ReadyEvent();
};

class QxPPromotion {
public:
    static bool ShowStand(const std::string& location, std::function<void()> onContinue);
    static bool IsReady();
    static kernel::Event<bool>& ReadyEvent();
};

class InterstitialsDelegate : public eng::Behaviour {
public:
    void OnInterstitialLoaded(const std::string& message);
    void OnInterstitialShown(const std::string& message);
    void OnInterstitialClosed(const std::string& message);
};

class RewardedAdsDelegate : public eng::Behaviour {
public:
    void OnRewardedAdsReady(const std::string& message);
    void OnRewardedAdsShown(const std::string& message);
    void OnRewardedAdsClosed(const std::string& message);
};

class CrossPromotionDelegate : public eng::Behaviour {
public:
    void OnCrossPromotionReady(const std::string& message);
    void OnCrossPromotionShown(const std::string& message);
    void OnCrossPromotionClosed(const std::string& message);
};

class PromotionDelegate : public eng::Behaviour {
public:
    void OnPromotionLoaded(const std::string& message);
    void OnPromotionClosed(const std::string& message);
};

}  // namespace publishing
