#include "presentation/backkey/BackButtonService.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/Input.h"
#include "foundation/log/Debugger.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/services/null/NullService.h"

namespace presentation {

void BackButtonService::AddListener(kernel::IBackButtonListener* listener) {
    if (!listener) return;
    auto* object = dynamic_cast<eng::Object*>(listener);
    foundation::Debugger::Assert(
        object != nullptr, "BackButtonService: a back-key listener must be a scene component");
    _listeners.push_back({listener, eng::Ref<eng::Object>(object)});
}

void BackButtonService::RemoveListener(kernel::IBackButtonListener* listener) {
    const auto found = std::find_if(_listeners.begin(), _listeners.end(),
                                    [&](const Entry& e) { return e.listener == listener; });
    if (found != _listeners.end()) _listeners.erase(found);
}

void BackButtonService::DefaultBackButtonAction() { eng::App::Quit(); }

std::shared_ptr<kernel::ITask<>> BackButtonService::GetInitializer(
    kernel::IServiceResolver& resolver) {
    return resolver.TaskFactory().FromEnumerableAction(&kernel::NullService::Init);
}

void BackButtonService::Tick() {
    // The engine reports one back-key event per release.
    if (!eng::Input::BackKeyDown()) return;
    if (yoxaCoreServices && yoxaCoreServices->OnBackPressed()) return;
    NotifyListeners();
}

bool BackButtonService::IsGone(const Entry& entry) {
    const eng::Object* object = entry.life.Get();
    return !object || object->IsDestroyPending();
}

void BackButtonService::NotifyListeners() {
    // By index from the end: a listener may add or remove listeners while it handles the key.
    for (size_t i = _listeners.size(); i-- > 0;) {
        if (i >= _listeners.size()) continue;
        if (IsGone(_listeners[i])) {
            _listeners.erase(_listeners.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (_listeners[i].listener->HandleBackButtonPress()) return;
    }
}

}  // namespace presentation
