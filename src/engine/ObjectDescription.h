#pragma once
// What a scene file or an object template says, ready to be built any number of times: the
// objects in creation order (parents before children, depth first), their components with the
// JSON of their fields, and the id scopes that references are resolved in. A nested template is
// copied in with a scope of its own; its overrides add field layers read after its own.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "meta/JsonFwd.h"

namespace meta {
class TypeInfo;
}

namespace eng {

class AssetLookup;

struct ObjectDescription {
    // Field values for one component, read in the ids of one scope.
    struct FieldLayer {
        int scope;
        const meta::Json* fields;
    };
    struct Component {
        const meta::TypeInfo* type;
        std::vector<FieldLayer> layers;
        int enabled = -1;  // -1: as made; 0 or 1: a behaviour's enabled flag
        int sourceId = 0;  // a copied object's component: the original's instance id
    };
    struct Object {
        int parent = -1;
        std::string name = "New Object";
        std::string tag = "Untagged";
        int layer = 0;
        bool active = true;
        Vector3 position{};
        Quaternion rotation{};
        Vector3 scale = Vector3::One();
        std::vector<Component> components;
        std::vector<int> children;
        int sourceId = 0;  // a copied object: the original's instance id
    };
    // One file's ids; references in a layer of this scope name objects through them.
    struct Scope {
        std::string file;
        std::unordered_map<std::string, int> ids;
        std::weak_ptr<AssetLookup> bundle;  // where the file's asset values are looked up first
    };

    std::vector<Object> objects;
    std::vector<int> roots;
    std::vector<Scope> scopes;
    std::vector<std::shared_ptr<const meta::Json>> documents;  // what the layers point into
    bool copiedObjects = false;  // made from live objects: references are instance ids

    // A new object under `parent` (a root for -1); returns its index.
    int AddObject(int parent);
    // Copies `nested` (a template: one root) in under `parent`; returns the index of its root.
    int Append(const ObjectDescription& nested, int parent);
    // "Root/Child/Leaf", for messages.
    std::string PathOf(int object) const;
    // The object reached from `root` by the child names of `path` ("Child/Leaf"; root itself for
    // an empty path), the first child of each name; -1 when there is none.
    int FindBelow(int root, std::string_view path) const;
};

}  // namespace eng
