#pragma once
// The bindings of one context, or the shared (cross-context) store of a context tree, by key type
// and name. Made singletons stay alive until the store goes, also after their binding is removed
// (objects may still point at them), and die newest first, so that an object goes before the
// ones it was injected with.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/ioc/Binding.h"

namespace ioc {

class BindingStore {
public:
    BindingStore() = default;
    BindingStore(const BindingStore&) = delete;
    BindingStore& operator=(const BindingStore&) = delete;
    ~BindingStore();

    // Owned by the store; null when nothing answers.
    Binding* Find(std::type_index key, std::string_view name) const;
    // The first key of binding already bound under its name here, if any.
    std::optional<std::type_index> Conflict(const Binding& binding) const;
    // Adds binding under each of its keys; call Conflict first.
    void Add(const std::shared_ptr<Binding>& binding);
    // Removes what key answers under name; false when nothing was bound.
    bool Remove(std::type_index key, std::string_view name);
    void Keep(std::shared_ptr<void> instance) { made_.push_back(std::move(instance)); }

private:
    struct KeyView {
        std::type_index type;
        std::string_view name;
    };
    struct Key {
        std::type_index type;
        std::string name;
        operator KeyView() const { return {type, name}; }
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const {
            return k.type.hash_code() ^ (std::hash<std::string_view>{}(k.name) * 31);
        }
        std::size_t operator()(const Key& k) const { return (*this)(KeyView(k)); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const {
            return a.type == b.type && a.name == b.name;
        }
    };

    std::unordered_map<Key, std::shared_ptr<Binding>, Hash, Equal> bindings_;
    std::vector<std::shared_ptr<void>> made_;
};

}  // namespace ioc
