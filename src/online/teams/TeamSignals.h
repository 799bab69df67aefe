#pragma once
// The signals of the teams; each one instance for the application. The player's top score goes
// out as economy's TopScoreSignal.
#include <cstdint>

#include "online/teams/RankChange.h"
#include "platform/ioc/Signal.h"

namespace online {

// After a join and after a server sync of the team state.
class TeamStateUpdatedSignal : public ioc::Signal<> {};
// A team score that a server answer carried.
class TeamScoreUpdatedSignal : public ioc::Signal<int32_t> {};
class RankChangedSignal : public ioc::Signal<RankChange> {};

}  // namespace online
