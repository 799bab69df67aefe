#pragma once
// Bound to RequestGeneralLocalNotificationSignal (raised when the application pauses or quits).
// The game schedules no local notification: the request is heard and nothing is done; a game
// that schedules one derives from this command and chooses the text and the time.
#include "kernel/commands/GameCommand.h"

namespace kit {

class RequestGeneralLocalNotificationCommand : public kernel::GameCommand {
public:
    RequestGeneralLocalNotificationCommand()
        : GameCommand("RequestGeneralLocalNotificationCommand") {}

    bool IsTestMode = false;

    void Execute() override {}
};

}  // namespace kit
