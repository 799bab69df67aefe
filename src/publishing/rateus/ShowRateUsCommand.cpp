/*
 * Adds the masked rate-us popup to the modality manager, but only after the service agrees to ask.
 */
#include "publishing/rateus/ShowRateUsCommand.h"

#include "foundation/log/CoreLogger.h"
#include "presentation/modals/AppModalHandle.h"

namespace publishing {

void ShowRateUsCommand::Execute() {
    foundation::CoreLogger::LogDebug("ShowRateUsCommand", "Execute");
    // Ask once per run: a yes can also reset the SDK's points.
    if (!rateUsService->ShouldShowRateUs()) return;
    modalityManager->Add(
        std::make_shared<presentation::AppModalHandle<>>(kPopup, kernel::IModalMaskType::Masked),
        true, false);
}

}  // namespace publishing
