#include "foundation/extensions/SceneObjectExtensions.h"

namespace foundation::SceneObjectExtensions {

void MoveToLayer(eng::SceneObject* object, int layer) {
    // A stack rather than recursion, so deep trees cannot exhaust the call stack.
    std::vector<eng::SceneObject*> stack{&detail::Required(object, "MoveToLayer")};
    while (!stack.empty()) {
        eng::SceneObject* next = stack.back();
        stack.pop_back();
        next->SetLayer(layer);
        for (const eng::Transform* child : next->GetTransform().Children()) {
            stack.push_back(child->Owner());
        }
    }
}

eng::SceneObject* PersistAcrossScenes(eng::SceneObject* object) {
    detail::Required(object, "PersistAcrossScenes").DontDestroyOnLoad();
    return object;
}

}  // namespace foundation::SceneObjectExtensions
