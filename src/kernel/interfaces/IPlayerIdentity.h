#pragma once
// The player as the game server knows them (the online services provide both): the server's
// player id, and the name the server requests carry, kept in the player's social state.
#include <string>

namespace kernel {

class IPlayerIdSource {
public:
    virtual ~IPlayerIdSource() = default;
    // The decimal player id; "0" before the first login.
    [[nodiscard]] virtual std::string PlayerId() const = 0;
};

class IPlayerNameStore {
public:
    virtual ~IPlayerNameStore() = default;
    // Stores the name (saved and marked for upload); whether it was written.
    virtual bool SetPlayerName(const std::string& name) = 0;
};

}  // namespace kernel
