#pragma once
// The framework's ready-made message box: a title, a message, an optional picture, buttons and
// an optional close button, shown as a modal.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kernel/interfaces/IModalHandle.h"
#include "kernel/interfaces/IService.h"

namespace kernel {

// A dialog button; Dispatch runs when it is pressed.
class BasicDialogButtonData {
public:
    BasicDialogButtonData() = default;
    explicit BasicDialogButtonData(std::string caption) : caption(std::move(caption)) {}
    virtual ~BasicDialogButtonData() = default;
    virtual void Dispatch() {}
    std::string caption = "Caption";
};

// A button that runs an action.
class DialogButtonData : public BasicDialogButtonData {
public:
    DialogButtonData() = default;
    DialogButtonData(std::string caption, std::function<void()> action)
        : BasicDialogButtonData(std::move(caption)), dispatchAction(std::move(action)) {}
    void Dispatch() override {
        if (dispatchAction) dispatchAction();
    }
    std::function<void()> dispatchAction;
};

struct GeneralDialogData {
    std::string title = "Title";
    std::string message = "Message";
    std::string imageTemplatePath;
    bool hasCloseButton = true;
    std::vector<std::shared_ptr<BasicDialogButtonData>> buttons;
};

class IGeneralDialogService : public virtual IService {
public:
    virtual std::shared_ptr<IModalHandle> Show(const GeneralDialogData& data, bool isOverriding,
                                               bool isCloseOnOutSideTap, bool stacking) = 0;
};

}  // namespace kernel
