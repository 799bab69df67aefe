#pragma once
// A copy of the player's social state record as JSON (the online services provide it), for the
// records that carry the player's profile, such as a match's players.
#include "meta/JsonFwd.h"

namespace kernel {

class IPlayerProfileSource {
public:
    virtual ~IPlayerProfileSource() = default;
    [[nodiscard]] virtual meta::Json GetPlayerProfile() const = 0;
};

// Where no social state is bound: an empty profile.
class NullPlayerProfileSource : public IPlayerProfileSource {
public:
    [[nodiscard]] meta::Json GetPlayerProfile() const override;
};

}  // namespace kernel
