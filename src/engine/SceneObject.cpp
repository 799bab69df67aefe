/*
 * Ties an object to its components, its transform and its scene, and reports changes to the World,
 * which refreshes activation and attaches components. The parent link is read from the transform,
 * and the scene is looked up at the root. Destruction is only marked here.
 */
#include "engine/SceneObject.h"

#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/World.h"
#include "meta/Registry.h"

namespace eng {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    return World::Current().CreateObject(std::move(name), parent);
}

void SceneObject::Destroy(SceneObject* object) { World::Current().MarkForDestruction(object); }

void SceneObject::Destroy(Component* component) { World::Current().MarkForDestruction(component); }

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Current().RefreshActivation(*this);
}

SceneObject* SceneObject::Parent() const {
    const Transform* parent = transform_.Parent();
    return parent ? parent->Owner() : nullptr;
}

Scene* SceneObject::GetScene() const {
    // Only the root's scene_ is read, so moving a root takes its whole tree along.
    const SceneObject* root = this;
    while (root->Parent()) root = root->Parent();
    return root->scene_;
}

void SceneObject::DontDestroyOnLoad() {
    // Must be a root first: scene_ set on a child would be ignored by GetScene.
    if (Parent()) transform_.SetParent(nullptr, true);
    scene_ = World::Current().SurvivorsScene();
}

bool SceneObject::SurvivesLoads() const { return GetScene() == World::Current().SurvivorsScene(); }

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner_ = this;
    // Owner and list are set before AttachComponent, so code it runs finds the component in place.
    components_.push_back(std::move(component));
    World::Current().AttachComponent(*this, *raw);
    return raw;
}

bool SceneObject::SendMessage(std::string_view method, const meta::Arg& arg) {
    const meta::Registry& registry = meta::Registry::Global();
    bool received = false;
    // A method may add components; those added during the call are not told.
    const size_t count = components_.size();
    // The second bound covers a method that shrinks the list during the call.
    for (size_t i = 0; i < count && i < components_.size(); ++i) {
        try {
            received |= registry.Call(*components_[i], method, arg) == meta::CallResult::Called;
        } catch (const std::exception& e) {
            Console::LogException(e.what());
        }
    }
    return received;
}

void SceneObject::OnParentChanged() {
    // A root that moves under a parent takes its parent's scene; one that becomes a root keeps
    // the scene it was in.
    if (Parent()) scene_ = Parent()->GetScene();
    World::Current().RefreshActivation(*this);
}

// Also gives 0 for a child or an object without a scene, the same value as for the first root.
int SceneObject::RootIndex() const {
    const Scene* scene = GetScene();
    if (!scene) return 0;
    const auto roots = scene->RootObjects();
    for (size_t i = 0; i < roots.size(); ++i) {
        if (roots[i] == this) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace eng
