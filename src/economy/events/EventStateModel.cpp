/*
 * Answers queries about registrations from row copies and keeps a separate list of the unconcluded
 * ones. SaveEvent and both validation hooks rebuild that list from the whole table. SetConcluded
 * changes a copy, saves it, and signals only after success, so listeners already find the event
 * gone from the list.
 */
#include "economy/events/EventStateModel.h"

#include "engine/Logger.h"

namespace economy {

int32_t EventStateModel::GetEventScore(const std::string& eventId) const {
    const auto row = GetEvent(eventId);
    return row ? row->score : 0;
}

int32_t EventStateModel::GetPlayerBucket(const std::string& eventId) const {
    const auto row = GetEvent(eventId);
    return row ? row->bucket : 0;
}

bool EventStateModel::IsConcluded(const std::string& eventId) const {
    const auto row = GetEvent(eventId);
    // An unknown event counts as concluded.
    return !row || row->isConcluded;
}

bool EventStateModel::SaveEvent(const EventStateData& row) {
    const bool saved = Save(row);
    // Rebuilding replaces the list's elements, so a caller looping over GetUnConcludedEvents must
    // not save inside the loop.
    RebuildUnconcluded();
    return saved;
}

void EventStateModel::SetConcluded(const std::string& eventId) {
    auto row = GetEvent(eventId);
    // A repeated call stops here, so the signal is not sent twice for one conclusion.
    if (!row || row->isConcluded) {
        eng::Logger{}.Log(Tag,
                          (row ? "Event is already concluded : "
                               : "Cannot find an event with the specified id : ") +
                              eventId,
                          eng::LogKind::Error);
        return;
    }
    row->isConcluded = true;
    if (!SaveEvent(*row)) {
        eng::Logger{}.Log(Tag, "SetConcluded - the registration of " + eventId + " was not saved",
                          eng::LogKind::Error);
        return;
    }
    eventConcludedSignal_->Dispatch(eventId);
}

bool EventStateModel::ValidateInit() {
    RebuildUnconcluded();
    return true;
}

bool EventStateModel::ValidateAfterSync() {
    RebuildUnconcluded();
    return true;
}

void EventStateModel::RebuildUnconcluded() {
    unconcluded_.clear();
    for (const EventStateData& row : _sharedStateItems) {
        if (!row.isConcluded) unconcluded_.push_back(row);
    }
}

}  // namespace economy
