#pragma once
// The plug-in layer's analytics: events with target masks, extras, remote values and decision
// points, the game-progression events, and the receiver of the analytics answers on
// "QxPluginsGameObject". Remote-value answers carry no key, so each answer goes to the oldest
// request still waiting for one of its kind. Without the native service queries answer nothing
// (callbacks get nothing at once) and reports do nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "kernel/tasks/Event.h"
#include "platform/native/AnalyticsTargets.h"

namespace publishing {

using EventParams = std::map<std::string, std::string>;

class QxPAnalytics {
public:
    // QX_ANALYTICS, DELTA_DNA and FIREBASE together, in the layer's numbers: its own events.
    static constexpr int64_t kLayerTargets =
        native::AnalyticsTargets::ToBridge(native::AnalyticsTargets::ANALYTICS_TARGET_Qx_ANALYTICS |
                                           native::AnalyticsTargets::ANALYTICS_TARGET_DELTA_DNA |
                                           native::AnalyticsTargets::ANALYTICS_TARGET_FIREBASE);

    static void LogEvent(int64_t targets, const std::string& name, const EventParams* params,
                         bool timed, bool internal);
    static void EndLogEvent(const std::string& name, const EventParams* params);
    static void AddExtras(const EventParams& extras);
    static void RemoveExtras(const std::vector<std::string>& keys);

    static void GetRemoteValue(const std::string& key, int32_t timeout,
                               std::function<void(std::optional<std::string>)> onValue);
    static void GetRemoteDictionaryForKeys(
        const std::vector<std::string>& keys, int32_t timeout,
        std::function<void(std::optional<nlohmann::json>)> onValues);
    static std::string GetStringValue(const std::string& key);
    static bool DidFetchComplete();
    static std::string GetFirebaseInstanceId();
    static std::string GetFirebaseCurrentConfig();
    static void DdnaIsReady(bool ready, const std::string& userId);

    // The answer (decision point, parameters) comes at the end of the frame: this build carries
    // no engagement agent, so the request's own parameters are the answer.
    static void CallDecisionPoint(const std::string& decisionPoint,
                                  const nlohmann::json& parameters,
                                  std::function<void(std::string, nlohmann::json)> onResponse,
                                  float timeout);

    static void LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
                        const EventParams& additional);
    static void MissionStarted(const std::string& id, const std::string& name,
                               const std::string& type, const EventParams& additional);
    static void MissionComplete(const EventParams& additional);

    static kernel::Event<bool>& OnDeltaDnaReadyEvent();
    static kernel::Event<bool>& OnRemoteFetchCompletedEvent();
    static kernel::Event<bool>& OnRemoteValueProviderReadyEvent();

    static std::string ParamsJson(const EventParams* params);
};

// The game's progress for the publisher: analytics events, and the level for the pop-up manager.
class QxPGameProgression {
public:
    static void MissionStarted(const std::string& id, const std::string& name,
                               const std::string& type, const EventParams& additional);
    static void MissionComplete(const EventParams& additional);
    static void LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
                        const EventParams& additional);
};

class AnalyticsDelegate : public eng::Behaviour {
public:
    void onRemoteFetchCompleted(const std::string& message);
    void onRemoteValueProviderReady(const std::string& message);
    void onRequestValueComplete(const std::string& value);
    void onRequestValueDictionaryComplete(const std::string& message);
};

}  // namespace publishing
