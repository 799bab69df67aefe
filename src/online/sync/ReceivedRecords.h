#pragma once
// How the model synchronisation reads what the game server sends, every value type-checked:
// nothing here throws for what an answer holds, and a value of the wrong shape reads as nothing
// (or as the reason it is refused), so the caller can skip it and go on.
#include <cstdint>
#include <optional>
#include <string>

#include "meta/JsonFwd.h"

namespace meta {
class Registry;
}

namespace online {

class ReceivedRecords {
public:
    // A received config record or player state with its blob wrapper taken off (an object of
    // fewer than four keys whose "data" is text); nothing when the wrapper does not decode to
    // JSON. Any other value comes back as it is.
    static std::optional<meta::Json> Unwrap(const meta::Json& record);

    // The "id" of a received row as text: a non-empty text, or an integer in decimal; nothing
    // for a row that is no object or has no such id.
    static std::optional<std::string> Id(const meta::Json& row);

    // A text value; nothing for any other type.
    static std::optional<std::string> Text(const meta::Json& value);

    // A level mark as stored: a whole number within 32 bits, given as a JSON integer or as its
    // decimal text; nothing for anything else.
    static std::optional<int32_t> Progress(const meta::Json& value);
    static std::optional<int32_t> Progress(const std::string& text);

    // Why a state received under `stateId` must not be stored; empty when it may. A state is an
    // object; when a state record registered in `registry` has that name, the state must read as
    // that record, name at least one of its fields and pass the record's own rule.
    static std::string StateRefusal(const std::string& stateId, const meta::Json& state,
                                    const meta::Registry& registry);
};

}  // namespace online
