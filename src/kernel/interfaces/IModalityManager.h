#pragma once
// The keeper of the modal panel in front, the queued ones and the covered ones.
#include <memory>
#include <string>

#include "kernel/interfaces/IModalHandle.h"
#include "kernel/interfaces/IService.h"

namespace kernel {

class IModalityManager : public virtual IService {
public:
    // Opens the handle when no modal is shown; with one shown, covers it (overriding, not
    // stacking) or queues the new one. Returns the handle.
    virtual std::shared_ptr<IModalHandle> Add(std::shared_ptr<IModalHandle> handle,
                                              bool isOverriding, bool isStacking) = 0;
    virtual bool IsModalPresent() const = 0;
    virtual std::string ModalName() const = 0;
    virtual void CloseAllModals() = 0;
};

}  // namespace kernel
