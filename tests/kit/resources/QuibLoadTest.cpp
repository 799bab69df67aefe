// Making objects: the three placement rules, templates by path, bare objects, and components.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "kit/main/QuibStartModule.h"
#include "kit/resources/QuibLoad.h"
#include "kit/resources/ResourceManager.h"
#include "kit/ui/UIAutoRotate.h"
#include "meta/Registry.h"

namespace kit {
namespace {

// Checks how objects, components and assets are made from resource paths, and where the results
// end up under a parent. Every test gets its own engine and a parent placed away from the origin
// at twice the scale, while the content folder is written once and shared, so tests must not
// change it. The calls under test load by path through the resources folder, clone what they find
// and place the clone by a stay option. Their forms differ in what a miss gives: null, a bare
// object or an added component.
class Load : public ::testing::Test {
protected:
    static eng::test::TestContent& Content() {
        // Made on first use and kept for the rest of the run, so the files are written once
        // however many tests there are.
        static const auto content = [] {
            auto made = std::make_unique<eng::test::TestContent>();
            made->Write("Resources/Things/Star.tmpl.json", R"({"name": "Star"})");
            made->Write("Resources/Things/Note.txt", "a text");
            made->Write("Resources/Things/Glow.mat.json", R"({"floats": {"_now": 0.5}})");
            // The component sits on an inactive child only. Whether a search includes inactive
            // objects therefore decides if it finds Inner or adds a new component to Badge.
            made->Write("Resources/Things/Badge.tmpl.json", R"({"name": "Badge", "children": [
                {"name": "Inner", "active": false, "components": [{"type": "kit::UIAutoRotate"}]}]})");
            return made;
        }();
        return *content;
    }
    // The console is declared before the engine, so it is already capturing when the engine
    // starts; the parent needs the engine and is made last.
    Load() : engine(Content().Path()) {
        parent = eng::SceneObject::Create("Parent");
        // An offset and a scale other than the defaults make the three stay options give three
        // different results.
        parent->GetTransform().SetPosition({10, 0, 0});
        parent->GetTransform().SetLocalScale({2, 2, 2});
    }
    eng::test::ConsoleCapture console;
    eng::test::TestEngine engine;
    eng::SceneObject* parent = nullptr;
};

TEST_F(Load, SetParentPlacesTheObjectByItsStayOption) {
    using Stay = QuibLoad::TransStayOption;
    struct Case {
        const char* what;
        Stay stay;
        eng::Vector3 localPosition;
        eng::Vector3 localScale;
    };
    // The child starts without a parent, so its local values are also its world values. World then
    // gives (1 - 10) / 2 = -4.5, 2 / 2 = 1 and 3 / 2 = 1.5 for the position, and 3 / 2 = 1.5 for
    // the scale.
    const Case cases[] = {
        {"Non: the parent's origin at unit scale", Stay::Non, {0, 0, 0}, {1, 1, 1}},
        {"Local: the same local values", Stay::Local, {1, 2, 3}, {3, 3, 3}},
        {"World: the same place in the world", Stay::World, {-4.5f, 1, 1.5f}, {1.5f, 1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::SceneObject* object = eng::SceneObject::Create("Child");
        object->GetTransform().SetLocalPosition({1, 2, 3});
        object->GetTransform().SetLocalScale({3, 3, 3});
        QuibLoad::SetParent(object, parent, c.stay);
        EXPECT_EQ(object->Parent(), parent);
        const eng::Vector3 p = object->GetTransform().LocalPosition();
        const eng::Vector3 s = object->GetTransform().LocalScale();
        EXPECT_NEAR(p.x, c.localPosition.x, 1e-4);
        EXPECT_NEAR(p.y, c.localPosition.y, 1e-4);
        EXPECT_NEAR(p.z, c.localPosition.z, 1e-4);
        EXPECT_NEAR(s.x, c.localScale.x, 1e-4);
    }
    QuibLoad::SetParent(static_cast<eng::SceneObject*>(nullptr), parent,
                        QuibLoad::TransStayOption::Non);  // nothing
}

TEST_F(Load, TemplatesByPathAndBareObjects) {
    // An empty path gives null and leaves no object behind, as the child count at the end
    // confirms.
    EXPECT_EQ(QuibLoad::Instantiate("", parent, QuibLoad::TransStayOption::Non), nullptr);
    eng::SceneObject* star =
        QuibLoad::Instantiate("Things/Star", parent, QuibLoad::TransStayOption::Non);
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->Name(), "Star");
    // Where Instantiate would give null, this form makes an empty object and places it under the
    // parent.
    eng::SceneObject* bare =
        QuibLoad::InstantiateOrCreate("Things/Missing", parent, QuibLoad::TransStayOption::Non);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->Parent(), parent);
    // A clone without the component gives null and stays.
    EXPECT_EQ(QuibLoad::Instantiate<eng::Behaviour>("Things/Star", parent,
                                                    QuibLoad::TransStayOption::Non),
              nullptr);
    // The star, the bare object, and the clone whose missing component gave null: that caller gets
    // no pointer to it, but it stays under the parent.
    EXPECT_EQ(parent->GetTransform().Children().size(), 3u);
}

TEST_F(Load, AComponentThatCannotBeMadeIsLoggedAndGivesNull) {
    eng::SceneObject* object = eng::SceneObject::Create("Holder");
    EXPECT_EQ(QuibLoad::GetOrAddComponent<QuibStartModule>(object), nullptr);
    EXPECT_TRUE(console.Contains(
        "QuibLoad->GetOrAddComponent: component [QuibStartModule] can NOT be added."));
}

TEST_F(Load, ATypedLoadOfAnAssetOfAnotherKindIsAnErrorNotAMiss) {
    // A path with no asset gives a plain null. The next load finds a text at its path, and only
    // that mismatch of kinds is logged.
    EXPECT_EQ(ResourceManager::Load<eng::ObjectTemplate>("Things/Missing"), nullptr);
    EXPECT_FALSE(console.Contains("is a"));
    EXPECT_EQ(ResourceManager::Load<eng::ObjectTemplate>("Things/Note"), nullptr);
    EXPECT_TRUE(console.Contains("ResourceManager->Load: asset [Things/Note] is a"));
    EXPECT_NE(ResourceManager::Load<eng::ObjectTemplate>("Things/Star"), nullptr);
}

TEST_F(Load, TheInChildrenFormsTakeAComponentBelowOrAddOneToTheObject) {
    using Stay = QuibLoad::TransStayOption;
    // The result of Find is dereferenced at once, so the type has to be in the registry before
    // this test runs.
    const meta::TypeInfo& rotate = *meta::Registry::Global().Find(typeid(UIAutoRotate));
    struct Case {
        const char* what;
        bool byType;
        bool includeInactive;
        const char* owner;  // the object the component is on
    };
    const Case cases[] = {
        {"typed, inactive included: the child's", false, true, "Inner"},
        {"typed, active only: one added to the clone", false, false, "Badge"},
        {"by type, inactive included: the child's", true, true, "Inner"},
        {"by type, active only: one added to the clone", true, false, "Badge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::Component* found =
            c.byType ? QuibLoad::InstantiateOrCreateInChildren(rotate, "Things/Badge", parent,
                                                               Stay::Non, c.includeInactive)
                     : QuibLoad::InstantiateOrCreateInChildren<UIAutoRotate>(
                           "Things/Badge", parent, Stay::Non, c.includeInactive);
        ASSERT_NE(found, nullptr);
        EXPECT_NE(dynamic_cast<UIAutoRotate*>(found), nullptr);
        // With active objects only, the search passes over Inner and the component is added to the
        // clone's root, Badge.
        EXPECT_EQ(found->Owner()->Name(), c.owner);
        // The search upwards begins at the owner itself, so it returns the same component, also
        // when the owner is the inactive Inner.
        EXPECT_EQ(found->Owner()->GetComponentInParent<UIAutoRotate>(), found);
    }
    // No template: a bare object under the parent, with the component of the runtime type.
    eng::Component* made =
        QuibLoad::InstantiateOrCreate(rotate, "Things/Missing", parent, Stay::Non);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner()->Parent(), parent);
    // The component made above is found and returned; no second one is added.
    EXPECT_EQ(QuibLoad::GetOrAddComponentInChildren(rotate, made->Owner(), false), made);
    // A template given: its clone's component, or null when it has none.
    const auto star = ResourceManager::Load<eng::ObjectTemplate>("Things/Star");
    // The star template has no components, so the first form gives null and the second adds one to
    // its own new clone. The local shared pointer keeps the template alive for both raw pointers.
    EXPECT_EQ(QuibLoad::Instantiate<UIAutoRotate>(star.get(), parent, Stay::Non), nullptr);
    EXPECT_NE(QuibLoad::InstantiateOrCreate<UIAutoRotate>(star.get(), parent, Stay::Non), nullptr);
}

TEST_F(Load, AnAssetIsClonedForTheCallerAndAMissingOneIsLogged) {
    const auto shared = ResourceManager::Load<eng::Material>("Things/Glow");
    const auto clone = QuibLoad::InstantiateOrCreateAssets<eng::Material>("Things/Glow");
    ASSERT_NE(clone, nullptr);
    // The caller gets an object of its own, so changing it leaves the loaded asset alone; the
    // value 0.5 is carried over.
    EXPECT_NE(clone, shared);
    EXPECT_EQ(clone->GetFloat("_now"), 0.5f);
    EXPECT_EQ(QuibLoad::InstantiateOrCreateAssets<eng::Material>("Things/Missing"), nullptr);
    EXPECT_TRUE(console.Contains("path is error or can not find \"Material\" target"));
}

// Two empty kinds: Marker is the one taken away, Other has to survive and also serves as the way
// to reach the object.
class Marker : public eng::Behaviour {};
class Other : public eng::Behaviour {};

TEST_F(Load, RemoveComponentTakesTheObjectsOwnOnlyAndLeavesItsChildren) {
    eng::SceneObject* child = eng::SceneObject::Create("Child", parent);
    child->AddComponent<Marker>();
    parent->AddComponent<Marker>();
    Other* other = parent->AddComponent<Other>();
    QuibLoad::RemoveComponent<Marker>(other);  // through a component of the same object
    // Looked at after a full frame, so a removal that is put off to the end of the frame has
    // happened too.
    engine.RunFrames(1);
    EXPECT_EQ(parent->GetComponent<Marker>(), nullptr);
    EXPECT_NE(parent->GetComponent<Other>(), nullptr);
    EXPECT_NE(child->GetComponent<Marker>(), nullptr);
    // Nothing to take, or no object: nothing happens.
    QuibLoad::RemoveComponent<Marker>(parent);
    // The casts pick the overload, one for objects and one for components; both have to accept
    // null.
    QuibLoad::RemoveComponent<Marker>(static_cast<eng::SceneObject*>(nullptr));
    QuibLoad::RemoveComponent<Marker>(static_cast<eng::Component*>(nullptr));
    engine.RunFrames(1);
    // The parent had no Marker left at the second call, and the search did not go on to the
    // child's.
    EXPECT_NE(child->GetComponent<Marker>(), nullptr);
}

}  // namespace
}  // namespace kit
