#pragma once
// One binding: the keys it answers for (one type, or two sharing it), an optional name, and what
// a request gets: a new instance per request (type), one instance made on first request
// (singleton), or an object given when binding (value). A singleton belongs to its binding, so two
// bindings leading to one class make two instances. Built through BindingBuilder.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace meta {
class TypeInfo;
}

namespace ioc {

enum class BindingForm { Type, Singleton, Value };

class Binding {
public:
    explicit Binding(std::string name) : name_(std::move(name)) {}
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    const std::string& Name() const { return name_; }
    BindingForm Form() const { return form_; }
    bool IsCrossContext() const { return crossContext_; }
    std::type_index Target() const { return target_; }
    bool AnswersFor(std::type_index key) const;
    // A singleton has been made, or a value is bound and still alive.
    bool HasInstance() const;
    // The value is a world object (whatever type it is bound as): watched, never owned.
    bool IsWatched() const { return watched_; }

private:
    friend class InjectionBinder;
    friend class BindingStore;
    template <class K, class... More>
    friend class BindingBuilder;

    // One key: how to turn a pointer to the made target into a pointer to the key (null: ask the
    // registry), and the adjusted pointer of the instance once there is one.
    struct Slot {
        std::type_index key;
        void* (*cast)(void*);
        void* object = nullptr;
    };

    // Owned by this binding; null when it answers no such key.
    Slot* FindSlot(std::type_index key);
    void ClearInstance();

    std::string name_;
    std::vector<Slot> slots_;
    BindingForm form_ = BindingForm::Type;
    std::type_index target_ = typeid(void);
    bool crossContext_ = false;
    bool hasInstance_ = false;
    std::shared_ptr<void> owner_;     // a made singleton, or a value shared with its maker
    std::weak_ptr<const void> life_;  // a watched value: expires when the world frees it
    bool watched_ = false;
};

}  // namespace ioc
