#pragma once
// The live events ("event_config"), as the game server sends them. A row is left out at load,
// with a warning, when its id is not made of letters, digits, "_" and "-" (it becomes a path
// segment of the server requests), when a date does not read, or when it does not start before it
// ends. Every getter needs a row of that id: for another it logs an error and gives the empty
// value. The ticker reads the end dates through IEventSchedules.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/ConfigModel.h"
#include "economy/events/EventConfigData.h"
#include "kernel/interfaces/IGameClock.h"
#include "kernel/interfaces/ITickerSchedules.h"

namespace economy {

class EventConfigModel : public data::ConfigModel<EventConfigData>, public kernel::IEventSchedules {
public:
    static constexpr const char* Tag = "EventConfigModel";

    EventConfigModel() : ConfigModel("EventConfigModel") {}

    template <class I>
    void Inject(I& in) {
        ConfigModel::Inject(in);
        in(clock_);
    }

    std::string GetName(const std::string& id) const;
    std::string GetDescription(const std::string& id) const;
    std::vector<std::string> GetLevels(const std::string& id) const;
    std::vector<std::string> GetAffinityItems(const std::string& id) const;
    std::vector<kernel::AssetData> GetAssets(const std::string& id) const;
    std::vector<data::GenericPropertyData> GetProperties(const std::string& id) const;
    std::vector<GameElementData> GetRestrictions(const std::string& id) const;
    // The row's end text; empty for an unknown event.
    std::string GetEventEndDate(const std::string& id) const override;
    // Highest threshold first.
    std::vector<EventPrizeData> GetProgressionPrizes(const std::string& eventId);
    // Lowest rank first.
    std::vector<EventPrizeData> GetRankPrizes(const std::string& eventId);
    bool EventExists(const std::string& id) const;

    // The row's start and end on the clock (rows that do not read are never loaded).
    kernel::LocalDateTime StartOf(const EventConfigData& event) const;
    kernel::LocalDateTime EndOf(const EventConfigData& event) const;

protected:
    std::string RowProblem(const EventConfigData& event) const override;

private:
    // The loaded row, or null after an error line.
    // Both are rows of this model, valid until it loads again.
    const EventConfigData* Find(const std::string& id, const char* getter) const;
    EventConfigData* Find(const std::string& id, const char* getter);

    std::shared_ptr<kernel::IGameClock> clock_;
};

}  // namespace economy
