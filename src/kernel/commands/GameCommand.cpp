/*
 * Tagged lines are dropped when no logger was injected; untagged ones go straight to the console.
 */
#include "kernel/commands/GameCommand.h"

#include "engine/Console.h"

namespace kernel {

void GameCommand::Log(std::string_view message, eng::LogKind kind) const {
    if (logger) logger->Log(Tag, message, kind);
}

void GameCommand::LogUntagged(std::string_view message) const { eng::Console::Log(message); }

}  // namespace kernel
