#pragma once
// The console logger that framework objects get by injection: a line with a tag goes to the
// console as "tag: message".
#include <string_view>

#include "engine/Console.h"

namespace eng {

class Logger {
public:
    void Log(std::string_view tag, std::string_view message, LogKind kind = LogKind::Log) const;
};

}  // namespace eng
