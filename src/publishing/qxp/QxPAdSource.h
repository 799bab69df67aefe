#pragma once
// The part that the plug-in layer's ad sources share (interstitials, rewarded videos, cross
// promotion, the promotion stand): readiness, the readiness event, and a show whose stored
// continuation runs when the closed message arrives, or at once when the show was refused.
#include <functional>
#include <string>

#include "kernel/tasks/Event.h"
#include "publishing/qxp/QxPNativeService.h"

namespace publishing {

class QxPAdSource {
public:
    using Continuation = std::function<void(bool)>;

    struct Names {
        std::string facade;
        std::string getter;
        std::string show;
        std::string isReady;
        std::string closed;           // the message the editor implementation simulates
        std::string editorCloseText;  // its text
        QxPNativeService::Flag flag;
    };

    explicit QxPAdSource(Names names);

    bool Show(const std::string& location, Continuation continuation);
    bool IsReady();
    // The closed message: the stored continuation, once.
    void OnClosed(bool result);

    kernel::Event<bool> ReadyEvent;

private:
    Names names_;
    QxPNativeService native_;
    Continuation pending_;
};

}  // namespace publishing
