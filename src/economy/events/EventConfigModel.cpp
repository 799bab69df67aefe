/*
 * Vets event rows as they load and answers lookups by event id. The getters share one linear
 * search, Find, which logs a miss, and they turn a null row into an empty value. The two prize
 * getters also sort the stored row before copying it out, so they are not const. Times stay text
 * in the rows and are parsed by the injected clock whenever they are needed, so the clock has to
 * be in place before rows are checked.
 */
#include "economy/events/EventConfigModel.h"

#include <algorithm>
#include <utility>

#include "engine/Logger.h"

namespace economy {

namespace {
// The ASCII ranges are spelled out so that the result does not depend on the locale. all_of is
// true for an empty range, hence the separate empty test. "spring_2" passes, "spring 2" does not.
bool IsEventId(const std::string& id) {
    return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-';
    });
}
}  // namespace

// Gives the first reason to refuse the row, or an empty text when the row may load.
std::string EventConfigModel::RowProblem(const EventConfigData& event) const {
    if (!IsEventId(event.id)) return "the id must be letters, digits, \"_\" and \"-\"";
    const auto start = clock_->ParseTime(event.startTime);
    const auto end = clock_->ParseTime(event.endTime);
    if (!start) return "startTime \"" + event.startTime + "\" is no time";
    if (!end) return "endTime \"" + event.endTime + "\" is no time";
    // Both optionals are dereferenced here, so the two null checks have to come first. Equal times
    // are refused as well.
    if (!(*start < *end)) return "it does not start before it ends";
    return {};
}

// Should two rows share an id, the first in table order wins. The getter's name serves only the
// error line.
const EventConfigData* EventConfigModel::Find(const std::string& id, const char* getter) const {
    for (const EventConfigData& event : _configs) {
        if (event.id == id) return &event;
    }
    eng::Logger{}.Log(Tag, std::string(getter) + " - no event with the id " + id,
                      eng::LogKind::Error);
    return nullptr;
}

EventConfigData* EventConfigModel::Find(const std::string& id, const char* getter) {
    // as_const selects the const overload; without it this method would call itself without end.
    // Dropping const is allowed because the model itself is not const here.
    return const_cast<EventConfigData*>(std::as_const(*this).Find(id, getter));
}

std::string EventConfigModel::GetName(const std::string& id) const {
    const auto* event = Find(id, "GetName");
    return event ? event->name : std::string();
}

std::string EventConfigModel::GetDescription(const std::string& id) const {
    const auto* event = Find(id, "GetDescription");
    return event ? event->description : std::string();
}

std::vector<std::string> EventConfigModel::GetLevels(const std::string& id) const {
    const auto* event = Find(id, "GetLevels");
    return event ? event->levels : std::vector<std::string>();
}

std::vector<std::string> EventConfigModel::GetAffinityItems(const std::string& id) const {
    const auto* event = Find(id, "GetAffinityItems");
    return event ? event->affinityItems : std::vector<std::string>();
}

std::vector<kernel::AssetData> EventConfigModel::GetAssets(const std::string& id) const {
    const auto* event = Find(id, "GetAssets");
    return event ? event->assets : std::vector<kernel::AssetData>();
}

std::vector<data::GenericPropertyData> EventConfigModel::GetProperties(
    const std::string& id) const {
    const auto* event = Find(id, "GetProperties");
    return event ? event->properties : std::vector<data::GenericPropertyData>();
}

std::vector<GameElementData> EventConfigModel::GetRestrictions(const std::string& id) const {
    const auto* event = Find(id, "GetRestrictions");
    return event ? event->restrictions : std::vector<GameElementData>();
}

std::string EventConfigModel::GetEventEndDate(const std::string& id) const {
    const auto* event = Find(id, "GetEventEndDate");
    return event ? event->endTime : std::string();
}

std::vector<EventPrizeData> EventConfigModel::GetProgressionPrizes(const std::string& eventId) {
    auto* event = Find(eventId, "GetProgressionPrizes");
    if (!event) return {};
    // Sorts the stored row itself and then returns a copy. Prizes with equal thresholds keep their
    // table order; 100, 500, 300 becomes 500, 300, 100.
    std::stable_sort(event->progressionPrizes.begin(), event->progressionPrizes.end(),
                     [](const auto& a, const auto& b) { return a.value > b.value; });
    return event->progressionPrizes;
}

std::vector<EventPrizeData> EventConfigModel::GetRankPrizes(const std::string& eventId) {
    auto* event = Find(eventId, "GetRankPrizes");
    if (!event) return {};
    std::stable_sort(event->rankPrizes.begin(), event->rankPrizes.end(),
                     [](const auto& a, const auto& b) { return a.value < b.value; });
    return event->rankPrizes;
}

bool EventConfigModel::EventExists(const std::string& id) const {
    // Scans without Find, so asking about an unknown id leaves no error in the log.
    return std::any_of(_configs.begin(), _configs.end(),
                       [&](const EventConfigData& event) { return event.id == id; });
}

kernel::LocalDateTime EventConfigModel::StartOf(const EventConfigData& event) const {
    // A default time stands in for a text that does not parse; RowProblem has already refused such
    // rows.
    return clock_->ParseTime(event.startTime).value_or(kernel::LocalDateTime{});
}

kernel::LocalDateTime EventConfigModel::EndOf(const EventConfigData& event) const {
    return clock_->ParseTime(event.endTime).value_or(kernel::LocalDateTime{});
}

}  // namespace economy
