#pragma once
// A frozen copy of a subtree's shape: every child as a snapshot of its own, the set of its nodes
// and the set of their names. Later changes to the scene are not seen. Every snapshot holds the
// sets of its whole subtree, so building one costs the sum of the nodes' depths: it is meant for
// small hierarchies such as a skeleton.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "foundation/DefaultingDictionary.h"

namespace foundation {

class TreeSnapshot {
public:
    explicit TreeSnapshot(eng::Transform& root);

    bool Contains(const eng::Transform* node) const { return allNodes_.contains(node); }
    bool Contains(std::string_view name) const {
        return allNodeNames_.find(name) != allNodeNames_.end();
    }
    // Children are kept by name: of children that share a name only the last one is kept, in the
    // place where the name first occurs, and the subtrees of the others are in none of the sets.
    // The snapshot of the child of that name, or null.
    const TreeSnapshot* operator[](std::string_view childName) const;
    // One snapshot per distinct child name, in the order in which the names first occur.
    std::vector<const TreeSnapshot*> Children() const;

    // The transform the snapshot was taken of; null once its object is gone.
    // Owned by the world; null once the object is gone.
    eng::Transform* Root() const { return object_ ? &object_->GetTransform() : nullptr; }
    eng::SceneObject* SceneObject() const { return object_.Get(); }
    // The name the root had when the snapshot was taken.
    const std::string& Name() const { return name_; }

    // The root's line and then every child snapshot's, one tab deeper per level: " Root\n\t Arm\n".
    static std::string Print(const std::string& indentation, const TreeSnapshot& snapshot);
    std::string ToString() const { return Print("", *this); }

private:
    void AddChildNodes(const TreeSnapshot& snapshot);
    void Print(std::string& text, const std::string& indentation) const;

    eng::Ref<eng::SceneObject> object_;
    std::string name_;
    DefaultingDictionary<std::string, std::unique_ptr<TreeSnapshot>> children_{nullptr};
    std::unordered_set<const eng::Transform*> allNodes_;
    std::set<std::string, std::less<>> allNodeNames_;
};

}  // namespace foundation
