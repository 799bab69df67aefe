/*
 * Formats a registration as one log line; the placeholders follow the argument order, and the
 * label reads EventSharedData.
 */
#include "economy/events/EventStateData.h"

#include "foundation/text/Format.h"

namespace economy {

std::string EventStateData::ToLogString() const {
    return foundation::Format(
        "[EventSharedData: Id={0}, Score={1}, ProgressionIndex={2}, PlayerName={3}, Bucket={4}, "
        "IsConcluded={5}",
        id, score, progressionIndex, playerName, bucket, isConcluded);
}

}  // namespace economy
