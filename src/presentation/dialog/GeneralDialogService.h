#pragma once
// The framework's message box service, on the kernel object: each Show builds a modal handle for
// the dialog template "GamePopups/GenericDialog" carrying the record, and gives it to the modality
// manager with the caller's flags.
#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/FrameService.h"
#include "kernel/services/ServiceRef.h"

namespace presentation {

class GeneralDialogService : public kernel::FrameService, public kernel::IGeneralDialogService {
public:
    static constexpr const char* kDialogPath = "GamePopups/GenericDialog";

    std::shared_ptr<kernel::IModalHandle> Show(const kernel::GeneralDialogData& data,
                                               bool isOverriding, bool isCloseOnOutSideTap,
                                               bool stacking) override;

protected:
    eng::Routine InitService(kernel::IServiceResolver* resolver) override;

private:
    kernel::ServiceRef<kernel::IModalityManager> _modalityManager;
};

}  // namespace presentation
