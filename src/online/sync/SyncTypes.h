#pragma once
// The model synchronisation's modes, loop states and signals.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/ioc/Signal.h"

namespace online {

enum class SyncType : int32_t {
    Continuous = 0,  // the loop uploads every few seconds for the whole run
    OnDemand = 1,    // log in and download at start-up; upload when asked
    Off = 2,         // nothing is sent
};

enum class SyncLoopState : int32_t {
    LoggingIn = 0,
    GettingSync = 1,
    Connected = 2,
    DisconnectedOnHold = 3,
};

const char* SyncTypeName(SyncType type);
const char* SyncLoopStateName(SyncLoopState state);
// A name in any letter case, or a decimal number of the list; nothing otherwise.
std::optional<SyncType> ParseSyncType(std::string_view text);

// A restart or a player switch begins.
class ModelSyncStartSignal : public ioc::Signal<> {};
// A download was stored, or the start-up wait for it timed out.
class ModelSyncCompletedSignal : public ioc::Signal<> {};

}  // namespace online
