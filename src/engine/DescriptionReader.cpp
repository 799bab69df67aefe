/*
 * Turns scene and template JSON into entries of an ObjectDescription, from the roots down.
 * ReadTemplate and ReadScene hand objects to ReadNode, which adds a plain one itself or leaves it
 * to ReadNestedTemplate, where a ready description is appended and the node's own values are laid
 * over it; both recurse through ReadChildren. Component fields are not interpreted here but stored
 * as pointers into the document, paired with the scope of the file they came from. Problems gather
 * in errors_ while reading goes on where it can, and a read succeeds only if that list is empty.
 */
#include "engine/DescriptionReader.h"

#include <algorithm>

#include "engine/AssetLookup.h"
#include "engine/Behaviour.h"
#include "engine/ContentFiles.h"
#include "engine/EngineJson.h"
#include "engine/ObjectTemplate.h"
#include "engine/ResourceStore.h"
#include "meta/Registry.h"

namespace eng {

// Keys as views: a comparison with a document's key looks at the lengths before the letters.
using namespace std::string_view_literals;

namespace {

// Reads one value with the JSON mapping of its type; the first problem, if any, as text.
template <class T>
bool ReadValue(const meta::Json& json, T& value, std::string& problem) {
    meta::ReadContext context(true);
    meta::ReadJson(json, value, context);
    if (!context.Failed()) return true;
    problem = context.FirstErrorText();
    return false;
}

// The levels of a template's hierarchy; parents come before their children.
int Height(const ObjectDescription& description) {
    // One forward pass is enough because a parent's depth is final before its children are
    // reached: parents -1, 0, 1, 0 give depths 1, 2, 3, 2 and a height of 3. A description without
    // objects has height 0.
    std::vector<int> depth(description.objects.size(), 1);
    int height = 0;
    for (size_t i = 0; i < description.objects.size(); ++i) {
        const int parent = description.objects[i].parent;
        if (parent >= 0) depth[i] = depth[parent] + 1;
        height = std::max(height, depth[i]);
    }
    return height;
}

}  // namespace

DescriptionReader::DescriptionReader(ObjectDescription& out, std::string file,
                                     std::weak_ptr<AssetLookup> bundle)
    : out_(out), file_(std::move(file)), bundle_(std::move(bundle)) {
    // Index of the entry pushed on the next line, so it must be taken before the push.
    scope_ = static_cast<int>(out_.scopes.size());
    out_.scopes.push_back({file_, {}, bundle_});
}

bool DescriptionReader::ReadTemplate(std::shared_ptr<const meta::Json> document,
                                     const std::string& rootName) {
    // Component layers hold raw pointers into this JSON, so the description keeps the document
    // alive along with them.
    out_.documents.push_back(document);
    const meta::Json& root = *document;
    if (!root.is_object()) {
        Error(-1, "expected an object");
        return false;
    }
    const int index = ReadNode(root, -1);
    // A root that is itself a nested template keeps the name that template gave it; rootName
    // serves only a plain root without a name.
    if (index >= 0 && !root.contains("name"sv) && !root.contains("template"sv))
        out_.objects[index].name = rootName;
    return errors_.empty();
}

bool DescriptionReader::ReadScene(std::shared_ptr<const meta::Json> document) {
    out_.documents.push_back(document);
    const meta::Json& scene = *document;
    // An unknown top-level key ends the reading before any object is added. A scene without
    // "objects" passes as an empty one.
    if (!scene.is_object() || !CheckKeys(scene, {"objects"}, -1)) {
        if (!scene.is_object()) Error(-1, "expected {\"objects\": [...]}");
        return false;
    }
    if (const auto objects = scene.find("objects"sv); objects != scene.end()) {
        if (!objects->is_array()) {
            Error(-1, "\"objects\" is not an array");
        } else {
            for (const auto& node : *objects) ReadNode(node, -1);
        }
    }
    return errors_.empty();
}

// Returns the new object's index, or -1 when nothing was added. An object is added before its
// children are read, which gives the order Height relies on, and the depth check also bounds the
// recursion through ReadChildren. A refused child does not stop its siblings from being read.
int DescriptionReader::ReadNode(const meta::Json& node, int parent) {
    if (!node.is_object()) {
        Error(parent, "an object entry is not a JSON object");
        return -1;
    }
    if (node.contains("template"sv)) return ReadNestedTemplate(node, parent);
    if (!CheckDepth(parent, 1)) return -1;
    const int index = out_.AddObject(parent);
    ReadLooks(node, index);
    CheckKeys(node, {"id", "name", "tag", "layer", "active", "transform", "components", "children"},
              index);
    RegisterId(node, index);
    if (const auto components = node.find("components"sv); components != node.end())
        ReadComponents(*components, index);
    if (const auto children = node.find("children"sv); children != node.end())
        ReadChildren(*children, index);
    return index;
}

// The node must have a "template" key, which ReadNode has tested. Overrides are read before the
// added components and children, so they reach only what the template brought, not a component of
// the same type that this node adds.
int DescriptionReader::ReadNestedTemplate(const meta::Json& node, int parent) {
    const meta::Json& path = node["template"];
    const auto clean = path.is_string()
                           ? ContentFiles::CleanPath(path.get_ref<const std::string&>())
                           : std::nullopt;
    if (!clean) {
        Error(parent, "template path refused: " + path.dump());
        return -1;
    }
    auto bundle = bundle_.lock();
    // A bundle that is gone or was never given leaves the lookup to the current resource store.
    // The locked pointer keeps the bundle alive while it is used.
    AssetLookup& assets = bundle ? *bundle : static_cast<AssetLookup&>(ResourceStore::Current());
    const auto found =
        std::static_pointer_cast<ObjectTemplate>(assets.Find(*clean, &IsAssetOf<ObjectTemplate>));
    if (!found) {
        Error(parent, "no object template at '" + *clean + "'");
        return -1;
    }
    // The template's whole height counts, and it is tested before anything is appended: below a
    // parent at depth 200 a template of 56 levels fits (256), one of 57 does not.
    if (!CheckDepth(parent, Height(found->Description()))) return -1;
    const int root = out_.Append(found->Description(), parent);
    ReadLooks(node, root);
    CheckKeys(node,
              {"template", "id", "name", "tag", "layer", "active", "transform", "overrides",
               "components", "children"},
              root);
    RegisterId(node, root);
    if (const auto overrides = node.find("overrides"sv); overrides != node.end())
        ReadOverrides(*overrides, root);
    if (const auto components = node.find("components"sv); components != node.end())
        ReadComponents(*components, root);
    if (const auto children = node.find("children"sv); children != node.end())
        ReadChildren(*children, root);
    return root;
}

// Absent keys leave the object's values alone, so the same code serves a new object, the root of a
// nested template and an override target. A value that can't be read is reported and the remaining
// keys are still tried.
void DescriptionReader::ReadLooks(const meta::Json& node, int object) {
    ObjectDescription::Object& o = out_.objects[object];
    std::string problem;
    const auto read = [&](std::string_view key, auto& value) {
        const auto it = node.find(key);
        if (it != node.end() && !ReadValue(*it, value, problem))
            Error(object, std::string(key) + ": " + problem);
    };
    read("name", o.name);
    read("tag", o.tag);
    read("layer", o.layer);
    read("active", o.active);
    if (const auto transform = node.find("transform"sv); transform != node.end())
        ReadTransform(*transform, object);
}

void DescriptionReader::ReadTransform(const meta::Json& transform, int object) {
    if (!transform.is_object()) return Error(object, "transform: expected an object");
    CheckKeys(transform, {"position", "rotation", "scale"}, object);
    ObjectDescription::Object& o = out_.objects[object];
    std::string problem;
    const auto read = [&](std::string_view key, auto& value) {
        const auto it = transform.find(key);
        if (it != transform.end() && !ReadValue(*it, value, problem)) {
            Error(object, "transform." + std::string(key) + ": " + problem);
        }
    };
    read("position", o.position);
    read("rotation", o.rotation);
    read("scale", o.scale);
}

// Appends without merging: naming a type the object already has adds a second component. Changing
// an existing one is the job of ReadOverrides.
void DescriptionReader::ReadComponents(const meta::Json& list, int object) {
    if (!list.is_array()) return Error(object, "\"components\" is not an array");
    const meta::Registry& registry = meta::Registry::Global();
    for (const auto& entry : list) {
        const auto type = entry.is_object() ? entry.find("type"sv) : entry.end();
        if (type == entry.end() || !type->is_string()) {
            Error(object, "a component without \"type\"");
            continue;
        }
        const std::string& name = type->get_ref<const std::string&>();
        const meta::TypeInfo* info = registry.FindByName(name);
        if (!info) {
            Error(object, "unknown component type '" + name + "'");
            continue;
        }
        if (!info->Is(typeid(eng::Component)) || !info->CanCreate()) {
            Error(object,
                  "'" + name +
                      "' is not a component type that can be made (register it with its base)");
            continue;
        }
        CheckKeys(entry, {"type", "fields", "enabled"}, object);
        // Starts without layers; "fields", when present, becomes the first. A rejected "enabled"
        // is reported, but the component is still added.
        ObjectDescription::Component component{info, {}};
        if (const auto fields = entry.find("fields"sv); fields != entry.end())
            component.layers.push_back({scope_, &*fields});
        if (const auto enabled = entry.find("enabled"sv); enabled != entry.end()) {
            if (!enabled->is_boolean() || !info->Is(typeid(Behaviour))) {
                Error(object,
                      name + ".enabled: only behaviours have an enabled flag (true or false)");
            } else {
                component.enabled = enabled->get<bool>() ? 1 : 0;
            }
        }
        out_.objects[object].components.push_back(std::move(component));
    }
}

void DescriptionReader::ReadChildren(const meta::Json& list, int object) {
    if (!list.is_array()) return Error(object, "\"children\" is not an array");
    for (const auto& child : list) ReadNode(child, object);
}

// Each key is looked up in the description as earlier entries have left it, renames included. A
// bad entry is reported and skipped, and the others still apply.
void DescriptionReader::ReadOverrides(const meta::Json& overrides, int root) {
    if (!overrides.is_object()) return Error(root, "\"overrides\" is not an object");
    const meta::Registry& registry = meta::Registry::Global();
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
        const int target = out_.FindBelow(root, it.key());
        if (target < 0) {
            Error(root, "overrides: the template has no object '" + it.key() + "'");
            continue;
        }
        const meta::Json& change = it.value();
        if (!change.is_object()) {
            Error(target, "overrides: expected an object");
            continue;
        }
        CheckKeys(change, {"name", "tag", "layer", "active", "transform", "components"}, target);
        ReadLooks(change, target);
        const auto components = change.find("components"sv);
        if (components == change.end()) continue;
        if (!components->is_object()) {
            Error(target, "overrides: \"components\" is not an object");
            continue;
        }
        for (auto c = components->begin(); c != components->end(); ++c) {
            const meta::TypeInfo* info = registry.FindByName(c.key());
            auto& list = out_.objects[target].components;
            // Takes the first component of the type. An unregistered type name gives a null info,
            // which matches nothing and so ends in the same error as a component that isn't there.
            const auto found = std::find_if(list.begin(), list.end(),
                                            [&](const auto& x) { return info && x.type == info; });
            if (found == list.end()) {
                Error(target, "overrides: no component '" + c.key() + "'");
                continue;
            }
            // Goes after the layers already there, not in their place, and carries this file's
            // scope rather than the template's.
            found->layers.push_back({scope_, &c.value()});
        }
    }
}

// Ids are unique per file, not per description, since each reader writes to the scope it pushed
// itself. '#' is refused because references use it to separate id and type, as in "id#Type". On a
// duplicate the first object keeps the id.
void DescriptionReader::RegisterId(const meta::Json& node, int object) {
    const auto id = node.find("id"sv);
    if (id == node.end()) return;
    if (!id->is_string() || id->get_ref<const std::string&>().empty() ||
        id->get_ref<const std::string&>().find('#') != std::string::npos) {
        return Error(object, "id: expected a text without '#'");
    }
    if (!out_.scopes[scope_].ids.emplace(id->get<std::string>(), object).second) {
        Error(object, "id '" + id->get<std::string>() + "' is used twice");
    }
}

int DescriptionReader::Depth(int object) const {
    int depth = 0;
    for (; object >= 0; object = out_.objects[object].parent) ++depth;
    return depth;
}

bool DescriptionReader::CheckDepth(int parent, int levels) {
    if (Depth(parent) + levels <= kMaxObjectDepth) return true;
    Error(parent, "objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    return false;
}

// The node must be an object, because it.key() has no meaning for other kinds; callers test that
// first. Only ReadScene acts on the result; elsewhere the recorded error is enough to make the
// whole read fail.
bool DescriptionReader::CheckKeys(const meta::Json& node,
                                  std::initializer_list<std::string_view> allowed, int object) {
    bool ok = true;
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (std::none_of(allowed.begin(), allowed.end(),
                         [&](std::string_view key) { return it.key() == key; })) {
            Error(object, "unknown key \"" + it.key() + "\"");
            ok = false;
        }
    }
    return ok;
}

// A negative index means there is no object to name, as with a problem of the whole file or of a
// root entry that was not added.
void DescriptionReader::Error(int object, const std::string& message) {
    errors_.push_back(file_ + ": " + (object >= 0 ? out_.PathOf(object) + ": " : "") + message);
}

}  // namespace eng
