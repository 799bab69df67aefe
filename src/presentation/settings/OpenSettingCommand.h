#pragma once
// Opens the framework's settings panel over whatever modal is shown (overriding, not stacking),
// masked. Runs on RequestOpenSettingsSignal.
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/ServiceRef.h"
#include "platform/ioc/Command.h"

namespace presentation {

class OpenSettingCommand : public ioc::Command {
public:
    static constexpr const char* kPanel = "GamePopups/SettingsModal";

    kernel::ServiceRef<kernel::IModalityManager> modalityManager;

    template <class I>
    void Inject(I& in) {
        in(modalityManager);
    }

    void Execute() override;
};

}  // namespace presentation
