/*
 * Maps each key and name to a binding that its keys share, and controls the order in which made
 * instances are released.
 */
#include "platform/ioc/BindingStore.h"

namespace ioc {

BindingStore::~BindingStore() {
    // Bindings drop their shares first, so that popping made_ from the back can free the newest
    // instance first.
    bindings_.clear();
    while (!made_.empty()) made_.pop_back();
}

Binding* BindingStore::Find(std::type_index key, std::string_view name) const {
    const auto it = bindings_.find(KeyView{key, name});
    return it == bindings_.end() ? nullptr : it->second.get();
}

std::optional<std::type_index> BindingStore::Conflict(const Binding& binding) const {
    for (const auto& slot : binding.slots_) {
        if (Find(slot.key, binding.Name())) return slot.key;
    }
    return std::nullopt;
}

void BindingStore::Add(const std::shared_ptr<Binding>& binding) {
    // emplace leaves an existing entry as it is, hence the prior Conflict check.
    for (const auto& slot : binding->slots_)
        bindings_.emplace(Key{slot.key, binding->Name()}, binding);
}

bool BindingStore::Remove(std::type_index key, std::string_view name) {
    const auto it = bindings_.find(KeyView{key, name});
    if (it == bindings_.end()) return false;
    // A binding with two keys still answers for the other one.
    bindings_.erase(it);
    return true;
}

}  // namespace ioc
