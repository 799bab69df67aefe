#pragma once
// The server's id of the player, kept in the preferences under "playerId" ("0" before the first
// login). One instance for the whole application.
#include <cstdint>
#include <string>

#include "kernel/interfaces/IPlayerIdentity.h"

namespace online {

class PlayerInfoService : public kernel::IPlayerIdSource {
public:
    static constexpr const char* kPlayerIdKey = "playerId";

    std::string PlayerId() const override;
    // The id read as a decimal integer; an id that is no such number throws std::invalid_argument
    // or std::out_of_range.
    int64_t NumericalPlayerId() const;
};

}  // namespace online
