#pragma once
// How the kit and the game make scene objects: templates given or loaded by path through the
// ResourceManager, placed under a parent by one of three rules, a bare object where there is no
// template, and components got or added.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Console.h"
#include "engine/ObjectTemplate.h"
#include "engine/SceneObject.h"
#include "kit/resources/ResourceManager.h"
#include "meta/RuntimeTypeName.h"
#include "meta/TypeInfo.h"

namespace kit {

class QuibLoad {
public:
    // How a re-parented object is placed: World keeps its world pose, Local keeps its local
    // values, Non (and anything else) puts it at the parent's origin, unrotated, at unit scale.
    enum class TransStayOption : int32_t { Non = 0, Local = 1, World = 2 };

    static void SetParent(eng::SceneObject* object, eng::SceneObject* parent,
                          TransStayOption stayOption);
    static void SetParent(eng::Component* component, eng::SceneObject* parent,
                          TransStayOption stayOption);

    // A clone of the template under parent; null for no template (or a path that gives none).
    // Every object and component made or found here is owned by the world.
    static eng::SceneObject* Instantiate(const eng::ObjectTemplate* objectTemplate,
                                         eng::SceneObject* parent, TransStayOption stayOption);
    static eng::SceneObject* Instantiate(std::string_view path, eng::SceneObject* parent,
                                         TransStayOption stayOption);
    // The clone's component T; null when there is no clone or it has no T (the clone stays).
    template <class T>
    static T* Instantiate(std::string_view path, eng::SceneObject* parent,
                          TransStayOption stayOption) {
        eng::SceneObject* object = Instantiate(path, parent, stayOption);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* Instantiate(const eng::ObjectTemplate* objectTemplate, eng::SceneObject* parent,
                          TransStayOption stayOption) {
        eng::SceneObject* object = Instantiate(objectTemplate, parent, stayOption);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // A clone of the template, or a new empty object when there is none; under parent.
    static eng::SceneObject* InstantiateOrCreate(const eng::ObjectTemplate* objectTemplate,
                                                 eng::SceneObject* parent,
                                                 TransStayOption stayOption);
    static eng::SceneObject* InstantiateOrCreate(std::string_view path, eng::SceneObject* parent,
                                                 TransStayOption stayOption);
    // The object of InstantiateOrCreate and its component of that type, added when missing.
    template <class T, class Source>
    static T* InstantiateOrCreate(Source source, eng::SceneObject* parent,
                                  TransStayOption stayOption) {
        return GetOrAddComponent<T>(InstantiateOrCreate(source, parent, stayOption));
    }
    static eng::Component* InstantiateOrCreate(const meta::TypeInfo& type,
                                               const eng::ObjectTemplate* objectTemplate,
                                               eng::SceneObject* parent,
                                               TransStayOption stayOption);
    static eng::Component* InstantiateOrCreate(const meta::TypeInfo& type, std::string_view path,
                                               eng::SceneObject* parent,
                                               TransStayOption stayOption);
    // The object of InstantiateOrCreate and the first component of that type on it or below it
    // (inactive ones when asked), added to the object itself when there is none.
    template <class T, class Source>
    static T* InstantiateOrCreateInChildren(Source source, eng::SceneObject* parent,
                                            TransStayOption stayOption, bool includeInactive) {
        return GetOrAddComponentInChildren<T>(InstantiateOrCreate(source, parent, stayOption),
                                              includeInactive);
    }
    static eng::Component* InstantiateOrCreateInChildren(const meta::TypeInfo& type,
                                                         const eng::ObjectTemplate* objectTemplate,
                                                         eng::SceneObject* parent,
                                                         TransStayOption stayOption,
                                                         bool includeInactive);
    static eng::Component* InstantiateOrCreateInChildren(const meta::TypeInfo& type,
                                                         std::string_view path,
                                                         eng::SceneObject* parent,
                                                         TransStayOption stayOption,
                                                         bool includeInactive);

    // A clone of the asset of type T at the path (a kind that clones, as materials and meshes
    // do), the caller's own; null, logged, when there is none.
    template <class T>
    requires requires(const T& asset) { asset.Clone(); }
    static std::shared_ptr<T> InstantiateOrCreateAssets(std::string_view path) {
        if (const std::shared_ptr<T> asset = ResourceManager::Load<T>(path)) return asset->Clone();
        eng::Console::LogError("path is error or can not find \"" +
                               meta::RuntimeShortName(typeid(T)) + "\" target");
        return nullptr;
    }

    // The object's T, added when missing. A T that cannot be made (an abstract base) is logged
    // and gives null.
    template <class T>
    static T* GetOrAddComponent(eng::SceneObject* object) {
        if (!object) return nullptr;
        if (T* found = object->GetComponent<T>()) return found;
        if constexpr (std::is_abstract_v<T>) {
            LogNotAdded(meta::RuntimeShortName(typeid(T)));
            return nullptr;
        } else {
            return object->AddComponent<T>();
        }
    }
    // The same for a registered type chosen at run time; null, logged, when it cannot be made.
    static eng::Component* GetOrAddComponent(const meta::TypeInfo& type, eng::SceneObject* object);
    // The first T on the object or below it (inactive ones when asked), else a T added to the
    // object itself.
    template <class T>
    static T* GetOrAddComponentInChildren(eng::SceneObject* object, bool includeInactive) {
        if (!object) return nullptr;
        if (T* found = object->GetComponentInChildren<T>(includeInactive)) return found;
        return GetOrAddComponent<T>(object);
    }
    template <class T>
    static T* GetOrAddComponentInChildren(eng::Component* component, bool includeInactive) {
        return component ? GetOrAddComponentInChildren<T>(component->Owner(), includeInactive)
                         : nullptr;
    }
    static eng::Component* GetOrAddComponentInChildren(const meta::TypeInfo& type,
                                                       eng::SceneObject* object,
                                                       bool includeInactive);

    // Destroys the object's own T (children are not searched); nothing when it has none.
    template <class T>
    static void RemoveComponent(eng::SceneObject* object) {
        if (!object) return;
        if (T* found = object->GetComponent<T>()) eng::SceneObject::Destroy(found);
    }
    // The same on the component's object.
    template <class T>
    static void RemoveComponent(eng::Component* component) {
        if (component) RemoveComponent<T>(component->Owner());
    }

private:
    static void LogNotAdded(const std::string& typeName);
    // The object's own component whose registered type is (or derives from) type, or null.
    static eng::Component* OwnComponent(const meta::TypeInfo& type, const eng::SceneObject& object);
};

}  // namespace kit
