#include "presentation/dialog/GeneralDialogService.h"

#include "kernel/services/IServiceResolver.h"
#include "presentation/modals/AppModalHandle.h"

namespace presentation {

eng::Routine GeneralDialogService::InitService(kernel::IServiceResolver* resolver) {
    _modalityManager = resolver->Get<kernel::IModalityManager>();
    co_return;
}

std::shared_ptr<kernel::IModalHandle> GeneralDialogService::Show(
    const kernel::GeneralDialogData& data, bool isOverriding, bool isCloseOnOutSideTap,
    bool stacking) {
    auto handle = std::make_shared<AppModalHandle<kernel::GeneralDialogData>>(kDialogPath, data);
    handle->SetMaskType(isCloseOnOutSideTap ? kernel::IModalMaskType::CloseOnOutSideTap
                                            : kernel::IModalMaskType::Masked);
    if (!_modalityManager) return nullptr;
    return _modalityManager->Add(handle, isOverriding, stacking);
}

}  // namespace presentation
