/*
 * Looks up a binding's key slots and tracks whether it holds a usable instance.
 */
#include "platform/ioc/Binding.h"

namespace ioc {

bool Binding::AnswersFor(std::type_index key) const {
    for (const Slot& slot : slots_) {
        if (slot.key == key) return true;
    }
    return false;
}

// A watched value stops counting once its life token expires, though hasInstance_ stays set.
bool Binding::HasInstance() const { return hasInstance_ && !(watched_ && life_.expired()); }

Binding::Slot* Binding::FindSlot(std::type_index key) {
    for (Slot& slot : slots_) {
        if (slot.key == key) return &slot;
    }
    return nullptr;
}

void Binding::ClearInstance() {
    hasInstance_ = false;
    owner_.reset();
    life_.reset();
    watched_ = false;
    // Keys and casts stay, so the binding still answers for the same types.
    for (Slot& slot : slots_) slot.object = nullptr;
}

}  // namespace ioc
