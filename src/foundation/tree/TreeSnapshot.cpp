/*
 * Builds a tree of snapshots bottom-up: the constructor recurses into each child, then merges the
 * children's finished node and name sets into its own, so Contains needs one set lookup and no
 * walk. Printing and child access use the stored names and do not go back to the scene.
 */
#include "foundation/tree/TreeSnapshot.h"

#include "foundation/tree/TreeText.h"

namespace foundation {

TreeSnapshot::TreeSnapshot(eng::Transform& root)
    : object_(root.Owner()), name_(root.Owner()->Name()) {
    for (eng::Transform* child : root.Children()) {
        children_.SetItem(child->Owner()->Name(), std::make_unique<TreeSnapshot>(*child));
    }
    allNodes_.insert(&root);
    allNodeNames_.insert(name_);
    // Merges from children_ and not from the live child list, so a child replaced by a later one
    // of the same name adds nothing to the sets.
    for (const auto& [name, child] : children_) AddChildNodes(*child);
}

void TreeSnapshot::AddChildNodes(const TreeSnapshot& snapshot) {
    allNodes_.insert(snapshot.allNodes_.begin(), snapshot.allNodes_.end());
    allNodeNames_.insert(snapshot.allNodeNames_.begin(), snapshot.allNodeNames_.end());
}

const TreeSnapshot* TreeSnapshot::operator[](std::string_view childName) const {
    return children_.Item(childName).get();
}

std::vector<const TreeSnapshot*> TreeSnapshot::Children() const {
    std::vector<const TreeSnapshot*> children;
    children.reserve(children_.Count());
    for (const auto& [name, child] : children_) children.push_back(child.get());
    return children;
}

std::string TreeSnapshot::Print(const std::string& indentation, const TreeSnapshot& snapshot) {
    std::string text;
    snapshot.Print(text, indentation);
    return text;
}

void TreeSnapshot::Print(std::string& text, const std::string& indentation) const {
    detail::AppendTreeLine(text, indentation, name_);
    for (const auto& [name, child] : children_) child->Print(text, indentation + "\t");
}

}  // namespace foundation
