#pragma once
// An object in a scene: name, tag, layer, active flag, a transform and an ordered list of
// components. Objects are owned by the engine's world; code keeps Ref<SceneObject> to them.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "meta/Arg.h"

namespace eng {

class Scene;

class SceneObject : public Object {
public:
    // A new active object in the active scene, or under `parent` (keeping its local pose).
    // Owned by the world; hold it as a Ref across frames.
    static SceneObject* Create(std::string name = "New Object", SceneObject* parent = nullptr);
    // Marks the object, its children and their components for destruction at the end of the
    // frame. Safe to call again, and on nullptr.
    static void Destroy(SceneObject* object);
    static void Destroy(Component* component);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    // Owned by the world; null for a root object.
    SceneObject* Parent() const;
    // Owned by the world.
    Scene* GetScene() const;

    // Survives scene loads until quit. Only root objects can; a child is moved to the root first.
    void DontDestroyOnLoad();
    bool SurvivesLoads() const;

    // Owned by this object; hold it as a Ref across frames.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        AddComponent(std::unique_ptr<Component>(std::move(component)));
        return raw;
    }
    // Owned by this object from now on.
    Component* AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The components found below are owned by their objects; null when there is none.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        }
        return found;
    }
    // This object first, then its descendants depth first in child order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&](const SceneObject& o) {
            for (T* t : o.GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->Parent()) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }

    // Calls the method of that name on every component whose registered type (or a recorded
    // base) has one, in component order. False when none had it. An exception from a method is
    // logged and the next component is called.
    bool SendMessage(std::string_view method, const meta::Arg& arg = {});

    // Visits this object and its descendants, parents first, children in order, until `visit`
    // returns false. Inactive subtrees are skipped unless `includeInactive`.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const Transform* child : transform_.Children()) {
            if (!child->Owner()->VisitSubtree(includeInactive, visit)) return false;
        }
        return true;
    }

private:
    friend class World;
    friend class Transform;
    explicit SceneObject(std::string name);
    void OnParentChanged();
    int RootIndex() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    Scene* scene_ = nullptr;
    Transform transform_{this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace eng
