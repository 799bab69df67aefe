#pragma once
// Escaping of values put into request addresses, so that no value (a player id, an event id, a
// sync mark from the server) can add path segments or query parameters. UTF-8 bytes outside the
// unreserved set become upper-case percent escapes.
#include <string>
#include <string_view>

namespace foundation {

// For a query value: a space becomes "+".
std::string EscapeQueryValue(std::string_view value);
// For one path segment: a space becomes "%20"; "/" is escaped too.
std::string EscapePathSegment(std::string_view value);

}  // namespace foundation
