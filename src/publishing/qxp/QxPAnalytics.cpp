/*
 * Passes analytics calls to a native service by method name and brings its answers back to C++
 * callbacks. A remote request queues its callback and then calls the native side; the answer
 * arrives later as a message to AnalyticsDelegate, which pops the oldest callback of that kind.
 * Level and mission events are built as string maps and go through LogLayerEvent to LogEvent. The
 * queues, the events and the current mission live in one run state, so requests and answers meet
 * there.
 */
#include "publishing/qxp/QxPAnalytics.h"

#include <deque>
#include <nlohmann/json.hpp>

#include "engine/Console.h"
#include "engine/Routine.h"
#include "publishing/qxp/QxPCore.h"
#include "publishing/qxp/QxPMessage.h"
#include "publishing/qxp/QxPNativeService.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
// The queues are apart because text and dictionary answers come through different messages. Within
// a queue the order of requests is the sole link between an answer and its callback, so entries
// must stay in that order.
struct AnalyticsState {
    QxPNativeService native{"getAnalytics", &QxPIncludedServicesScriptableObject::analytics,
                            "QxPAnalytics::AndroidImpl: failed to get native instance."};
    std::deque<std::function<void(std::optional<std::string>)>> pendingValues;
    std::deque<std::function<void(std::optional<nlohmann::json>)>> pendingDictionaries;
    kernel::Event<bool> ddnaReady, fetchCompleted, providerReady;
    // The mission under way, reported again when it completes.
    EventParams mission;
};
AnalyticsState& S() { return RunState<AnalyticsState>(); }

// Asked before a callback is queued: without a service no answer would come to take it out again.
bool HasService() { return static_cast<bool>(S().native.Service()); }

std::string Joined(const std::vector<std::string>& keys) {
    std::string joined;
    // The separator goes before a key once there is text, so {"a", "b"} becomes "a;b" and an empty
    // list gives an empty string.
    for (const std::string& key : keys) joined += (joined.empty() ? "" : ";") + key;
    return joined;
}

void LogLayerEvent(const std::string& name, EventParams params, const EventParams& additional) {
    // map::insert keeps keys that are already there, so the event's own parameters win over
    // additional ones of the same name. params is a copy, which keeps the stored mission unchanged
    // when it is passed in.
    params.insert(additional.begin(), additional.end());
    QxPAnalytics::LogEvent(QxPAnalytics::kLayerTargets, name, &params, false, true);
}

template <class T>
void AnswerOldest(std::deque<std::function<void(std::optional<T>)>>& pending,
                  std::optional<T> answer) {
    if (pending.empty()) return;
    // Taken out of the queue before it runs, so a callback may make a new request, and an answer
    // arriving meanwhile goes to the next entry instead of this one.
    auto callback = std::move(pending.front());
    pending.pop_front();
    // An empty callback has still used up its answer, which keeps the later ones matched.
    if (callback) callback(std::move(answer));
}
}  // namespace

// Null and an empty map both give "{}". Values stay JSON strings, so a level of 7 is written as
// {"userLevel":"7"}. Texts must be valid UTF-8, since dump() throws on others.
std::string QxPAnalytics::ParamsJson(const EventParams* params) {
    if (!params) return "{}";
    return nlohmann::json(*params).dump();
}

// targets goes across unchanged, so callers give it in the bridge's numbers, as kLayerTargets
// already is.
void QxPAnalytics::LogEvent(int64_t targets, const std::string& name, const EventParams* params,
                            bool timed, bool internal) {
    S().native.Call("logEvent", targets, name, ParamsJson(params), timed, internal);
}
void QxPAnalytics::EndLogEvent(const std::string& name, const EventParams* params) {
    S().native.Call("endLogEvent", name, ParamsJson(params));
}
void QxPAnalytics::AddExtras(const EventParams& extras) {
    S().native.Call("addExtras", ParamsJson(&extras));
}
void QxPAnalytics::RemoveExtras(const std::vector<std::string>& keys) {
    S().native.Call("removeExtras", Joined(keys));
}

void QxPAnalytics::GetRemoteValue(const std::string& key, int32_t timeout,
                                  std::function<void(std::optional<std::string>)> onValue) {
    if (!HasService()) {
        if (onValue) onValue(std::nullopt);
        return;
    }
    // Queued before the native call, so that an answer arriving during the call finds its
    // callback. An empty onValue is queued as well, because its answer will take a place in the
    // order.
    S().pendingValues.push_back(std::move(onValue));
    S().native.Call("getRemoteValue", key, timeout);
}

void QxPAnalytics::GetRemoteDictionaryForKeys(
    const std::vector<std::string>& keys, int32_t timeout,
    std::function<void(std::optional<nlohmann::json>)> onValues) {
    if (!HasService()) {
        if (onValues) onValues(std::nullopt);
        return;
    }
    // Same order as in GetRemoteValue, but on the dictionary queue, so a text answer cannot use up
    // a dictionary request.
    S().pendingDictionaries.push_back(std::move(onValues));
    S().native.Call("getRemoteDictionaryForKeys", Joined(keys), timeout);
}

std::string QxPAnalytics::GetStringValue(const std::string& key) {
    return S().native.Call<std::string>("getStringValue", key);
}
bool QxPAnalytics::DidFetchComplete() { return S().native.Call<bool>("didFetchComplete"); }
std::string QxPAnalytics::GetFirebaseInstanceId() {
    return S().native.Call<std::string>("getFirebaseInstanceId");
}
std::string QxPAnalytics::GetFirebaseCurrentConfig() {
    return S().native.Call<std::string>("getFirebaseCurrentConfig");
}
void QxPAnalytics::DdnaIsReady(bool ready, const std::string& userId) {
    S().native.Call("ddnaIsReady", ready, userId);
}

void QxPAnalytics::CallDecisionPoint(const std::string& decisionPoint,
                                     const nlohmann::json& parameters,
                                     std::function<void(std::string, nlohmann::json)> onResponse,
                                     float) {
    eng::Console::Log("QxPAnalytics::CallDecisionPoint:decisionPoint=" + decisionPoint);
    eng::Console::LogWarning("QxPAnalytics:: DDNA not included, calling decision point action");
    auto* host = QxPCore::PluginsObject().GetComponent<QxPGameObject>();
    if (!host || !onResponse) return;
    // The lambda captures nothing and takes its data as parameters on purpose: the coroutine frame
    // keeps its own parameters, while captures would die with the temporary lambda at the end of
    // this statement, before the routine resumes.
    host->StartRoutine(
        [](std::string point, nlohmann::json params,
           std::function<void(std::string, nlohmann::json)> respond) -> eng::Routine {
            // Puts the answer after the caller's own code, so onResponse does not run inside
            // CallDecisionPoint.
            co_yield eng::EndOfFrame{};
            respond(std::move(point), std::move(params));
        }(decisionPoint, parameters, std::move(onResponse)));
}

void QxPAnalytics::LevelUp(const std::string& skinName, const std::string& levelUpName, int level,
                           const EventParams& additional) {
    LogLayerEvent("levelUp",
                  {{"userLevel", std::to_string(level)},
                   {"levelUpName", levelUpName},
                   {"skinName", skinName}},
                  additional);
}

void QxPAnalytics::MissionStarted(const std::string& id, const std::string& name,
                                  const std::string& type, const EventParams& additional) {
    const auto tutorial = additional.find("isTutorial");
    // Replaces the previous mission whole. Of the additional parameters isTutorial alone is kept:
    // with {"isTutorial":"true","world":"3"} the start event carries both, while the completion
    // repeats isTutorial but not world.
    S().mission = {{"missionID", id},
                   {"missionName", name},
                   {"missionType", type},
                   {"isTutorial", tutorial == additional.end() ? "false" : tutorial->second}};
    LogLayerEvent("missionStarted", S().mission, additional);
}

void QxPAnalytics::MissionComplete(const EventParams& additional) {
    // The mission is not cleared, so a second completion reports it again. Before the first start
    // the map is empty and just the additional parameters are sent.
    LogLayerEvent("missionCompleted", S().mission, additional);
}

kernel::Event<bool>& QxPAnalytics::OnDeltaDnaReadyEvent() { return S().ddnaReady; }
kernel::Event<bool>& QxPAnalytics::OnRemoteFetchCompletedEvent() { return S().fetchCompleted; }
kernel::Event<bool>& QxPAnalytics::OnRemoteValueProviderReadyEvent() { return S().providerReady; }

void QxPGameProgression::MissionStarted(const std::string& id, const std::string& name,
                                        const std::string& type, const EventParams& additional) {
    QxPAnalytics::MissionStarted(id, name, type, additional);
}
void QxPGameProgression::MissionComplete(const EventParams& additional) {
    QxPAnalytics::MissionComplete(additional);
}
void QxPGameProgression::LevelUp(const std::string& skinName, const std::string& levelUpName,
                                 int level, const EventParams& additional) {
    QxPAnalytics::LevelUp(skinName, levelUpName, level, additional);
    // The object is empty off mobile, so the level is then reported to analytics alone.
    if (native::Object popups = QxPCore::GetServiceJavaObject("getPopUpMgr"))
        popups.Call("setLevel", static_cast<int32_t>(level));
}

void AnalyticsDelegate::onRemoteFetchCompleted(const std::string& message) {
    const auto object = ParseMessageObject(message);
    const auto done = object ? BoolField(*object, "fetchSucceeded") : std::nullopt;
    if (!done) {
        eng::Console::LogError(
            "AnalyticsDelegate::onRemoteFetchCompleted: unreadable message dropped");
        return;
    }
    // A fetch that failed is raised too, as false; the check above stops just messages without a
    // readable field.
    S().fetchCompleted.Raise(*done);
}

void AnalyticsDelegate::onRemoteValueProviderReady(const std::string& message) {
    const auto object = ParseMessageObject(message);
    const auto ready = object ? BoolField(*object, "ready") : std::nullopt;
    if (!ready) {
        eng::Console::LogError(
            "AnalyticsDelegate::onRemoteValueProviderReady: unreadable message dropped");
        return;
    }
    S().providerReady.Raise(*ready);
}

void AnalyticsDelegate::onRequestValueComplete(const std::string& value) {
    // The text is passed on unparsed. A callback therefore gets nullopt when there was no service,
    // not for an odd answer.
    AnswerOldest(S().pendingValues, std::optional<std::string>(value));
}

void AnalyticsDelegate::onRequestValueDictionaryComplete(const std::string& message) {
    // An answer that is no object still ends its request, with nothing.
    auto object = ParseMessageObject(message);
    if (!object)
        eng::Console::LogError(
            "AnalyticsDelegate::onRequestValueDictionaryComplete: unreadable message");
    // Runs for an unreadable answer too: leaving the request queued would hand the next answer to
    // the wrong callback.
    AnswerOldest(S().pendingDictionaries, std::move(object));
}

}  // namespace publishing
