#pragma once
// The presentation services that stand in until the real ones are bound: no modal is ever
// opened, no back-key listener hears anything, no dialog is shown.
#include "kernel/interfaces/IBackButtonService.h"
#include "kernel/interfaces/IGeneralDialogService.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/null/NullService.h"

namespace kernel {

class NullModalityManager : public NullService, public IModalityManager {
public:
    std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle, bool, bool) override {
        return handle;
    }
    // Always true, so code that waits for no modal keeps waiting while this one stands in.
    bool IsModalPresent() const override { return true; }
    std::string ModalName() const override { return "NullModal"; }
    void CloseAllModals() override {}
};

class NullBackButtonService : public NullService, public IBackButtonService {
public:
    void AddListener(IBackButtonListener*) override {}
    void RemoveListener(IBackButtonListener*) override {}
    void DefaultBackButtonAction() override {}
};

class NullGeneralDialogService : public NullService, public IGeneralDialogService {
public:
    std::shared_ptr<IModalHandle> Show(const GeneralDialogData&, bool, bool, bool) override {
        return nullptr;
    }
};

}  // namespace kernel
