#pragma once
// The sync state of a player-state or shared-state row, as stored in its "_sync" column.
#include <cstdint>

namespace data {

enum class SyncStatus : int32_t {
    Updated = 0,     // in step with the server
    Outdated = 1,    // changed locally, waiting to be sent
    InProgress = 2,  // taken for sending
    NoChange = 3,
};

}  // namespace data
