/*
 * Searches, prints, empties and aligns transform hierarchies; the functions keep no state and read
 * the live tree. FindNode recurses through GetChildren, GetPath climbs the parent links, and
 * AlignLocalTo walks two trees in parallel.
 */
#include "foundation/tree/TransformExtensions.h"

#include <utility>
#include <vector>

#include "engine/SceneObject.h"

namespace foundation::TransformExtensions {

eng::Transform& GetRoot(eng::Transform& transform) { return *transform.Root(); }

eng::Transform* FindNode(eng::Transform& transform, std::string_view name, bool recursive) {
    if (transform.Owner()->Name() == name) return &transform;
    if (!recursive) return nullptr;
    for (eng::Transform* child : GetChildren(transform)) {
        if (eng::Transform* found = FindNode(*child, name, true)) return found;
    }
    return nullptr;
}

std::string GetPath(const eng::Transform& transform) {
    std::vector<const eng::Transform*> chain;
    // Climbing yields the nodes from the transform up to the root, so they are collected first and
    // printed in reverse.
    for (const eng::Transform* t = &transform; t; t = t->Parent()) chain.push_back(t);
    std::string text;
    std::string indentation;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        text += indentation + (*it)->Owner()->Name() + "\n";
        indentation += '\t';
    }
    return text;
}

eng::Transform& RemoveAllChildren(eng::Transform& transform) {
    for (eng::Transform* child : transform.Children()) eng::SceneObject::Destroy(child->Owner());
    return transform;
}

void AlignLocalTo(eng::Transform& transform, const eng::Transform& other) {
    std::vector<std::pair<eng::Transform*, const eng::Transform*>> stack{{&transform, &other}};
    while (!stack.empty()) {
        const auto [t, o] = stack.back();
        stack.pop_back();
        t->SetLocalPosition(o->LocalPosition());
        t->SetLocalRotation(o->LocalRotation());
        t->SetLocalScale(o->LocalScale());
        // Children are paired by index, so equal counts are what make GetChild(i) valid on both
        // sides. The pair's own values are already copied here, and pairs still on the stack are
        // handled as usual.
        if (t->ChildCount() != o->ChildCount()) continue;
        for (std::size_t i = 0; i < t->ChildCount(); ++i)
            stack.emplace_back(t->GetChild(i), o->GetChild(i));
    }
}

}  // namespace foundation::TransformExtensions
