#pragma once
// The player's live-event registrations ("event_state"), and among them the ones not yet
// concluded, in table order (rebuilt after every load). The server's registration answers come
// in as rows of this table; the best score and the conclusion are saved here and marked for
// upload. The event requests read the bucket and score through IEventStandings.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/models/SharedStateModel.h"
#include "economy/EconomySignals.h"
#include "economy/events/EventStateData.h"
#include "kernel/interfaces/IEventRequests.h"

namespace economy {

class EventStateModel : public data::SharedStateModel<EventStateData>,
                        public kernel::IEventStandings {
public:
    static constexpr const char* Tag = "EventStateModel";

    EventStateModel() : SharedStateModel("EventStateModel") {}

    template <class I>
    void Inject(I& in) {
        SharedStateModel::Inject(in);
        in(eventConcludedSignal_);
    }

    // A copy of the registration for the event, or nothing.
    std::optional<EventStateData> GetEvent(const std::string& eventId) const {
        return GetSharedStateItem(eventId);
    }
    int32_t GetEventScore(const std::string& eventId) const override;
    int32_t GetPlayerBucket(const std::string& eventId) const override;
    // True without a registration or when it is concluded.
    bool IsConcluded(const std::string& eventId) const;
    const std::vector<EventStateData>& GetUnConcludedEvents() const { return unconcluded_; }
    // Saves the row (marked for upload) and rebuilds the unconcluded list.
    bool SaveEvent(const EventStateData& row);
    // Concludes an unconcluded registration and sends EventConcludedSignal; else an error line.
    void SetConcluded(const std::string& eventId);

protected:
    bool ValidateInit() override;
    bool ValidateAfterSync() override;

private:
    void RebuildUnconcluded();

    std::shared_ptr<EventConcludedSignal> eventConcludedSignal_;
    std::vector<EventStateData> unconcluded_;
};

}  // namespace economy
