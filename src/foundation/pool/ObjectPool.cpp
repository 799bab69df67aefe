#include "foundation/pool/ObjectPool.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "foundation/log/CoreLogger.h"

namespace foundation {

namespace {

bool Alive(const eng::SceneObject* object) { return object && !object->IsDestroyPending(); }

}  // namespace

void ObjectPool::SetTemplateLoader(TemplateLoader loader) { loader_ = std::move(loader); }

ObjectPool::Template ObjectPool::LoadTemplate(std::string_view path) const {
    return loader_ ? loader_(path) : nullptr;
}

ObjectPool::FreeList& ObjectPool::FreeListOf(const Template& objectTemplate) {
    if (FreeList* list = freeLists_.Find(objectTemplate.get())) return *list;
    return freeLists_.Set(objectTemplate.get(), FreeList{objectTemplate, {}});
}

void ObjectPool::PutUnderPool(eng::SceneObject& instance) {
    instance.GetTransform().SetParent(&Owner()->GetTransform(), false);
}

eng::SceneObject* ObjectPool::MakeInstance(const Template& objectTemplate) {
    return eng::Instantiate(*objectTemplate, nullptr, eng::StayOption::Local);
}

eng::SceneObject* ObjectPool::TakeFree(FreeList& list) {
    while (!list.instances.empty()) {
        eng::SceneObject* instance = list.instances.front().Get();
        list.instances.erase(list.instances.begin());
        if (Alive(instance)) return instance;  // one destroyed behind the pool's back is skipped
    }
    return nullptr;
}

eng::SceneObject* ObjectPool::Hand(const Template& objectTemplate, eng::SceneObject* instance) {
    if (!instance) return nullptr;
    allocated_.Set(instance->InstanceId(), Allocation{instance, objectTemplate});
    instance->SetActive(true);
    return instance;
}

void ObjectPool::AddToPool(const Template& objectTemplate, int count) {
    for (int i = 0; i < count; ++i) {
        eng::SceneObject* instance = MakeInstance(objectTemplate);
        if (!instance) return;
        PutUnderPool(*instance);
        allocated_.Set(instance->InstanceId(), Allocation{instance, objectTemplate});
        Release(instance);
    }
}

void ObjectPool::AddToPool(std::string_view path, int count) {
    // Loaded afresh, replacing what the path cache held; a failed load records nothing.
    const Template loaded = LoadTemplate(path);
    if (!loaded) return;
    paths_.Set(std::string(path), loaded);
    AddToPool(loaded, count);
}

eng::SceneObject* ObjectPool::Allocate(const Template& objectTemplate) {
    eng::SceneObject* instance = TakeFree(FreeListOf(objectTemplate));
    if (!instance) {
        instance = MakeInstance(objectTemplate);
        if (instance) PutUnderPool(*instance);
    }
    return Hand(objectTemplate, instance);
}

eng::SceneObject* ObjectPool::Allocate(const Template& objectTemplate, eng::Vector3 position,
                                       eng::Quaternion rotation) {
    eng::SceneObject* instance = TakeFree(FreeListOf(objectTemplate));
    if (instance) {
        instance->GetTransform().SetPosition(position);
        instance->GetTransform().SetRotation(rotation);
    } else if ((instance = MakeInstance(objectTemplate))) {
        instance->GetTransform().SetPosition(position);
        instance->GetTransform().SetRotation(rotation);
        PutUnderPool(*instance);
    }
    return Hand(objectTemplate, instance);
}

eng::SceneObject* ObjectPool::Allocate(std::string_view path) {
    if (const Template* known = paths_.Find(path)) return Allocate(Template(*known));
    const Template loaded = LoadTemplate(path);
    if (!loaded) return nullptr;
    paths_.Set(std::string(path), loaded);
    return Allocate(loaded);
}

bool ObjectPool::IsFree(const eng::SceneObject* instance) const {
    for (const auto& [key, list] : freeLists_) {
        for (const auto& free : list.instances) {
            if (free.Get() == instance) return true;
        }
    }
    return false;
}

void ObjectPool::Release(eng::SceneObject* instance) {
    if (!instance) return;
    const Allocation* allocation = allocated_.Find(instance->InstanceId());
    if (!allocation || allocation->instance.Get() != instance) {
        if (IsFree(instance)) {
            CoreLogger::LogWarning("ObjectPool: " + instance->Name() +
                                   " is already back in the pool");
            return;
        }
        eng::SceneObject::Destroy(instance);
        return;
    }
    FreeList& list = FreeListOf(allocation->objectTemplate);
    allocated_.Remove(instance->InstanceId());
    instance->SetActive(false);
    PutUnderPool(*instance);
    list.instances.emplace_back(instance);
}

bool ObjectPool::IsInstanceAllocated(const eng::SceneObject* instance) const {
    if (!instance) return false;
    const Allocation* allocation = allocated_.Find(instance->InstanceId());
    return allocation && allocation->instance.Get() == instance;
}

bool ObjectPool::IsInPool(const Template& objectTemplate) const {
    return objectTemplate && freeLists_.ContainsKey(objectTemplate.get());
}

bool ObjectPool::IsInPool(std::string_view path) const {
    const Template* known = paths_.Find(path);
    return known && IsInPool(*known);
}

void ObjectPool::RemoveFromPool(const Template& objectTemplate) {
    const eng::ObjectTemplate* key = objectTemplate.get();
    for (const int id : allocated_.Keys()) {
        if (allocated_.Find(id)->objectTemplate.get() == key) allocated_.Remove(id);
    }
    for (const std::string& path : paths_.Keys()) {
        if (paths_.Find(path)->get() == key) paths_.Remove(path);
    }
    if (FreeList* list = freeLists_.Find(key)) {
        for (const auto& free : list->instances) eng::SceneObject::Destroy(free.Get());
        freeLists_.Remove(key);
    }
}

void ObjectPool::RemoveFromPool(std::string_view path) {
    if (const Template* known = paths_.Find(path)) RemoveFromPool(Template(*known));
}

void ObjectPool::RemoveFromPoolAll() {
    for (const auto& [key, list] : freeLists_) {
        for (const auto& free : list.instances) eng::SceneObject::Destroy(free.Get());
    }
    std::vector<eng::SceneObject*> users;
    for (const auto& [id, allocation] : allocated_) users.push_back(allocation.instance.Get());
    for (auto it = users.rbegin(); it != users.rend(); ++it) eng::SceneObject::Destroy(*it);
    freeLists_.Clear();
    allocated_.Clear();
    paths_.Clear();
}

void ObjectPool::DebugPrint() const {
    eng::Console::Log("============DebugPrint");
    for (const auto& [key, list] : freeLists_) {
        const auto free = std::count_if(list.instances.begin(), list.instances.end(),
                                        [](const auto& instance) { return Alive(instance.Get()); });
        eng::Console::Log("=========" + list.objectTemplate->Name() + " " + std::to_string(free));
    }
}

}  // namespace foundation
