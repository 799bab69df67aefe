/*
 * Writes object templates as JSON into a temporary content folder, starts a test engine over it,
 * and checks what loading and instantiating them yields. Two component types stand in for game
 * code: their Fields methods tie member variables to JSON keys, and Part's creation hook appends
 * to a shared journal from which the tests read order and wiring. The fixture registers the types,
 * empties the journal and writes the common files; a test adds its own files, builds its engine
 * and then loads by path. Beyond plain copies, the tests cover nesting, overrides, placement under
 * a parent, load errors and copies of live objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/EngineJson.h"
#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

using eng::Ref;
using eng::SceneObject;

// Shared by the tests of this file and outlives each of them, so the fixture clears it before a
// test begins.
std::vector<std::string> journal;

// A component with a field of every engine kind; it notes its creation with what it points at.
class Part : public eng::Behaviour {
public:
    int value = 0;
    std::string label;
    Ref<SceneObject> target;
    Ref<Part> peer;
    std::shared_ptr<eng::TextAsset> text;
    eng::Vector3 offset;
    eng::Color tint;
    // The names given here are the keys a template uses under "fields". A key not listed is a load
    // error: the misspelt "lable" further down is reported as "Part.lable: unknown field".
    template <class V>
    void Fields(V& v) {
        v("value", value);
        v("label", label);
        v("target", target);
        v("peer", peer);
        v("text", text);
        v("offset", offset);
        v("tint", tint);
    }
    // An entry reads owner, colon, label, then an arrow and the target's name if there is one: the
    // root of kButton gives "Button:button->Icon". Since the target's name is read inside the
    // hook, an entry also shows that the reference was already resolved at that moment.
    void OnCreated() override {
        journal.push_back(Owner()->Name() + ":" + label + (target ? "->" + target->Name() : ""));
    }
};

// A second registered type beside Part. It serves as the disabled component, and as the type that
// a reference to a Part must not accept.
class Marker : public eng::Behaviour {
public:
    int mark = 0;
    template <class V>
    void Fields(V& v) {
        v("mark", mark);
    }
};

// A template with internal references: the root points at its child, the child back at the root.
constexpr const char* kButton = R"({
  "id": "root",
  "transform": {"position": [1, 2, 3]},
  "components": [{"type": "test::Part",
                  "fields": {"label": "button", "target": {"ref": "icon"}, "peer": {"ref": "icon#test::Part"},
                             "text": {"asset": "Texts/caption"}}}],
  "children": [{"id": "icon", "name": "Icon",
                "components": [{"type": "test::Part", "fields": {"label": "icon", "target": {"ref": "root"}}},
                               {"type": "test::Marker", "fields": {"mark": 1}, "enabled": false}]}]
})";

// Two nested buttons, one changed by overrides (one of which points into the outer file).
constexpr const char* kPanel = R"({
  "name": "Panel",
  "components": [{"type": "test::Part", "fields": {"label": "panel", "target": {"ref": "ok"},
                                                   "peer": {"ref": "cancel#test::Part"}}}],
  "children": [
    {"template": "Pieces/Button", "id": "ok", "name": "Ok",
     "overrides": {"": {"components": {"test::Part": {"label": "ok"}}},
                   "Icon": {"tag": "Icon", "components": {"test::Part": {"value": 5, "target": {"ref": "cancel"}}}}}},
    {"template": "Pieces/Button", "id": "cancel", "name": "Cancel", "transform": {"scale": [2, 2, 2]},
     "children": [{"name": "Extra", "active": false, "components": [{"type": "test::Part", "fields": {"label": "extra"}}]}]}
  ]
})";

// The content folder is a member while each test makes its engine as a local, so the engine is
// gone before the folder is.
class TemplateTest : public ::testing::Test {
protected:
    TemplateTest() {
        // The fixture is built anew for each test, so these registrations run again whenever
        // several tests share a process; registering the same type twice has to stay harmless.
        meta::Registry::Global().Type<Part>("test::Part").Base<eng::Behaviour>();
        meta::Registry::Global().Type<Marker>("test::Marker").Base<eng::Behaviour>();
        journal.clear();
        // Templates name this file as "Texts/caption": asset paths start below Resources and leave
        // out the extension.
        content.Write("Resources/Texts/caption.txt", "OK");
        content.Write("Resources/Pieces/Button.tmpl.json", kButton);
        content.Write("Resources/Pieces/Panel.tmpl.json", kPanel);
    }
    // Takes a path such as "Pieces/Button" for Resources/Pieces/Button.tmpl.json. The result is
    // null when the template does not load, which the test of broken templates relies on.
    static std::shared_ptr<eng::ObjectTemplate> Template(const char* path) {
        return eng::Resources::Load<eng::ObjectTemplate>(path);
    }
    eng::test::TestContent content;
};

TEST_F(TemplateTest, InstancesAreDeepCopiesWhoseReferencesLeadToTheirOwnObjects) {
    eng::test::TestEngine engine(content.Path());
    const auto button = Template("Pieces/Button");
    ASSERT_TRUE(button);
    EXPECT_TRUE(journal.empty());  // checking the template at load runs no hook
    // Two instances of one template, so that anything shared between them by mistake shows up in
    // the checks below.
    SceneObject* a = eng::Instantiate(*button);
    SceneObject* b = eng::Instantiate(*button);
    ASSERT_TRUE(a && b);
    // Fields and references are in place when OnCreated runs; parents wake before children.
    EXPECT_EQ(journal, (std::vector<std::string>{"Button:button->Icon", "Icon:icon->Button",
                                                 "Button:button->Icon", "Icon:icon->Button"}));
    for (SceneObject* root : {a, b}) {
        EXPECT_EQ(root->Name(), "Button");  // the root takes the file's name
        // Find yields a transform, and Owner leads from there to the object that carries it.
        SceneObject* icon = root->GetTransform().Find("Icon")->Owner();
        const auto* part = root->GetComponent<Part>();
        EXPECT_EQ(part->target.Get(), icon);
        // The reference "icon#test::Part" names an object by id and a component on it by type, so
        // it must lead to the component and not to the object.
        EXPECT_EQ(part->peer.Get(), icon->GetComponent<Part>());
        EXPECT_EQ(icon->GetComponent<Part>()->target.Get(), root);
        EXPECT_EQ(part->text->Text(), "OK");
        // With no parent and no stay option given, the root keeps the position written in its
        // file.
        EXPECT_EQ(root->GetTransform().LocalPosition(), (eng::Vector3{1, 2, 3}));
        // A component switched off in the file is still created and still gets its field values.
        EXPECT_FALSE(icon->GetComponent<Marker>()->Enabled());
        EXPECT_EQ(icon->GetComponent<Marker>()->mark, 1);
    }
    // Each root points at its own child; equal pointers would mean that one copy leads into the
    // other or into something they share.
    EXPECT_NE(a->GetComponent<Part>()->target.Get(), b->GetComponent<Part>()->target.Get());
}

TEST_F(TemplateTest, NestedTemplatesTakeOverridesAndAddedObjects) {
    eng::test::TestEngine engine(content.Path());
    const auto panel = Template("Pieces/Panel");
    ASSERT_TRUE(panel);
    SceneObject* root = eng::Instantiate(*panel);
    ASSERT_TRUE(root);
    // Paths are made of object names from the root down, such as "Ok/Icon", not of the ids that
    // references use.
    auto find = [&](const char* path) { return root->GetTransform().Find(path)->Owner(); };
    SceneObject* ok = find("Ok");
    SceneObject* cancel = find("Cancel");
    // The ids "ok" and "cancel" stand on the nested entries of the outer file and lead to the
    // roots of those nested instances.
    EXPECT_EQ(root->GetComponent<Part>()->target.Get(), ok);
    EXPECT_EQ(root->GetComponent<Part>()->peer.Get(), cancel->GetComponent<Part>());
    // The override with the empty key applies to the nested template's root, and the one keyed
    // "Icon" to the child of that name.
    EXPECT_EQ(ok->GetComponent<Part>()->label, "ok");
    EXPECT_EQ(ok->GetComponent<Part>()->target.Get(),
              find("Ok/Icon"));  // the nested file's own ids
    EXPECT_EQ(find("Ok/Icon")->Tag(), "Icon");
    EXPECT_EQ(find("Ok/Icon")->GetComponent<Part>()->value, 5);
    EXPECT_EQ(find("Ok/Icon")->GetComponent<Part>()->target.Get(), cancel);  // the outer file's ids
    EXPECT_EQ(find("Ok/Icon")->GetComponent<Part>()->label, "icon");  // kept where not overridden
    // Only the first button has overrides. The second still has the label from its own file, so a
    // change to one use of a nested template does not leak into another.
    EXPECT_EQ(cancel->GetComponent<Part>()->label, "button");
    EXPECT_EQ(find("Cancel/Icon")->GetComponent<Part>()->target.Get(), cancel);
    // The outer file gives this button only a scale. The position it does not mention stays the
    // [1, 2, 3] of the nested file, so a transform is merged value by value.
    EXPECT_EQ(cancel->GetTransform().LocalScale(), (eng::Vector3{2, 2, 2}));
    EXPECT_EQ(cancel->GetTransform().LocalPosition(), (eng::Vector3{1, 2, 3}));
    // The nested file's Icon and the outer file's Extra: added children join those of the template
    // and do not replace them.
    EXPECT_EQ(cancel->GetTransform().ChildCount(), 2u);
    // Extra carries a Part too, so the panel holds six of them while the journal below has five
    // entries. The two equal entries "Icon:icon->Cancel" have different causes: the first Icon
    // points there by its override, the second because Cancel is the root of its own template.
    EXPECT_FALSE(find("Cancel/Extra")->ActiveSelf());
    // File order, parents first; the inactive object waits for its activation.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"Panel:panel->Ok", "Ok:ok->Icon", "Icon:icon->Cancel",
                                        "Cancel:button->Icon", "Icon:icon->Cancel"}));
}

// In "ok/Icon" the first part is an id of the outer file and the rest is a path of object names
// below it. The nested file's own id for that child is "icon" in lower case, which the outer file
// does not use.
TEST_F(TemplateTest, AFilePointsIntoANestedTemplateByAPathBelowAnId) {
    content.Write("Resources/Pieces/Holder.tmpl.json", R"({
      "name": "Holder",
      "components": [{"type": "test::Part", "fields": {"target": {"ref": "ok/Icon"},
                                                       "peer": {"ref": "ok/Icon#test::Part"}}}],
      "children": [{"template": "Pieces/Button", "id": "ok", "name": "Ok"}]
    })");
    eng::test::TestEngine engine(content.Path());
    const auto holder = Template("Pieces/Holder");
    ASSERT_TRUE(holder);
    SceneObject* root = eng::Instantiate(*holder);
    ASSERT_TRUE(root);
    SceneObject* icon = root->GetTransform().Find("Ok/Icon")->Owner();
    EXPECT_EQ(root->GetComponent<Part>()->target.Get(), icon);
    EXPECT_EQ(root->GetComponent<Part>()->peer.Get(), icon->GetComponent<Part>());
}

TEST_F(TemplateTest, StayOptionsPlaceTheRootUnderItsParent) {
    eng::test::TestEngine engine(content.Path());
    const auto button = Template("Pieces/Button");
    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    struct Case {
        // Null places the instance at the top of the scene.
        SceneObject* parent;
        eng::StayOption stay;
        eng::Vector3 local;
    };
    // None drops the file's position, Local keeps it relative to the parent, World keeps it in the
    // world. Under a parent at (10, 0, 0) with scale 2, the world position (1, 2, 3) becomes (1 -
    // 10) / 2 = -4.5, 2 / 2 = 1 and 3 / 2 = 1.5. Without a parent, local and world are the same,
    // yet None still gives the origin.
    const Case cases[] = {
        {parent, eng::StayOption::None, {0, 0, 0}},
        {parent, eng::StayOption::Local, {1, 2, 3}},
        {parent, eng::StayOption::World, {-4.5f, 1, 1.5f}},
        {nullptr, eng::StayOption::None, {0, 0, 0}},
        {nullptr, eng::StayOption::World, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        SceneObject* made = eng::Instantiate(*button, c.parent, c.stay);
        EXPECT_EQ(made->Parent(), c.parent);
        EXPECT_EQ(made->GetTransform().LocalPosition(), c.local) << static_cast<int>(c.stay);
        // Keeping the world placement covers scale as well: the root's 1 under a parent scaled by
        // 2 needs a local scale of 0.5.
        if (c.parent && c.stay == eng::StayOption::World) {
            EXPECT_EQ(made->GetTransform().Position(), (eng::Vector3{1, 2, 3}));
            EXPECT_EQ(made->GetTransform().LocalScale(), (eng::Vector3{0.5f, 0.5f, 0.5f}));
        }
    }
}

TEST_F(TemplateTest, BrokenTemplatesDoNotLoadAndNameTheFileAndObject) {
    // The name becomes the file name, which the expected messages and the Loop case's reference to
    // itself depend on. The error is a part of the console text, not the whole of it.
    struct Case {
        const char* name;
        std::string text;
        const char* error;
    };
    using eng::test::TestContent;
    // Positions are line and column counted from 1: in Overflow the number 1e999 begins at column
    // 24, and in NotJson column 18 is the closing quote of the unexpected "tag". The depth limit
    // counts objects across files: TallNested puts 200 levels below 100 and passes 256, though
    // neither file does so alone.
    const Case cases[] = {
        {"Overflow", R"({"name": "A", "layer": 1e999})",
         "Resources/Bad/Overflow.tmpl.json:1:24: not valid JSON: number overflow"},
        {"Deep", TestContent::NestedObjects(30000),
         "Resources/Bad/Deep.tmpl.json:1:13501: not valid JSON: nesting deeper than 1000 levels"},
        {"Tall", TestContent::NestedObjects(257), "L/L/L: objects nested deeper than 256 levels"},
        // 100 levels above a template of 200 (Tower, sound by itself)
        {"TallNested", TestContent::NestedObjects(100, R"({"template": "Pieces/Tower"})"),
         ": objects nested deeper than 256 levels"},
        {"UnknownType", R"({"name": "A", "components": [{"type": "test::Nope"}]})",
         "Resources/Bad/UnknownType.tmpl.json: A: unknown component type 'test::Nope'"},
        {"UnknownField",
         R"({"name": "A", "children": [{"name": "B", "components": [{"type": "test::Part", "fields": {"lable": 1}}]}]})",
         "Resources/Bad/UnknownField.tmpl.json: A/B: Part.lable: unknown field"},
        {"BadValue",
         R"({"name": "A", "components": [{"type": "test::Part", "fields": {"offset": [1, "x", 3]}}]})",
         "A: Part.offset: expected a number"},
        {"Unresolved",
         R"({"name": "A", "components": [{"type": "test::Part", "fields": {"target": {"ref": "ghost"}}}]})",
         "A: Part.target: no object with the id 'ghost'"},
        {"WrongTarget",
         R"({"id": "a", "name": "A", "components": [{"type": "test::Marker"}, {"type": "test::Part", "fields": {"peer": {"ref": "b"}}}], "children": [{"id": "b", "name": "B"}]})",
         "A: Part.peer: the reference does not lead to a"},
        {"PathBelowId",
         R"({"id": "a", "name": "A", "components": [{"type": "test::Part", "fields": {"target": {"ref": "a/Ghost"}}}]})",
         "A: Part.target: no object with the id 'a/Ghost'"},
        {"NoComponent",
         R"({"id": "a", "name": "A", "components": [{"type": "test::Part", "fields": {"peer": {"ref": "a#test::Marker"}}}]})",
         "the object 'a' has no component 'test::Marker'"},
        {"NotJson", "{\"name\": \"A\" \"tag\": 1}",
         "Resources/Bad/NotJson.tmpl.json:1:18: not valid JSON"},
        {"UnknownKey", R"({"name": "A", "children": [{"nmae": "B"}]})",
         "A/New Object: unknown key \"nmae\""},
        {"MissingNested", R"({"name": "A", "children": [{"template": "Bad/None"}]})",
         "A: no object template at 'Bad/None'"},
        {"OutsideNested",
         R"({"name": "A", "children": [{"template": "../Resources/Pieces/Button"}]})",
         "template path refused"},
        {"Loop", R"({"name": "A", "children": [{"template": "Bad/Loop"}]})",
         "Resources/Bad/Loop.tmpl.json: refers to itself"},
        {"NoSuchOverride",
         R"({"name": "A", "children": [{"template": "Pieces/Button", "overrides": {"Nope": {}}}]})",
         "the template has no object 'Nope'"},
        {"MissingAsset",
         R"({"name": "A", "components": [{"type": "test::Part", "fields": {"text": {"asset": "Texts/none"}}}]})",
         "A: Part.text: no "},
    };
    // Each file is in place before the engine starts, and so before the first template is loaded.
    for (const Case& c : cases)
        content.Write(std::string("Resources/Bad/") + c.name + ".tmpl.json", c.text);
    content.Write("Resources/Pieces/Tower.tmpl.json", TestContent::NestedObjects(200));
    eng::test::TestEngine engine(content.Path());
    // Shows that Tower loads by itself, so that the failure of TallNested can only come from the
    // sum of the levels.
    EXPECT_NE(Template("Pieces/Tower"), nullptr);
    for (const Case& c : cases) {
        // Made anew for each case, so that a message from an earlier file cannot satisfy the check
        // of a later one.
        eng::test::ConsoleCapture console;
        EXPECT_EQ(Template((std::string("Bad/") + c.name).c_str()), nullptr) << c.name;
        EXPECT_TRUE(console.Contains(c.error))
            << c.name << ": " << (console.Entries().empty() ? "" : console.Entries().front().text);
    }
    // Several of the broken files hold a well-formed Part whose reference or asset fails only
    // later; even there OnCreated must not have run.
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(engine.GetWorld().Objects().empty());  // nothing is left of the checks
}

TEST_F(TemplateTest, ValuesOfTheEngineTypesReadFromObjectsOrArrays) {
    content.Write("Resources/Values.tmpl.json",
                  R"({"components": [{"type": "test::Part", "fields": {
        "offset": {"x": 1, "y": 2, "z": 3}, "tint": [1, 0.5, 0]}}],
        "children": [{"name": "Turned", "transform": {"rotation": [0, 90, 0]}},
                     {"name": "Quat", "transform": {"rotation": {"x": 0, "y": 0, "z": 0, "w": 1}}}]})");
    eng::test::TestEngine engine(content.Path());
    SceneObject* made = eng::Instantiate(*Template("Values"));
    const auto* part = made->GetComponent<Part>();
    EXPECT_EQ(part->offset, (eng::Vector3{1, 2, 3}));
    // Three numbers are enough for a colour; the missing alpha becomes 1.
    EXPECT_EQ(part->tint, (eng::Color{1, 0.5f, 0, 1}));
    // Three numbers for a rotation are Euler angles in degrees, while an object with x, y, z and w
    // is taken as a quaternion.
    EXPECT_EQ(made->GetTransform().Find("Turned")->LocalRotation(),
              eng::Quaternion::Euler({0, 90, 0}));
    EXPECT_EQ(made->GetTransform().Find("Quat")->LocalRotation(), eng::Quaternion::Identity());
}

TEST_F(TemplateTest, CopiesOfLiveObjectsRemapInsideReferencesAndKeepOutsideOnes) {
    eng::test::TestEngine engine(content.Path());
    SceneObject* outside = SceneObject::Create("outside");
    SceneObject* original = eng::Instantiate(*Template("Pieces/Button"));
    // From here on the original differs from its template, so the checks can tell a copy of the
    // live object from a second instance of the file.
    original->GetTransform().SetLocalPosition({5, 0, 0});
    auto* icon = original->GetTransform().Find("Icon")->Owner()->GetComponent<Part>();
    // This target lies outside the copied tree and has no counterpart in the copy, so the
    // reference has to stay as it is.
    icon->target = outside;
    icon->value = 42;
    // This asset comes from no file, so it could not be found again by a path; the copy has to
    // hold the very same object.
    const auto made = std::make_shared<eng::TextAsset>("made at run time");
    icon->text = made;

    SceneObject* parent = SceneObject::Create("parent");
    parent->GetTransform().SetLocalPosition({1, 0, 0});
    // The parent stands at x = 1 and the original at x = 5, so keeping the world position leaves
    // the copy at 5 and not at 6.
    SceneObject* copy = eng::Instantiate(*original, parent, eng::StayOption::World);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetTransform().Position(), (eng::Vector3{5, 0, 0}));
    SceneObject* copiedIcon = copy->GetTransform().Find("Icon")->Owner();
    // References to objects within the copied tree now lead to the copies and no longer to the
    // originals.
    EXPECT_EQ(copy->GetComponent<Part>()->target.Get(), copiedIcon);
    EXPECT_EQ(copy->GetComponent<Part>()->peer.Get(), copiedIcon->GetComponent<Part>());
    EXPECT_EQ(copiedIcon->GetComponent<Part>()->target.Get(), outside);
    EXPECT_EQ(copiedIcon->GetComponent<Part>()->value, 42);
    EXPECT_EQ(copiedIcon->GetComponent<Part>()->text, made);
    EXPECT_EQ(copy->GetComponent<Part>()->text, original->GetComponent<Part>()->text);
    EXPECT_FALSE(copiedIcon->GetComponent<Marker>()->Enabled());

    // A component whose type is not registered cannot be copied: no copy at all.
    struct Unregistered : eng::Behaviour {};
    original->AddComponent<Unregistered>();
    eng::test::ConsoleCapture console;
    // Counted after the earlier objects were made, so an equal count at the end shows that the
    // refused copy left no half-built object behind.
    const size_t before = engine.GetWorld().Objects().size();
    EXPECT_EQ(eng::Instantiate(*original), nullptr);
    EXPECT_TRUE(console.Contains("is not registered, so it cannot be copied"));
    EXPECT_EQ(engine.GetWorld().Objects().size(), before);
}

}  // namespace
