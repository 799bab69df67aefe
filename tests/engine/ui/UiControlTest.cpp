/*
 * Exercises buttons, toggles, toggle groups, scroll views, grids, text fields and canvas groups,
 * mostly by simulated taps and drags. The binding tests build their scenes from JSON templates,
 * set up their own engine and event system, and show that references and method names in content
 * become working calls. The other tests build their elements in code on a shared fixture. Handlers
 * report into one global list of strings, which has to be emptied before a test relies on it.
 */
#include <string>
#include <vector>

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Resources.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TestContent.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFixture.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace {

// Shared by the handlers and tests here. It outlives each test, so the fixture's constructor
// clears it, and a plain TEST that reads it must do so itself.
std::vector<std::string> calls;

// Target of the bindings written in the templates. Its methods cover no argument, a bool from the
// control, a string from the content, and a handler that throws.
class Receiver : public eng::Behaviour {
public:
    void Pressed() { calls.push_back("Pressed"); }
    void Switched(bool on) { calls.push_back(on ? "on" : "off"); }
    void Broken() { throw std::runtime_error("broken handler"); }
    void Named(const std::string& name) { calls.push_back("Named " + name); }
};

// Makes Receiver known by name, for both the "type" and the "method" strings in the content. It
// has to run before the panel is instantiated; a method left out here would be reported like
// "Missing" below.
void RegisterReceiver() {
    meta::Registry::Global()
        .Type<Receiver>("test::Receiver")
        .Base<eng::Behaviour>()
        .Method("Pressed", &Receiver::Pressed)
        .Method("Switched", &Receiver::Switched)
        .Method("Broken", &Receiver::Broken)
        .Method("Named", &Receiver::Named);
}

class UiControlTest : public ui_test::UiFixture {
protected:
    UiControlTest() { calls.clear(); }
};

TEST(UiBindingTest, ContentBindsClicksToMethodsByName) {
    calls.clear();
    RegisterReceiver();
    eng::test::TestContent content;
    // A reference such as "r#test::Receiver" joins the id of an object in the template to the type
    // of the component wanted on it. The three controls sit at heights 0, 200 and -200 so that a
    // tap on one does not land on another.
    content.Write("Resources/Panel.tmpl.json", R"({"name": "Panel", "components": [
        {"type": "UiRect"}, {"type": "Canvas", "fields": {"referenceHeight": 768}}], "children": [
        {"name": "Receiver", "id": "r", "components": [{"type": "test::Receiver"}]},
        {"name": "Ok", "components": [{"type": "UiRect"}, {"type": "Image"}, {"type": "Button",
          "fields": {"onClick": {"calls": [{"target": {"ref": "r#test::Receiver"}, "method": "Broken"},
                                           {"target": {"ref": "r#test::Receiver"}, "method": "Pressed"},
                                           {"target": {"ref": "r#test::Receiver"}, "method": "Missing"}]}}}]},
        {"name": "Sound", "components": [{"type": "UiRect", "fields": {"anchoredPosition": [0, 200, 0]}},
          {"type": "Image"}, {"type": "Toggle", "fields": {"isOn": false, "onValueChanged": {"calls": [
           {"target": {"ref": "r#test::Receiver"}, "method": "Switched"}]}}}]},
        {"name": "Hour", "components": [{"type": "UiRect", "fields": {"anchoredPosition": [0, -200, 0]}},
          {"type": "Image"}, {"type": "Button", "fields": {"onClick": {"calls": [
           {"target": {"ref": "r#test::Receiver"}, "method": "Named", "argument": "Hour"}]}}}]}]})");
    eng::test::TestEngine driver(content.Path());
    // The height equals the canvas's referenceHeight of 768. The size is set through a static
    // call, so the test puts back 1280 x 720 at its end.
    eng::Screen::SetSize(1024, 768);
    eng::SceneObject::Create("EventSystem")->AddComponent<eng::UiEventSystem>();
    auto panel = eng::Resources::Load<eng::ObjectTemplate>("Panel");
    ASSERT_TRUE(panel);
    ASSERT_TRUE(eng::Instantiate(*panel));
    eng::test::ConsoleCapture console;
    // One click runs three bound calls: the first throws, the second is recorded, the third names
    // an unknown method. "Pressed" in the list shows that the exception did not stop the calls
    // after it.
    EXPECT_TRUE(driver.TapObject("Panel/Ok"));
    // The toggle starts off, so the first tap passes true and records "on", and the second passes
    // false and records "off".
    EXPECT_TRUE(driver.TapObject("Panel/Sound"));
    EXPECT_TRUE(driver.TapObject("Panel/Sound"));
    EXPECT_TRUE(driver.TapObject("Panel/Hour"));
    EXPECT_EQ(calls, (std::vector<std::string>{"Pressed", "on", "off", "Named Hour"}))
        << "a bound call's own argument reaches its method";
    EXPECT_TRUE(console.Contains("broken handler"));
    EXPECT_TRUE(console.Contains("no method \"Missing\""));
    eng::Screen::SetSize(1280, 720);
}

// A list scrolling sideways whose content lays out two cells, and a text field, all from
// content.
TEST(UiBindingTest, ContentBuildsScrollViewsGridsAndTextFields) {
    eng::test::TestContent content;
    // "c#UiRect" points to an object nested inside the view that refers to it, and "t#Text" to a
    // child of the field, so references must resolve to objects that stand later in the template.
    content.Write("Resources/List.tmpl.json", R"({"name": "List", "components": [
        {"type": "UiRect"}, {"type": "Canvas"}], "children": [
        {"name": "View", "components": [{"type": "UiRect", "fields": {"sizeDelta": [400, 200]}},
          {"type": "Image"}, {"type": "ScrollView", "fields": {"content": {"ref": "c#UiRect"},
           "vertical": false}}], "children": [
          {"name": "Content", "id": "c", "components": [
            {"type": "UiRect", "fields": {"sizeDelta": [800, 200]}},
            {"type": "GridLayout", "fields": {"padding": {"left": 4, "top": 6},
             "cellSize": [90, 90], "spacing": [10, 0], "constraint": 1, "constraintCount": 3}}],
           "children": [
            {"name": "A", "components": [{"type": "UiRect"}, {"type": "TextureImage"}]},
            {"name": "B", "components": [{"type": "UiRect"}, {"type": "TextureImage"}]}]}]},
        {"name": "Field", "components": [
          {"type": "UiRect", "fields": {"anchoredPosition": [0, 300, 0]}}, {"type": "Image"},
          {"type": "TextInput", "fields": {"text": "name", "textComponent": {"ref": "t#Text"}}}],
         "children": [{"name": "Label", "id": "t", "components": [{"type": "UiRect"},
                                                                   {"type": "Text"}]}]}]})");
    eng::test::TestEngine driver(content.Path());
    eng::Screen::SetSize(1024, 768);
    eng::SceneObject::Create("EventSystem")->AddComponent<eng::UiEventSystem>();
    auto list = eng::Resources::Load<eng::ObjectTemplate>("List");
    ASSERT_TRUE(list);
    ASSERT_TRUE(eng::Instantiate(*list));
    eng::World& world = driver.GetWorld();
    auto* grid = world.FindByName("List/View/Content")->GetComponent<eng::GridLayout>();
    EXPECT_EQ(grid->Constraint(), eng::GridConstraint::FixedColumnCount);
    // The content gives only left and top; the sides it leaves out are 0. The initialiser's third
    // value is the top.
    EXPECT_EQ(grid->Padding(), (eng::UiPadding{4, 0, 6, 0}));
    auto* b = world.FindByName("List/View/Content/B")->GetComponent<eng::UiRect>();
    // Lays the canvas out by hand, as no frame has been run yet to place the cells. In x, 4 is the
    // padding, 100 one cell of 90 plus its spacing of 10, and 45 half a cell to reach B's centre,
    // giving -251. In y, 100 - 6 - 45 gives 49.
    world.FindByName("List")->GetComponent<eng::Canvas>()->Layout();
    // Content's top left is at (-400, 100); B is the second cell.
    EXPECT_EQ(b->GetTransform().LocalPosition(),
              (eng::Vector3{-400 + 4 + 100 + 45, 100 - 6 - 45, 0}));
    auto* scroll = world.FindByName("List/View")->GetComponent<eng::ScrollView>();
    std::vector<eng::Vector2> scrolled;
    scroll->onValueChanged.AddListener([&scrolled](eng::Vector2 at) { scrolled.push_back(at); });
    // AddListener returns a number that identifies the listener for RemoveListener. This one fails
    // the test if it is called, so the drag below also proves the removal.
    const int removed = scroll->onValueChanged.AddListener(
        [](eng::Vector2) { ADD_FAILURE() << "a removed listener was called"; });
    scroll->onValueChanged.RemoveListener(removed);
    // The content is 800 wide in a view of 400, so it can move 200 to either side and -150 fits.
    // The 40 upwards is dropped because the template turns vertical scrolling off.
    EXPECT_TRUE(driver.Drag("List/View/Content/B", {-150, 40}));
    EXPECT_EQ(scroll->content->AnchoredPosition(), (eng::Vector2{-150, 0}));
    // Each move of the content is told, with where it now stands.
    ASSERT_FALSE(scrolled.empty());
    EXPECT_EQ(scrolled.back(), (eng::Vector2{-150, 0}));
    auto* field = world.FindByName("List/Field")->GetComponent<eng::TextInput>();
    EXPECT_EQ(field->textComponent->text, "name");
    // The tap gives the field the focus; the typed letter is then added after the existing "name".
    EXPECT_TRUE(driver.TapObject("List/Field"));
    driver.Type("s");
    EXPECT_EQ(field->GetText(), "names");
    eng::Screen::SetSize(1280, 720);
}

TEST_F(UiControlTest, ToggleGroupKeepsOneOn) {
    struct Case {
        const char* what;
        bool allowSwitchOff;
        std::vector<const char*> taps;
        const char* expected;  // which of A, B, C end on
    };
    // A toggle starts on, so as A, B and C join in turn each takes over from the one before, and C
    // is on before the first tap. Tapping B twice therefore turns it on and then tries to turn it
    // off, which only allowSwitchOff lets through.
    const Case cases[] = {
        {"the last to join while on is the one on", false, {}, "C"},
        {"a tap moves the choice", false, {"B"}, "B"},
        {"the one on stays on when tapped", false, {"B", "B"}, "B"},
        {"allowed, the last one can go off", true, {"B", "B"}, ""},
    };
    for (const Case& c : cases) {
        // The case's description doubles as the canvas's name, which makes the tap path below
        // unique to this case.
        eng::Canvas* canvas = ui_test::MakeCanvas(c.what);
        auto* group = canvas->Owner()->AddComponent<eng::ToggleGroup>();
        group->allowSwitchOff = c.allowSwitchOff;
        std::vector<eng::Toggle*> toggles;
        for (const char* name : {"A", "B", "C"}) {
            // Places the toggles at x 0, 150 and 300, so each can be tapped on its own.
            eng::UiRect* rect = ui_test::MakeElement(name, canvas->Owner(),
                                                     {static_cast<float>(toggles.size()) * 150, 0});
            toggles.push_back(rect->Owner()->AddComponent<eng::Toggle>());
            toggles.back()->SetGroup(group);
        }
        for (const char* tap : c.taps) {
            EXPECT_TRUE(engine.TapObject(std::string(c.what) + "/" + tap)) << c.what;
        }
        // Collects the names of all toggles that are on, so two on at once would show up as, say,
        // "BC" and fail.
        std::string on;
        for (eng::Toggle* t : toggles) {
            if (t->IsOn()) on += t->Name();
        }
        EXPECT_EQ(on, c.expected) << c.what;
        // The next case puts its toggles at the same places; hiding this canvas keeps the old ones
        // from being in the way of its taps.
        canvas->Owner()->SetActive(false);
    }
}

TEST_F(UiControlTest, ImageFillAndTextWidth) {
    struct Case {
        float fill;
        float expected;
    };
    eng::Image image;
    // Amounts below 0 become 0 and those above 1 become 1. NaN compares false with everything, so
    // it needs a settled result too, and that is 1.
    for (const Case c : {Case{0.25f, 0.25f}, Case{-1, 0}, Case{2, 1}, Case{NAN, 1}}) {
        image.SetFillAmount(c.fill);
        EXPECT_EQ(image.FillAmount(), c.expected) << c.fill;
    }
    eng::Text text;
    text.fontSize = 20;
    text.text = "Glück";
    const float width = text.PreferredWidth();
    EXPECT_GT(width, 0);
    text.fontSize = 40;
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 2 * width) << "the width scales with the size";
    text.text = "Glück Glück";
    // At size 40 one word is 2 * width, so two words alone make 4 * width; the space between them
    // must add the rest.
    EXPECT_GT(text.PreferredWidth(), 4 * width) << "and follows the text";
}

TEST_F(UiControlTest, AGroupThatIsNotInteractableStopsClicks) {
    eng::Canvas* canvas = ui_test::MakeCanvas("Canvas");
    auto* button =
        ui_test::MakeElement("Ok", canvas->Owner())->Owner()->AddComponent<eng::Button>();
    button->onClick.AddListener([] { calls.push_back("click"); });
    auto* group = canvas->Owner()->AddComponent<eng::CanvasGroup>();
    group->interactable = false;
    // TapObject still returns true: it tells whether the tap reached the object, not whether the
    // button reacted. Only the second tap, after the group is interactable again, leaves a click
    // in the list.
    EXPECT_TRUE(engine.TapObject("Canvas/Ok"));
    group->interactable = true;
    EXPECT_TRUE(engine.TapObject("Canvas/Ok"));
    EXPECT_EQ(calls, (std::vector<std::string>{"click"}));
}

}  // namespace
