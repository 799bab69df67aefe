/*
 * Feeds four kinds of ads through one shared source class. A tag struct holds the native names of
 * its kind, and Source<Tag>() finds that kind's source in the run state, so the static facades and
 * the message receivers work on the same object. A show leaves its continuation in the source; the
 * closed message reaches a delegate, which hands it to OnClosed. Loaded and ready messages become
 * ReadyEvent. Where a delegate pauses the game music, the close resumes it under the same caller.
 */
#include "publishing/qxp/QxPAds.h"

#include <nlohmann/json.hpp>

#include "engine/Console.h"
#include "publishing/qxp/QxPAdSource.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPMessage.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {

using Flag = QxPNativeService::Flag;
using Caller = QxPSoundMgr::Caller;

// The tag makes a separate type of each state, so the four kinds keep separate sources, events and
// stored continuations.
template <class Tag>
struct SourceState {
    QxPAdSource source{Tag::Names()};
};

struct InterstitialsTag {
    static QxPAdSource::Names Names() {
        // Filled by position in the order of QxPAdSource::Names. The first six are all strings, so
        // two swapped entries would still compile.
        return {"QxPInterstitials",
                "getInterstitials",
                "show",
                "isReady",
                "OnInterstitialClosed",
                "",
                &QxPIncludedServicesScriptableObject::interstitials};
    }
};
struct RewardedTag {
    static QxPAdSource::Names Names() {
        // OnRewardedAdsClosed parses the close text, so a simulated close has to carry
        // shouldReward; with true the continuation gets a reward.
        return {"QxPRewardedAds",
                "getRewardedAds",
                "show",
                "isReady",
                "OnRewardedAdsClosed",
                "{\"shouldReward\":true}",
                &QxPIncludedServicesScriptableObject::rvs};
    }
};
struct CrossPromotionTag {
    static QxPAdSource::Names Names() {
        // The empty Flag names no member of the included services, unlike the interstitials and
        // rewarded videos.
        return {"QxPCrossPromotion",
                "getCrossPromotion",
                "show",
                "isReady",
                "OnCrossPromotionClosed",
                "",
                Flag{}};
    }
};
struct PromotionTag {
    static QxPAdSource::Names Names() {
        return {"QxPPromotion", "getPromotion",      "showStand",
                "isStandReady", "OnPromotionClosed", "",
                Flag{}};
    }
};

template <class Tag>
QxPAdSource& Source() {
    return RunState<SourceState<Tag>>().source;
}

// The "loaded" field of a loaded message; a message without one is logged and dropped.
std::optional<bool> Loaded(const char* receiver, const std::string& message,
                           std::string* error = nullptr) {
    const auto object = ParseMessageObject(message);
    // A message that is no object and one without the field both end as nullopt. A false value is
    // a real answer: {"loaded":false} returns false and is not logged.
    const auto loaded = object ? BoolField(*object, "loaded") : std::nullopt;
    if (!loaded) {
        eng::Console::LogError(std::string(receiver) + ": unreadable message dropped");
        return std::nullopt;
    }
    // Written after the check, so a dropped message leaves the caller's string as it was.
    if (error) *error = TextField(*object, "error").value_or("");
    return loaded;
}

void RaiseReady(QxPAdSource& source, const char* receiver, const std::string& message) {
    // The condition tests whether there is an answer, not its value, so listeners also hear a
    // false.
    if (const auto loaded = Loaded(receiver, message)) source.ReadyEvent.Raise(*loaded);
}

}  // namespace

bool QxPInterstitials::Show(const std::string& location, std::function<void()> onContinue) {
    // The source hands over a bool that means nothing to this caller, so the wrapper drops it. The
    // inner check is needed because calling an empty std::function throws.
    return Source<InterstitialsTag>().Show(location, [onContinue](bool) {
        if (onContinue) onContinue();
    });
}
bool QxPInterstitials::IsReady() { return Source<InterstitialsTag>().IsReady(); }
kernel::Event<bool>& QxPInterstitials::ReadyEvent() {
    return Source<InterstitialsTag>().ReadyEvent;
}

bool QxPRewardedAds::Show(const std::string& location, std::function<void(bool)> onResult) {
    // No wrapper here: the bool is the reward decision and goes to the caller as it is.
    return Source<RewardedTag>().Show(location, std::move(onResult));
}
bool QxPRewardedAds::IsReady() { return Source<RewardedTag>().IsReady(); }
kernel::Event<bool>& QxPRewardedAds::ReadyEvent() { return Source<RewardedTag>().ReadyEvent; }

bool QxPCrossPromotion::Show(const std::string& location, std::function<void()> onContinue) {
    return Source<CrossPromotionTag>().Show(location, [onContinue](bool) {
        if (onContinue) onContinue();
    });
}
bool QxPCrossPromotion::IsReady() { return Source<CrossPromotionTag>().IsReady(); }
kernel::Event<bool>& QxPCrossPromotion::ReadyEvent() {
    return Source<CrossPromotionTag>().ReadyEvent;
}

bool QxPPromotion::ShowStand(const std::string& location, std::function<void()> onContinue) {
    return Source<PromotionTag>().Show(location, [onContinue](bool) {
        if (onContinue) onContinue();
    });
}
bool QxPPromotion::IsReady() { return Source<PromotionTag>().IsReady(); }
kernel::Event<bool>& QxPPromotion::ReadyEvent() { return Source<PromotionTag>().ReadyEvent; }

void InterstitialsDelegate::OnInterstitialLoaded(const std::string& message) {
    RaiseReady(Source<InterstitialsTag>(), "InterstitialsDelegate::OnInterstitialLoaded", message);
}
void InterstitialsDelegate::OnInterstitialShown(const std::string&) {
    QxPCore::SoundMgr().PauseGameMusic(true, Caller::INTERSTITIAL);
}
void InterstitialsDelegate::OnInterstitialClosed(const std::string&) {
    // The music is released before OnClosed, so the continuation runs with this pause already
    // lifted.
    QxPCore::SoundMgr().PauseGameMusic(false, Caller::INTERSTITIAL);
    Source<InterstitialsTag>().OnClosed(true);
}

void RewardedAdsDelegate::OnRewardedAdsReady(const std::string& message) {
    RaiseReady(Source<RewardedTag>(), "RewardedAdsDelegate::OnRewardedAdsReady", message);
}
void RewardedAdsDelegate::OnRewardedAdsShown(const std::string&) {
    QxPCore::SoundMgr().PauseGameMusic(true, Caller::REWARDED_ADS);
}
void RewardedAdsDelegate::OnRewardedAdsClosed(const std::string& message) {
    QxPCore::SoundMgr().PauseGameMusic(false, Caller::REWARDED_ADS);
    // An unreadable close still ends the video; without a decision there is no reward.
    const auto object = ParseMessageObject(message);
    // {"shouldReward":true} gives true, {"shouldReward":false} gives false without a log line, and
    // an unreadable text gives nullopt, which is logged and then counts as false.
    const auto reward = object ? BoolField(*object, "shouldReward") : std::nullopt;
    if (!reward)
        eng::Console::LogError(
            "RewardedAdsDelegate::OnRewardedAdsClosed: unreadable message, no reward");
    Source<RewardedTag>().OnClosed(reward.value_or(false));
}

void CrossPromotionDelegate::OnCrossPromotionReady(const std::string& message) {
    std::string error;
    // Calls Loaded directly instead of RaiseReady because the error text is wanted for the
    // warning.
    const auto loaded = Loaded("CrossPromotionDelegate::OnCrossPromotionReady", message, &error);
    if (!loaded) return;
    if (*loaded) {
        eng::Console::Log("CrossPromotionDelegate::OnCrossPromotionReady: ready");
    } else {
        eng::Console::LogWarning(
            "CrossPromotionDelegate::OnCrossPromotionReady: not ready. error -" + error);
    }
    // Raised for ready and not ready alike; the branches above differ just in what they log.
    Source<CrossPromotionTag>().ReadyEvent.Raise(*loaded);
}
void CrossPromotionDelegate::OnCrossPromotionShown(const std::string&) {
    // Cross promotion pauses under the interstitials' caller, so the sound manager is given the
    // same caller for both; the close must use it too.
    QxPCore::SoundMgr().PauseGameMusic(true, Caller::INTERSTITIAL);
}
void CrossPromotionDelegate::OnCrossPromotionClosed(const std::string&) {
    QxPCore::SoundMgr().PauseGameMusic(false, Caller::INTERSTITIAL);
    Source<CrossPromotionTag>().OnClosed(true);
}

void PromotionDelegate::OnPromotionLoaded(const std::string& message) {
    RaiseReady(Source<PromotionTag>(), "PromotionDelegate::OnPromotionLoaded", message);
}
// Nothing in this delegate pauses the music, so there is nothing to resume here.
void PromotionDelegate::OnPromotionClosed(const std::string&) {
    Source<PromotionTag>().OnClosed(true);
}

}  // namespace publishing
