#include "kit/resources/QuibLoad.h"

#include "engine/Instantiate.h"
#include "meta/Registry.h"

namespace kit {

namespace {

eng::StayOption ToStay(QuibLoad::TransStayOption option) {
    switch (option) {
        case QuibLoad::TransStayOption::World:
            return eng::StayOption::World;
        case QuibLoad::TransStayOption::Local:
            return eng::StayOption::Local;
        default:
            return eng::StayOption::None;
    }
}

}  // namespace

void QuibLoad::SetParent(eng::SceneObject* object, eng::SceneObject* parent,
                         TransStayOption stayOption) {
    if (!object) return;
    eng::Transform& transform = object->GetTransform();
    transform.SetParent(parent ? &parent->GetTransform() : nullptr,
                        stayOption == TransStayOption::World);
    if (stayOption == TransStayOption::World || stayOption == TransStayOption::Local) return;
    transform.SetLocalPosition(eng::Vector3::Zero());
    transform.SetLocalRotation(eng::Quaternion::Identity());
    transform.SetLocalScale(eng::Vector3::One());
}

void QuibLoad::SetParent(eng::Component* component, eng::SceneObject* parent,
                         TransStayOption stayOption) {
    if (component) SetParent(component->Owner(), parent, stayOption);
}

eng::SceneObject* QuibLoad::Instantiate(const eng::ObjectTemplate* objectTemplate,
                                        eng::SceneObject* parent, TransStayOption stayOption) {
    if (!objectTemplate) return nullptr;
    return eng::Instantiate(*objectTemplate, parent, ToStay(stayOption));
}

eng::SceneObject* QuibLoad::Instantiate(std::string_view path, eng::SceneObject* parent,
                                        TransStayOption stayOption) {
    if (path.empty()) return nullptr;
    const auto objectTemplate = ResourceManager::Load<eng::ObjectTemplate>(path);
    return Instantiate(objectTemplate.get(), parent, stayOption);
}

eng::SceneObject* QuibLoad::InstantiateOrCreate(const eng::ObjectTemplate* objectTemplate,
                                                eng::SceneObject* parent,
                                                TransStayOption stayOption) {
    if (eng::SceneObject* clone = Instantiate(objectTemplate, parent, stayOption)) return clone;
    eng::SceneObject* object = eng::SceneObject::Create();
    SetParent(object, parent, stayOption);
    return object;
}

eng::SceneObject* QuibLoad::InstantiateOrCreate(std::string_view path, eng::SceneObject* parent,
                                                TransStayOption stayOption) {
    const auto objectTemplate =
        path.empty() ? nullptr : ResourceManager::Load<eng::ObjectTemplate>(path);
    return InstantiateOrCreate(objectTemplate.get(), parent, stayOption);
}

eng::Component* QuibLoad::InstantiateOrCreate(const meta::TypeInfo& type,
                                              const eng::ObjectTemplate* objectTemplate,
                                              eng::SceneObject* parent,
                                              TransStayOption stayOption) {
    return GetOrAddComponent(type, InstantiateOrCreate(objectTemplate, parent, stayOption));
}

eng::Component* QuibLoad::InstantiateOrCreate(const meta::TypeInfo& type, std::string_view path,
                                              eng::SceneObject* parent,
                                              TransStayOption stayOption) {
    return GetOrAddComponent(type, InstantiateOrCreate(path, parent, stayOption));
}

eng::Component* QuibLoad::InstantiateOrCreateInChildren(const meta::TypeInfo& type,
                                                        const eng::ObjectTemplate* objectTemplate,
                                                        eng::SceneObject* parent,
                                                        TransStayOption stayOption,
                                                        bool includeInactive) {
    return GetOrAddComponentInChildren(
        type, InstantiateOrCreate(objectTemplate, parent, stayOption), includeInactive);
}

eng::Component* QuibLoad::InstantiateOrCreateInChildren(const meta::TypeInfo& type,
                                                        std::string_view path,
                                                        eng::SceneObject* parent,
                                                        TransStayOption stayOption,
                                                        bool includeInactive) {
    return GetOrAddComponentInChildren(type, InstantiateOrCreate(path, parent, stayOption),
                                       includeInactive);
}

eng::Component* QuibLoad::OwnComponent(const meta::TypeInfo& type, const eng::SceneObject& object) {
    const meta::Registry& registry = meta::Registry::Global();
    for (const auto& component : object.Components()) {
        const eng::Component& held = *component;
        const meta::TypeInfo* own = registry.Find(typeid(held));
        if (own && own->Is(type.Type())) return component.get();
    }
    return nullptr;
}

eng::Component* QuibLoad::GetOrAddComponent(const meta::TypeInfo& type, eng::SceneObject* object) {
    if (!object) return nullptr;
    if (eng::Component* found = OwnComponent(type, *object)) return found;
    std::unique_ptr<eng::Component> made =
        type.Is(typeid(eng::Component)) ? type.Create<eng::Component>() : nullptr;
    if (!made) {
        LogNotAdded(type.FullName());
        return nullptr;
    }
    return object->AddComponent(std::move(made));
}

eng::Component* QuibLoad::GetOrAddComponentInChildren(const meta::TypeInfo& type,
                                                      eng::SceneObject* object,
                                                      bool includeInactive) {
    if (!object) return nullptr;
    eng::Component* found = nullptr;
    object->VisitSubtree(includeInactive, [&](const eng::SceneObject& o) {
        found = OwnComponent(type, o);
        return found == nullptr;
    });
    return found ? found : GetOrAddComponent(type, object);
}

void QuibLoad::LogNotAdded(const std::string& typeName) {
    eng::Console::LogError("QuibLoad->GetOrAddComponent: component [" + typeName +
                           "] can NOT be added.");
}

}  // namespace kit
