/*
 * Each run builds a new handle for the panel path and passes it to the modality manager, which
 * must be injected beforehand.
 */
#include "presentation/settings/OpenSettingCommand.h"

#include <memory>

#include "foundation/log/CoreLogger.h"
#include "presentation/modals/AppModalHandle.h"

namespace presentation {

void OpenSettingCommand::Execute() {
    foundation::CoreLogger::LogDebug("OpenSettingCommand", "Execute");
    modalityManager->Add(std::make_shared<AppModalHandle<>>(kPanel, kernel::IModalMaskType::Masked),
                         true, false);
}

}  // namespace presentation
