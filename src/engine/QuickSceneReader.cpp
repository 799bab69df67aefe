/*
 * Turns scene text into an ObjectDescription in one walk over the JSON tree, giving up with false
 * at the first thing it does not take. Read parses the text and starts a Walk at the root; Node
 * adds an object, fills it from its keys and then recurses into its children, while Components
 * looks up each type and builds its fields. The walk fills a local description, which replaces the
 * caller's only on success. The built fields are shared with that description, as its component
 * layers point into them.
 */
#include "engine/QuickSceneReader.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <span>

#include "engine/Behaviour.h"
#include "engine/DescriptionReader.h"
#include "meta/Json.h"
#include "meta/JsonTree.h"
#include "meta/Registry.h"

namespace eng {

namespace {

using Kind = meta::JsonTree::Kind;

// The components' fields, a document each; a deque, so that what the layers point at stays put.
struct FieldValues {
    std::deque<meta::Json> values;
    FieldValues() = default;
    // Not copyable: the layers point at the values of this very object, and a copy would have its
    // own at other addresses.
    FieldValues(const FieldValues&) = delete;
    FieldValues& operator=(const FieldValues&) = delete;
    ~FieldValues() {
        for (auto& value : values) meta::ReleaseJson(value);
    }
};

// The keys each kind of object may have, in the order the cases below take them.
constexpr std::string_view kSceneKeys[] = {"objects"};
constexpr std::string_view kObjectKeys[] = {"id",     "name",      "tag",        "layer",
                                            "active", "transform", "components", "children"};
constexpr std::string_view kTransformKeys[] = {"position", "rotation", "scale"};
constexpr std::string_view kComponentKeys[] = {"type", "fields", "enabled"};

// Marks the keys of one JSON object as they come; false for one not in `keys` or seen before.
class KeySet {
public:
    explicit KeySet(std::span<const std::string_view> keys) : keys_(keys) {}
    // The key's place in the list, or -1.
    int Take(std::string_view key) {
        int place = 0;
        for (std::string_view known : keys_) {
            if (known == key) {
                // One bit for each place: "tag" at place 2 sets 1u << 2 = 4, and a second "tag"
                // finds it set and gives -1. The 32 bits allow lists of at most 32 keys.
                const std::uint32_t bit = 1u << place;
                if (seen_ & bit) return -1;
                seen_ |= bit;
                return place;
            }
            ++place;
        }
        return -1;
    }

private:
    std::span<const std::string_view> keys_;
    std::uint32_t seen_ = 0;
};

// Three numbers, as the engine's vectors read an array.
bool ReadVector(meta::JsonTree array, Vector3& value) {
    float read[3];
    int count = 0;
    const bool numbers = array.Items([&](meta::JsonTree item) {
        // The count is tested before the write, so a fourth item gives false instead of landing
        // past the end of read.
        if (count == 3 || !item.IsNumber()) return false;
        read[count++] = item.Float();
        return true;
    });
    // Catches arrays that are too short: in [1, 2] both items pass, but count ends at 2. The
    // caller's value is set only after this test.
    if (array.Type() != Kind::Array || !numbers || count != 3) return false;
    value = {read[0], read[1], read[2]};
    return true;
}

// Keeps references to the description and the field values, so both must outlive it. A false from
// any level passes up through the callbacks and ends the walk, leaving what was added so far in
// out_; the caller has to discard it.
class Walk {
public:
    Walk(ObjectDescription& out, int scope, FieldValues& fields)
        : out_(out), scope_(scope), fields_(fields) {}

    bool Scene(meta::JsonTree root) {
        KeySet keys(kSceneKeys);
        return root.Type() == Kind::Object &&
               root.Members([&](std::string_view key, meta::JsonTree value) {
                   // A root object is two levels down: the scene, then its list.
                   return keys.Take(key) == 0 && value.Type() == Kind::Array &&
                          value.Items([&](meta::JsonTree node) { return Node(node, -1, 2, 1); });
               });
    }

private:
    // `depth`: JSON levels above the node; `levels`: objects from the root down to it.
    bool Node(meta::JsonTree node, int parent, int depth, int levels) {
        // A root object has levels 1, so a chain of exactly kMaxObjectDepth objects is still read
        // and one more is refused. This also bounds the recursion.
        if (node.Type() != Kind::Object || levels > DescriptionReader::kMaxObjectDepth)
            return false;
        const int index = out_.AddObject(parent);
        // Children come last, as they are numbered after everything of their parent.
        meta::JsonTree children;
        // Tells an absent "children" key from a present one; without it the node is complete after
        // its own keys.
        bool hasChildren = false;
        KeySet keys(kObjectKeys);
        const bool read = node.Members([&](std::string_view key, meta::JsonTree value) {
            // This reference lasts for one key only. Nothing called from the cases adds an object,
            // since children are walked later, so it stays good while they run.
            ObjectDescription::Object& o = out_.objects[index];
            switch (keys.Take(key)) {
                case 0:
                    return Id(value, index);
                case 1:
                    return Text(value, o.name);
                case 2:
                    return Text(value, o.tag);
                case 3:
                    return Layer(value, o.layer);
                case 4:
                    o.active = value.Bool();
                    return value.Type() == Kind::Bool;
                case 5:
                    return Transform(value, o);
                case 6:
                    return Components(value, index, depth + 1);
                case 7:
                    children = value;
                    hasChildren = true;
                    return value.Type() == Kind::Array;
                default:
                    return false;
            }
        });
        return read && (!hasChildren || children.Items([&](meta::JsonTree child) {
                   // A child stands below this node and its children array, hence two JSON levels
                   // more: with roots at depth 2, their children are at 4 and grandchildren at 6.
                   return Node(child, index, depth + 2, levels + 1);
               }));
    }

    static bool Text(meta::JsonTree value, std::string& text) {
        if (value.Type() != Kind::String) return false;
        text = value.String();
        return true;
    }

    static bool Layer(meta::JsonTree value, int& layer) {
        std::int64_t number = 0;
        // Read in 64 bits first, so that a number outside int is refused rather than cut: with a
        // 32-bit int, 4294967297 would otherwise become 1.
        if (!value.Int64(number) || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max()) {
            return false;
        }
        layer = static_cast<int>(number);
        return true;
    }

    static bool Transform(meta::JsonTree transform, ObjectDescription::Object& o) {
        KeySet keys(kTransformKeys);
        return transform.Type() == Kind::Object &&
               transform.Members([&](std::string_view key, meta::JsonTree value) {
                   switch (keys.Take(key)) {
                       case 0:
                           return ReadVector(value, o.position);
                       case 1: {
                           // Euler angles; a quaternion is given as an object.
                           Vector3 degrees;
                           // A rotation in object form is no array and fails here, which ends the
                           // whole read.
                           if (!ReadVector(value, degrees)) return false;
                           o.rotation = Quaternion::Euler(degrees);
                           return true;
                       }
                       case 2:
                           return ReadVector(value, o.scale);
                       default:
                           return false;
                   }
               });
    }

    bool Id(meta::JsonTree id, int object) {
        // The tests run left to right and emplace comes last, so a refused id is not entered. For
        // an id already in the scope, emplace gives second as false, and the duplicate ends the
        // read.
        const std::string_view text = id.String();
        return id.Type() == Kind::String && !text.empty() &&
               text.find('#') == std::string_view::npos &&
               out_.scopes[scope_].ids.emplace(std::string(text), object).second;
    }

    // `depth`: JSON levels above the list.
    bool Components(meta::JsonTree list, int object, int depth) {
        const meta::Registry& registry = meta::Registry::Global();
        return list.Type() == Kind::Array && list.Items([&](meta::JsonTree entry) {
            meta::JsonTree type, fields, enabled;
            // Keys may come in any order, so their values are only collected in the callback. They
            // are handled after it, the type first, since the other two depend on it.
            bool hasType = false, hasFields = false, hasEnabled = false;
            KeySet keys(kComponentKeys);
            const bool read = entry.Type() == Kind::Object &&
                              entry.Members([&](std::string_view key, meta::JsonTree value) {
                                  switch (keys.Take(key)) {
                                      case 0:
                                          type = value;
                                          // An assignment, not a comparison: it notes the key and
                                          // returns true to go on.
                                          return hasType = true;
                                      case 1:
                                          fields = value;
                                          return hasFields = true;
                                      case 2:
                                          enabled = value;
                                          return hasEnabled = true;
                                      default:
                                          return false;
                                  }
                              });
            if (!read || !hasType || type.Type() != Kind::String) return false;
            const meta::TypeInfo* info = registry.FindByName(type.String());
            // The name must belong to a registered component type that can be created, so types
            // have to be registered before their scenes are read.
            if (!info || !info->Is(typeid(eng::Component)) || !info->CanCreate()) return false;
            ObjectDescription::Component component{info, {}};
            // Build fills a new element at the end of the deque, which back() then names. For a
            // root object at depth 2, the list has 3 levels above it and the fields have 5.
            if (hasFields) {
                // The fields stand two levels below the list: the entry, then its value.
                if (!fields.Build(fields_.values.emplace_back(), depth + 2)) return false;
                component.layers.push_back({scope_, &fields_.values.back()});
            }
            if (hasEnabled) {
                // Only a Behaviour takes this key; on another component even a plain true ends the
                // read. Without the key, component.enabled keeps its default.
                if (enabled.Type() != Kind::Bool || !info->Is(typeid(Behaviour))) return false;
                component.enabled = enabled.Bool() ? 1 : 0;
            }
            out_.objects[object].components.push_back(std::move(component));
            return true;
        });
    }

    ObjectDescription& out_;
    int scope_;
    FieldValues& fields_;
};

}  // namespace

bool QuickSceneReader::Read(std::string_view text, const std::string& file,
                            std::weak_ptr<AssetLookup> bundle, ObjectDescription& out) {
    meta::JsonTree root;
    if (!meta::ParseJsonTree(text, root)) return false;
    ObjectDescription description;
    // This is scope 0, the one given to Walk. Id indexes it without a check, so it has to be in
    // place before the walk starts.
    description.scopes.push_back({file, {}, std::move(bundle)});
    auto fields = std::make_shared<FieldValues>();
    if (!Walk(description, 0, *fields).Scene(root)) return false;
    // Without fields no layer points anywhere, and front() of an empty deque is undefined. The
    // handle points at the first value but shares ownership of the whole FieldValues.
    if (!fields->values.empty()) {
        // The layers point into the values; one handle keeps them all.
        description.documents.emplace_back(fields, &fields->values.front());
    }
    out = std::move(description);
    return true;
}

}  // namespace eng
