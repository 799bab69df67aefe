#include "platform/ioc/Binding.h"

namespace ioc {

bool Binding::AnswersFor(std::type_index key) const {
    for (const Slot& slot : slots_) {
        if (slot.key == key) return true;
    }
    return false;
}

bool Binding::HasInstance() const { return hasInstance_ && (!alive_ || alive_()); }

Binding::Slot* Binding::FindSlot(std::type_index key) {
    for (Slot& slot : slots_) {
        if (slot.key == key) return &slot;
    }
    return nullptr;
}

void Binding::ClearInstance() {
    hasInstance_ = false;
    owner_.reset();
    alive_ = nullptr;
    for (Slot& slot : slots_) slot.object = nullptr;
}

}  // namespace ioc
