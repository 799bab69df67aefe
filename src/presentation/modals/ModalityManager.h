#pragma once
// Decides which modal panel is in front: one current modal, a queue of modals waiting their turn
// and a stack of covered modals that come back when the one above them closes. Every panel is
// placed under the first canvas of the kernel object, with one shared mask behind them, shown
// when the first modal opens and hidden after the last has closed. A handle is destroyed exactly
// once, by the manager, after its close completes (or when CloseAllModals drops it covered).
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "kernel/interfaces/IModalityManager.h"
#include "kernel/services/FrameService.h"
#include "presentation/modals/IModalsCanvas.h"

namespace presentation {

class ModalityManager : public kernel::FrameService, public kernel::IModalityManager {
public:
    using Handle = std::shared_ptr<kernel::IModalHandle>;

    Handle Add(Handle handle, bool isOverriding, bool isStacking) override;
    bool IsModalPresent() const override { return _current != nullptr; }
    std::string ModalName() const override { return _current ? _current->Name() : std::string(); }
    void CloseAllModals() override;

protected:
    eng::Routine InitService(kernel::IServiceResolver* resolver) override;

private:
    struct Subscription {
        kernel::IModalHandle* handle;
        int id;
    };

    void OpenModal(const Handle& handle);
    void OnCloseComplete(kernel::IModalHandle& closed);
    void OnMaskClickEvent();
    void Unsubscribe(kernel::IModalHandle& handle);
    void ShowMask();
    void HideMask();

    std::vector<Handle> _queueModals;
    std::vector<Handle> _sustainedModals;
    Handle _current;
    IModalsCanvas* _modalsCanvas = nullptr;
    eng::Ref<eng::Object> modalsCanvasLife_;  // the canvas component, which the world owns
    eng::Ref<eng::SceneObject> _modalsParent;
    std::vector<Subscription> subscriptions_;
};

}  // namespace presentation
