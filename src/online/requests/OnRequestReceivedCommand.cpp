/*
 * Writes one log line per execution; the injected model stays untouched.
 */
#include "online/requests/OnRequestReceivedCommand.h"

#include "engine/Console.h"

namespace online {

void OnRequestReceivedCommand::Execute() { eng::Console::Log("OnRequestReceivedCommand: Execute"); }

}  // namespace online
