#pragma once
// Base of scene components that exist once per run and survive scene loads. Instance() finds the
// one in the scenes or makes it on an object named after the type; a second one destroys itself.
// The slot lives with the running engine, so each run starts empty.
#include <mutex>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace publishing {

template <class T>
class YoxaSingleton : public eng::Behaviour {
public:
    static T* Instance() {
        Slot& slot = GetSlot();
        if (slot.applicationIsQuitting) return nullptr;
        std::lock_guard<std::mutex> guard(slot.lock);
        if (T* stored = slot.instance.Get()) return stored;
        const auto found = eng::World::Current().FindObjectsOfType<T>(true);
        if (found.size() > 1) {
            eng::Console::LogError(
                "[YoxaSingleton] Something went really wrong  - there should never be more than 1 "
                "singleton! "
                "Reopenning the scene might fix it.");
        }
        if (!found.empty()) {
            slot.instance = eng::Ref<T>(found.front());
            return found.front();
        }
        eng::SceneObject* object = eng::SceneObject::Create(T::kObjectName);
        T* made = object->AddComponent<T>();
        object->DontDestroyOnLoad();
        slot.instance = eng::Ref<T>(made);
        return made;
    }

    void OnCreated() override {
        Slot& slot = GetSlot();
        T* stored = slot.instance.Get();
        if (stored && stored != this) {
            eng::SceneObject::Destroy(Owner());
            return;
        }
        Owner()->DontDestroyOnLoad();
        slot.instance = eng::Ref<T>(static_cast<T*>(this));
    }
    void OnDestroyed() override {
        Slot& slot = GetSlot();
        if (slot.instance.Get() == this || !slot.instance.Get()) slot.applicationIsQuitting = true;
    }

private:
    struct Slot {
        explicit Slot(eng::Engine&) {}
        std::mutex lock;
        eng::Ref<T> instance;
        bool applicationIsQuitting = false;
    };
    static Slot& GetSlot() { return eng::Engine::Current().Subsystem<Slot>(); }
};

}  // namespace publishing
