/*
 * Opens, covers, queues and closes modal handles so that at most one of them is current. Add
 * decides where a new handle goes, OpenModal makes it current and listens for its close, and
 * OnCloseComplete destroys it and picks the successor. Both may be re-entered from inside a
 * handle's Open or Close, so the lists and the current handle are updated before those calls.
 */
#include "presentation/modals/ModalityManager.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "foundation/log/CoreLogger.h"

namespace presentation {

eng::Routine ModalityManager::InitService(kernel::IServiceResolver*) {
    auto* canvas = Owner()->GetComponentInChildren<eng::Canvas>(true);
    if (!canvas) {
        foundation::CoreLogger::LogError("ModalsService", "cannot find parent canvas in scene");
        co_return;
    }
    _modalsParent = canvas->Owner();
    _modalsCanvas = canvas->Owner()->GetComponent<IModalsCanvas>();
    if (_modalsCanvas) {
        // The interface pointer cannot tell when its component is gone; this reference can, and
        // ShowMask and HideMask check both.
        modalsCanvasLife_ = dynamic_cast<eng::Object*>(_modalsCanvas);
        const eng::Ref<ModalityManager> self(this);
        _modalsCanvas->AddMaskClickHandler([self] {
            if (ModalityManager* manager = self.Get()) manager->OnMaskClickEvent();
        });
    }
    co_return;
}

ModalityManager::Handle ModalityManager::Add(Handle handle, bool isOverriding, bool isStacking) {
    if (!handle) return handle;
    if (!_current) {
        if (handle->MaskType() != kernel::IModalMaskType::NonMasked) ShowMask();
        OpenModal(handle);
        return handle;
    }
    if (!isOverriding && !isStacking) {
        _queueModals.push_back(handle);
        return handle;
    }
    // With neither flag the handle was queued above. With exactly one flag the current modal is
    // hidden; with both it stays visible under the new one. Either way it joins the covered stack.
    if (!(isOverriding && isStacking)) _current->MoveToBackground();
    _sustainedModals.push_back(_current);
    OpenModal(handle);
    return handle;
}

void ModalityManager::OpenModal(const Handle& handle) {
    _current = handle;
    handle->SetParent(_modalsParent);
    const eng::Ref<ModalityManager> self(this);
    const int id = handle->AddCloseCompleteHandler([self](kernel::IModalHandle& closed) {
        if (ModalityManager* manager = self.Get()) manager->OnCloseComplete(closed);
    });
    // Current handle and subscription are both set before Open, so a handle that closes inside its
    // own Open is still recognised as the current one.
    subscriptions_.push_back({handle.get(), id});
    handle->Open();
}

void ModalityManager::Unsubscribe(kernel::IModalHandle& handle) {
    const auto found = std::find_if(subscriptions_.begin(), subscriptions_.end(),
                                    [&](const Subscription& s) { return s.handle == &handle; });
    if (found == subscriptions_.end()) return;
    handle.RemoveCloseCompleteHandler(found->id);
    subscriptions_.erase(found);
}

void ModalityManager::OnCloseComplete(kernel::IModalHandle& closed) {
    // Keeps the handle alive through its own Destroy, wherever the lists held it.
    Handle keep;
    const auto same = [&](const Handle& h) { return h.get() == &closed; };
    if (_current.get() == &closed) {
        keep = _current;
    } else if (auto it = std::find_if(_sustainedModals.begin(), _sustainedModals.end(), same);
               it != _sustainedModals.end()) {
        keep = *it;
    }
    // Unsubscribed before Destroy, so a close reported during the destruction does not come back
    // here.
    Unsubscribe(closed);
    closed.Destroy();
    // A modal that was not in front just leaves the lists; the current one and the mask stay as
    // they are.
    if (_current.get() != &closed) {
        std::erase_if(_sustainedModals, same);
        std::erase_if(_queueModals, same);
        return;
    }
    _current = nullptr;
    // Covered modals come back before queued ones open. With A open, B queued and C overriding A,
    // closing C returns A, closing A opens B, and closing B hides the mask.
    if (!_sustainedModals.empty()) {
        _current = _sustainedModals.back();
        _sustainedModals.pop_back();
        _current->RetunToForeground();
    } else if (!_queueModals.empty()) {
        // Out of the queue before it opens: a handle that reports itself closed inside its own
        // Open must not be found first in the queue again.
        const Handle next = _queueModals.front();
        _queueModals.erase(_queueModals.begin());
        OpenModal(next);
    } else {
        HideMask();
    }
}

void ModalityManager::OnMaskClickEvent() {
    if (_current && _current->MaskType() == kernel::IModalMaskType::CloseOnOutSideTap)
        _current->Close();
}

void ModalityManager::CloseAllModals() {
    if (!_current) return;
    // Queued modals never had a panel. Covered ones have one, hidden: each finishes its close at
    // once (so a pooled panel goes back closed and its owner hears of it) and is destroyed.
    _queueModals.clear();
    std::vector<Handle> covered;
    covered.swap(_sustainedModals);
    for (const Handle& handle : covered) {
        // Without this, Close would lead to OnCloseComplete, and the handle would be destroyed
        // there and again below.
        Unsubscribe(*handle);
        handle->Close();
        handle->Destroy();
    }
    // Still subscribed, so its destruction and the hiding of the mask go through OnCloseComplete.
    _current->Close();
}

void ModalityManager::ShowMask() {
    if (_modalsCanvas && modalsCanvasLife_) _modalsCanvas->ShowMask();
}

void ModalityManager::HideMask() {
    if (_modalsCanvas && modalsCanvasLife_) _modalsCanvas->HideMask();
}

}  // namespace presentation
