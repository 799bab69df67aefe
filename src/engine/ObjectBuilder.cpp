/*
 * Turns an ObjectDescription into live scene objects, and a live object into a description from
 * which it can be copied. MakeObjects works in two passes inside a world load batch: it creates
 * the objects and components first, then reads their fields through BuildContext, so a reference
 * can lead to an object described later. Errors are gathered in the result; Build destroys what it
 * made if there are any, while Inspect destroys it in either case.
 */
#include "engine/ObjectBuilder.h"

#include <exception>
#include <memory>
#include <unordered_map>

#include "engine/AssetLookup.h"
#include "engine/Behaviour.h"
#include "engine/ContentReadContext.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "meta/Json.h"
#include "meta/Registry.h"

namespace eng {

namespace {

using Made = std::vector<std::vector<Component*>>;

// Resolves references while the fields of one build are read, and names the file, object and
// component in every error.
class BuildContext : public ContentReadContext {
public:
    // Keeps references to all but the flag, so the arguments must outlive the context. The object
    // and component lists run parallel to those of the description: one index serves both.
    BuildContext(const ObjectDescription& description, const std::vector<SceneObject*>& objects,
                 const Made& components, bool checkKeys, std::vector<std::string>& errors)
        : ContentReadContext(checkKeys),
          description_(description),
          objects_(objects),
          components_(components),
          errors_(errors) {}

    // Has to be called before each layer is read, since error texts and id lookups depend on it.
    // The scope selects the id table that ResolveId searches.
    void Enter(int object, int component, int scope) {
        object_ = object;
        component_ = component;
        scope_ = scope;
    }

    // Accepts an object with exactly one key. The "instance" form counts only in a description
    // taken from live objects; elsewhere it is an error like any other wrong value.
    Object* ResolveRef(const meta::Json& value) override {
        if (value.is_object() && value.size() == 1) {
            if (const auto ref = value.find("ref"); ref != value.end() && ref->is_string()) {
                return ResolveId(ref->get_ref<const std::string&>());
            }
            if (const auto instance = value.find("instance"); description_.copiedObjects &&
                                                              instance != value.end() &&
                                                              instance->is_number_integer()) {
                return ResolveInstance(instance->get<int>());
            }
        }
        Error("expected {\"ref\": \"id\"} or {\"ref\": \"id#Type\"}");
        return nullptr;
    }

protected:
    void OnError(meta::ReadError error) override {
        const auto& component = description_.objects[object_].components[component_];
        // Reads as "file: object path: Type.field: message"; without a field path the dot goes
        // too.
        errors_.push_back(description_.scopes[scope_].file + ": " + description_.PathOf(object_) +
                          ": " + component.type->ShortName() +
                          (error.path.empty() ? "" : "." + error.path) + ": " + error.message);
    }

private:
    // "door#Lock" splits into the id "door" and the type "Lock" and gives a component; plain
    // "door" gives the object itself.
    Object* ResolveId(const std::string& text) {
        const size_t hash = text.find('#');
        const std::string id = text.substr(0, hash);
        const int object = FindId(id);
        if (object < 0) {
            Error("no object with the id '" + id + "'");
            return nullptr;
        }
        if (hash == std::string::npos) return objects_[object];
        const std::string typeName = text.substr(hash + 1);
        const meta::TypeInfo* type = meta::Registry::Global().FindByName(typeName);
        const auto& described = description_.objects[object].components;
        // An unknown type name skips the loop and ends in the same error as a missing component.
        // When several components fit, the first in the description's order is taken.
        for (size_t i = 0; type && i < described.size(); ++i) {
            if (described[i].type == type || described[i].type->Is(type->Type()))
                return components_[object][i];
        }
        Error("the object '" + id + "' has no component '" + typeName + "'");
        return nullptr;
    }

    // An id of this scope, or "id/Child/Leaf": an object below it, so that a file can point
    // into a template it nests. -1 when there is none.
    int FindId(const std::string& id) const {
        const auto& ids = description_.scopes[scope_].ids;
        // The whole text is tried first, so an id that itself holds a slash wins over a path.
        // Otherwise "a/b/c" means the object "b/c" below the id "a".
        if (const auto found = ids.find(id); found != ids.end()) return found->second;
        const size_t slash = id.find('/');
        if (slash == std::string::npos) return -1;
        const auto base = ids.find(id.substr(0, slash));
        if (base == ids.end()) return -1;
        return description_.FindBelow(base->second, std::string_view(id).substr(slash + 1));
    }

    // A copy's references: into the copied subtree they lead to the copies, elsewhere to the
    // objects the original pointed at.
    Object* ResolveInstance(int instanceId) {
        // Filled at the first instance reference, so other builds do not pay for it. By then the
        // first pass has made every object and component, so the map is complete.
        if (copies_.empty()) {
            for (size_t o = 0; o < objects_.size(); ++o) {
                copies_[description_.objects[o].sourceId] = objects_[o];
                for (size_t c = 0; c < components_[o].size(); ++c) {
                    copies_[description_.objects[o].components[c].sourceId] = components_[o][c];
                }
            }
        }
        // The copies must be asked first: the originals may still be in the world under the same
        // ids, and the search below would lead to them.
        if (const auto it = copies_.find(instanceId); it != copies_.end()) return it->second;
        for (const auto& object : World::Current().Objects()) {
            if (object->InstanceId() == instanceId) return object.get();
            for (const auto& component : object->Components()) {
                if (component->InstanceId() == instanceId) return component.get();
            }
        }
        Error("the object referred to is gone");
        return nullptr;
    }

    const ObjectDescription& description_;
    const std::vector<SceneObject*>& objects_;
    const Made& components_;
    std::vector<std::string>& errors_;
    std::unordered_map<int, Object*> copies_;
    int object_ = 0;
    int component_ = 0;
    int scope_ = 0;
};

void Place(Transform& transform, const ObjectDescription::Object& object, bool atOrigin) {
    // The transform stays as it was created.
    if (atOrigin) return;
    transform.SetLocalPosition(object.position);
    transform.SetLocalRotation(object.rotation);
    transform.SetLocalScale(object.scale);
}

// Makes the objects inside an open load batch. The roots are in `result` even on failure, for
// the caller to throw away.
void MakeObjects(const ObjectDescription& description, SceneObject* parent, StayOption stay,
                 bool checkKeys, ObjectBuilder::Result& result) {
    const size_t count = description.objects.size();
    std::vector<SceneObject*> objects(count);
    Made components(count);
    try {
        for (size_t i = 0; i < count; ++i) {
            const ObjectDescription::Object& d = description.objects[i];
            const bool isRoot = d.parent < 0;
            // A parent must come before its children in the description, because objects[d.parent]
            // is filled only for earlier indexes. A root with StayOption::World starts without a
            // parent.
            SceneObject* under =
                isRoot ? (stay == StayOption::World ? nullptr : parent) : objects[d.parent];
            SceneObject* object = SceneObject::Create(d.name, under);
            objects[i] = object;
            if (isRoot) result.roots.push_back(object);
            object->SetTag(d.tag);
            object->SetLayer(d.layer);
            if (!d.active) object->SetActive(false);
            // StayOption::None leaves only the roots unplaced; their children keep their local
            // poses.
            Place(object->GetTransform(), d, isRoot && stay == StayOption::None);
            // The pose was set while the root had no parent, so it is a world pose; attaching
            // comes last to keep it in the world.
            if (isRoot && parent && stay == StayOption::World) {
                object->GetTransform().SetParent(&parent->GetTransform(), true);
            }
            for (const auto& c : d.components) {
                std::unique_ptr<Component> made = c.type->Create<Component>();
                if (!made) {
                    result.errors.push_back(description.scopes.front().file + ": " +
                                            description.PathOf(static_cast<int>(i)) + ": '" +
                                            c.type->FullName() + "' cannot be made as a component");
                    // The null keeps the list parallel to the description. It is never read into,
                    // as the error ends the build before the second pass.
                    components[i].push_back(nullptr);
                    continue;
                }
                Component* component = object->AddComponent(std::move(made));
                components[i].push_back(component);
                // A negative `enabled` means the description does not say, and the behaviour keeps
                // its own default.
                if (auto* behaviour = dynamic_cast<Behaviour*>(component);
                    behaviour && c.enabled >= 0) {
                    behaviour->SetEnabled(c.enabled == 1);
                }
            }
        }
        // References and fields need every component in place, so the second pass runs only if the
        // first had no errors.
        if (!result.errors.empty()) return;
        BuildContext context(description, objects, components, checkKeys, result.errors);
        for (size_t i = 0; i < count; ++i) {
            const auto& described = description.objects[i].components;
            for (size_t c = 0; c < described.size(); ++c) {
                // ReadFields takes an untyped pointer, so it must be the address of the whole
                // object, which can differ from that of its Component base.
                void* self = dynamic_cast<void*>(components[i][c]);
                // Layers go onto the same component in order, each read with the ids and the
                // bundle of its own scope.
                for (const auto& layer : described[c].layers) {
                    // The locked pointer keeps the bundle alive while the layer is read; an
                    // expired one passes null.
                    const auto bundle = description.scopes[layer.scope].bundle.lock();
                    context.SetAssets(bundle.get());
                    context.Enter(static_cast<int>(i), static_cast<int>(c), layer.scope);
                    described[c].type->ReadFields(self, *layer.fields, context);
                }
            }
        }
    } catch (const std::exception& e) {
        // An exception becomes an error like the others, so the caller also destroys the roots
        // made before it.
        result.errors.push_back(std::string("building objects failed: ") + e.what());
    }
}

// Keeps a load batch open for as long as it lives.
class Batch {
public:
    explicit Batch(World& world) : world_(world) { world_.BeginLoadBatch(); }
    // Runs on every way out of the scope, an exception included, so begin and end stay paired.
    ~Batch() { world_.EndLoadBatch(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

private:
    World& world_;
};

void ThrowAway(ObjectBuilder::Result& result) {
    for (SceneObject* root : result.roots) World::Current().DestroyImmediate(root);
    // Leaves no pointers to destroyed objects; BuildOne takes an empty list as failure.
    result.roots.clear();
}

}  // namespace

ObjectBuilder::Result ObjectBuilder::Build(const ObjectDescription& description,
                                           SceneObject* parent, StayOption stay, bool checkKeys) {
    Result result;
    // Declared after `result` and open until the return, so a failed build is thrown away before
    // the batch ends.
    Batch batch(World::Current());
    MakeObjects(description, parent, stay, checkKeys, result);
    if (!result.errors.empty()) ThrowAway(result);
    return result;
}

std::vector<std::string> ObjectBuilder::Check(const ObjectDescription& description) {
    // A full trial build: objects are really made in the current world, then destroyed.
    return Inspect(description, nullptr);
}

std::vector<std::string> ObjectBuilder::Inspect(
    const ObjectDescription& description,
    const std::function<void(const std::vector<SceneObject*>& roots)>& look) {
    Result result;
    Batch batch(World::Current());
    MakeObjects(description, nullptr, StayOption::Local, true, result);
    // Called only when the build had no errors. The roots it gets are valid during the call only,
    // as they are destroyed right after.
    if (look && result.errors.empty()) look(result.roots);
    ThrowAway(result);
    // A member of a local is not moved by itself on return; without the move the list would be
    // copied.
    return std::move(result.errors);
}

namespace {

// Adds the source, then its descendants depth first, so a parent's index is below its children's,
// as MakeObjects needs. For A with children B and C, and D under B, the order is A 0, B 1, D 2, C
// 3.
void DescribeObject(const SceneObject& source, int parent, ObjectDescription& out,
                    std::vector<std::string>& errors) {
    const meta::Registry& registry = meta::Registry::Global();
    const int index = static_cast<int>(out.objects.size());
    ObjectDescription::Object& o = out.objects.emplace_back();
    o.parent = parent;
    o.name = source.Name();
    o.tag = source.Tag();
    o.layer = source.Layer();
    o.active = source.ActiveSelf();
    o.sourceId = source.InstanceId();
    const Transform& t = source.GetTransform();
    // A root is described by its world pose, since the copy does not share the original's parent.
    // Built with StayOption::Local, a world x of 5 becomes the local x under the new parent.
    o.position = parent < 0 ? t.Position() : t.LocalPosition();
    o.rotation = parent < 0 ? t.Rotation() : t.LocalRotation();
    o.scale = parent < 0 ? t.LossyScale() : t.LocalScale();
    for (const auto& component : source.Components()) {
        const Component& held = *component;
        // typeid on a reference to a polymorphic object gives its actual type, not Component.
        const meta::TypeInfo* info = registry.Find(typeid(held));
        if (!info || !info->CanCreate()) {
            errors.push_back(source.Name() + ": the component type " + typeid(held).name() +
                             " is not registered, so it cannot be copied");
            // Goes on to the next component, so one call reports all that cannot be copied.
            continue;
        }
        auto fields = std::make_shared<const meta::Json>(
            info->WriteFields(dynamic_cast<const void*>(component.get())));
        // The layer holds a bare pointer to the fields and names scope 0, the one that Describe
        // adds. The shared pointer moved into `documents` below keeps those fields alive as long
        // as the description.
        ObjectDescription::Component c{info, {{0, fields.get()}}};
        // ResolveInstance matches references to this id, which is how they find the copy.
        c.sourceId = component->InstanceId();
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()))
            c.enabled = behaviour->Enabled();
        out.documents.push_back(std::move(fields));
        out.objects[index].components.push_back(std::move(c));
    }
    if (parent >= 0) {
        out.objects[parent].children.push_back(index);
    } else {
        out.roots.push_back(index);
    }
    // The recursion appends to out.objects and can move its elements, so `o` must not be used from
    // here on.
    for (const Transform* child : t.Children()) DescribeObject(*child->Owner(), index, out, errors);
}

}  // namespace

ObjectDescription ObjectBuilder::Describe(const SceneObject& original,
                                          std::vector<std::string>& errors) {
    ObjectDescription description;
    description.copiedObjects = true;
    // The single scope has no ids and no bundle; its file name is there for error texts.
    description.scopes.push_back({"copy of " + original.Name(), {}, {}});
    DescribeObject(original, -1, description, errors);
    return description;
}

}  // namespace eng
