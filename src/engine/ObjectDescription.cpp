/*
 * Keeps a forest of objects in one flat vector whose links are indexes, so they stay valid while
 * the vector grows. AddObject and Append write both directions of a link, the parent index and the
 * parent's child list or the root list. PathOf follows the links upward and FindBelow downward.
 */
#include "engine/ObjectDescription.h"

#include <algorithm>

namespace eng {

int ObjectDescription::AddObject(int parent) {
    const int index = static_cast<int>(objects.size());
    objects.emplace_back().parent = parent;
    // The parent is reached by index only after emplace_back, which may have moved the objects.
    if (parent >= 0) {
        objects[parent].children.push_back(index);
    } else {
        roots.push_back(index);
    }
    return index;
}

// Indexes in the nested description count from its own start, so they are shifted by the sizes
// taken before anything is added. With 5 objects present, nested object 2 becomes 7. `parent`
// already belongs to this description and is not shifted.
int ObjectDescription::Append(const ObjectDescription& nested, int parent) {
    const int objectOffset = static_cast<int>(objects.size());
    const int scopeOffset = static_cast<int>(scopes.size());
    for (const Object& source : nested.objects) {
        Object& copy = objects.emplace_back(source);
        copy.parent = source.parent < 0 ? parent : source.parent + objectOffset;
        for (int& child : copy.children) child += objectOffset;
        for (Component& component : copy.components) {
            for (FieldLayer& layer : component.layers) layer.scope += scopeOffset;
        }
    }
    for (const Scope& source : nested.scopes) {
        Scope& copy = scopes.emplace_back(source);
        for (auto& [id, index] : copy.ids) index += objectOffset;
    }
    // The layers were copied as raw pointers into these documents; sharing ownership keeps them
    // valid when `nested` is gone.
    documents.insert(documents.end(), nested.documents.begin(), nested.documents.end());
    const int root = nested.roots.front() + objectOffset;
    if (parent >= 0) {
        objects[parent].children.push_back(root);
    } else {
        roots.push_back(root);
    }
    return root;
}

std::string ObjectDescription::PathOf(int object) const {
    std::string path = objects[object].name;
    for (int p = objects[object].parent; p >= 0; p = objects[p].parent)
        path = objects[p].name + "/" + path;
    return path;
}

int ObjectDescription::FindBelow(int root, std::string_view path) const {
    int current = root;
    size_t start = 0;
    while (start < path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view name = path.substr(start, end - start);
        const auto& children = objects[current].children;
        const auto next = std::find_if(children.begin(), children.end(),
                                       [&](int c) { return objects[c].name == name; });
        if (next == children.end()) return -1;
        // The first match is final: a later sibling of the same name is not tried when the rest of
        // the path fails.
        current = *next;
        start = end + 1;
    }
    return current;
}

}  // namespace eng
