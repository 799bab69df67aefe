#include "meta/Registry.h"

#include <algorithm>
#include <stdexcept>

namespace meta {

Registry& Registry::Global() {
    static Registry registry;
    return registry;
}

TypeInfo& Registry::Add(std::type_index type, std::string fullName, bool nameGiven, bool& added) {
    if (const auto it = types_.find(type); it != types_.end()) {
        if (nameGiven && it->second->FullName() != fullName) {
            throw std::logic_error("type " + it->second->FullName() + " registered again as " +
                                   fullName);
        }
        added = false;
        return *it->second;
    }
    if (fullNames_.contains(fullName)) {
        throw std::logic_error("two types registered under the name " + fullName);
    }
    auto info = std::make_unique<TypeInfo>(*this, type, std::move(fullName));
    TypeInfo& ref = *info;
    fullNames_.emplace(ref.FullName(), &ref);
    // A short name shared by two types finds neither.
    const auto [shortIt, inserted] = shortNames_.emplace(ref.ShortName(), &ref);
    if (!inserted) shortIt->second = nullptr;
    types_.emplace(type, std::move(info));
    order_.push_back(&ref);
    Changed();
    added = true;
    return ref;
}

bool Registry::FirstRegistration(std::string_view library) {
    if (std::find(libraries_.begin(), libraries_.end(), library) != libraries_.end()) return false;
    libraries_.emplace_back(library);
    return true;
}

const TypeInfo* Registry::Find(std::type_index type) const {
    const auto it = types_.find(type);
    return it == types_.end() ? nullptr : it->second.get();
}

const std::vector<const TypeInfo*>& Registry::Implementers(std::type_index target) const {
    const std::lock_guard lock(implementersMutex_);
    const auto [it, added] = implementers_.try_emplace(target);
    if (added) {
        for (const TypeInfo* type : order_) {
            if (type->Type() != target && type->Is(target)) it->second.push_back(type);
        }
    }
    return it->second;
}

void Registry::Changed() const {
    const std::lock_guard lock(implementersMutex_);
    implementers_.clear();
}

const TypeInfo* Registry::FindByName(std::string_view name) const {
    if (const auto it = fullNames_.find(name); it != fullNames_.end()) return it->second;
    if (const auto it = shortNames_.find(name); it != shortNames_.end()) return it->second;
    return nullptr;
}

}  // namespace meta
