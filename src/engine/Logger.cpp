/*
 * Joins tag and message only after the kind passes the console's filter, so a filtered line builds
 * no string.
 */
#include "engine/Logger.h"

#include <string>

namespace eng {

void Logger::Log(std::string_view tag, std::string_view message, LogKind kind) const {
    if (!Console::Passes(kind)) return;
    std::string line(tag);
    line.append(": ").append(message);
    Console::Write(kind, line);
}

}  // namespace eng
