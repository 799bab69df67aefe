#pragma once
// The kit's bridge to the device's alert plug-in: an alert with one or two buttons run as a
// routine until the player answers, a short toast, and the error-log writer of the kit's logs.
#include <functional>
#include <string>
#include <string_view>

#include "engine/Routine.h"
#include "foundation/text/Format.h"

namespace kit {

class QuibNative {
public:
    using Action = std::function<void()>;

    // Shows the alert (one button when otherButton is empty) and ends once it is answered, after
    // running the answer's action (either may be empty). A cancel counts as the other button
    // when there is one, and a click on a label equal to otherButton as the other button. The
    // caller starts the routine; stopping it drops the answer.
    [[nodiscard]] static eng::Routine ShowAlertView(std::string title, std::string message,
                                                    std::string button, Action buttonAction,
                                                    std::string otherButton,
                                                    Action otherButtonAction);
    static void ShowPrompt(const std::string& message);
    // To the engine's error log.
    static void Log(const std::string& message);
    template <class... Args>
    static void Log(std::string_view format, const Args&... args) {
        Log(foundation::Format(format, args...));
    }
};

}  // namespace kit
