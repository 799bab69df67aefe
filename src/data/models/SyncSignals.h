#pragma once
// What a sync with the game server changed, by name, dispatched after the received rows are
// stored: config tables, player states and shared-state tables. Models reload when their own
// name is among them.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/ioc/Signal.h"

namespace data {

using SyncNames = std::vector<std::string>;

// Names compare as exact texts.
inline bool Mentions(const SyncNames& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Names of config tables, e.g. "text_config".
class SyncConfigsSignal : public ioc::Signal<SyncNames> {};
// State names, e.g. "settingsState".
class SyncStatesSignal : public ioc::Signal<SyncNames> {};
// Names of shared-state tables, e.g. "event_state".
class SyncSharedStateSignal : public ioc::Signal<SyncNames> {};

}  // namespace data
