#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/test/TestContent.h"
#include "engine/ui/Toggle.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"
#include "presentation/PresentationFixture.h"
#include "presentation/lists/GoToggleViewList.h"
#include "presentation/lists/ToggleViewList.h"

namespace presentation::test {
namespace {

// Any item; only Item takes data and answers to an id.
class ItemBase : public eng::Behaviour {};
class PlainItem : public ItemBase {};
class Item : public ItemBase,
             public IGenericListData<std::string>,
             public IIdentifiable<std::string> {
public:
    std::string data;
    void SetData(const std::string& value) override { data = value; }
    bool Identify(const std::string& id) const override { return id == data; }
};

using List = GenericViewList<ItemBase, std::string>;
using Toggles = ToggleViewList<ItemBase, std::string>;
using GoToggles = GoToggleViewList<ItemBase, std::string>;

eng::test::TestContent& Content() {
    static const std::unique_ptr<eng::test::TestContent> content = [] {
        auto made = std::make_unique<eng::test::TestContent>();
        made->Write("Resources/Items/First.tmpl.json",
                    R"({"name": "First", "components": [{"type": "test::PlainItem"}]})");
        made->Write(
            "Resources/Items/Item.tmpl.json",
            R"({"name": "Item", "components": [{"type": "test::Item"}, {"type": "eng::Toggle"},
                                                     {"type": "presentation::GoToggle"}]})");
        made->Write("Resources/Items/Bare.tmpl.json", R"({"name": "Bare"})");
        return made;
    }();
    return *content;
}

class ViewListTest : public PresentationFixture {
protected:
    ViewListTest() : PresentationFixture(true, Content().Path()) {
        meta::Registry& registry = meta::Registry::Global();
        registry.Type<ItemBase>("test::ItemBase").Base<eng::Behaviour>();
        registry.Type<PlainItem>("test::PlainItem").Base<ItemBase>();
        registry.Type<Item>("test::Item").Base<ItemBase>();
    }

    // A list made as content makes it: its fields set before it is created.
    template <class L>
    L* Make(const std::function<void(eng::SceneObject&, L&)>& configure = {}) {
        eng::SceneObject* object = eng::SceneObject::Create("List");
        object->SetActive(false);
        auto* list = object->AddComponent<L>();
        list->templateData.itemPrefabPath = "Items/Item";
        if (configure) configure(*object, *list);
        object->SetActive(true);
        return list;
    }
    template <class L>
    static std::vector<std::string> Names(const L& list) {
        std::vector<std::string> names;
        for (const auto& object : list.gameObjectList) names.push_back(object->Name());
        return names;
    }
    static std::string DataOf(ItemBase* view) {
        auto* item = dynamic_cast<Item*>(view);
        return item ? item->data : "-";
    }
};

using ObjectNames = std::vector<std::string>;

TEST_F(ViewListTest, TheFirstItemTemplateServesOnlyTheFirstItemAlsoAfterAReset) {
    List* list = Make<List>(
        [](eng::SceneObject&, List& l) { l.firstTemplateData.itemPrefabPath = "Items/First"; });
    list->AddItems({"a", "b"});
    list->AddItem();
    EXPECT_EQ(Names(*list), (ObjectNames{"First", "Item", "Item"}));
    list->Reset();
    EXPECT_EQ(list->Count(), 0);
    list->AddItem("c");
    list->AddItem("d");
    EXPECT_EQ(Names(*list), (ObjectNames{"First", "Item"}));
    EXPECT_EQ(DataOf(list->ItemList()[1]), "d");
}

TEST_F(ViewListTest, SetItemsRemovesEachOldItemAndAddsEachNewOneOnce) {
    List* list = Make<List>();
    list->AddItems({"a", "b"});
    std::vector<std::string> events;
    // An item is announced as soon as it is made, before its data reaches it.
    list->ItemAddedAction.Subscribe([&](ItemBase*) { events.push_back("+"); });
    list->ItemRemovedAction.Subscribe([&](ItemBase* v) { events.push_back("-" + DataOf(v)); });
    list->SetItems({"c", "d", "e"});
    EXPECT_EQ(events, (std::vector<std::string>{"-b", "-a", "+", "+", "+"}));
    EXPECT_EQ(list->Count(), 3);
    // A list that goes removes its items too, while `events` is still there to hear it.
    eng::SceneObject::Destroy(list->Owner());
    engine.RunFrames(1);
    EXPECT_EQ(events.size(), 8u);
}

TEST_F(ViewListTest, ItemsAreFoundByIdAndMissesChangeNothing) {
    List* list = Make<List>([](eng::SceneObject&, List& l) {
        l.firstTemplateData.itemPrefabPath = "Items/First";  // a view that has no id
    });
    list->AddItems({"a", "b", "c"});
    EXPECT_EQ(list->GetItemIndexById("b"), 1);
    EXPECT_EQ(list->GetItemIndexById("a"), -1);  // the first item is no IIdentifiable
    EXPECT_EQ(list->GetItemIndexById("zz"), -1);
    EXPECT_EQ(list->GetItemById("zz"), nullptr);
    list->RemoveItemById("zz");
    list->RemoveItemAt(-1);
    list->RemoveItemAt(3);
    EXPECT_EQ(list->Count(), 3);
    list->RemoveItemById("b");
    EXPECT_EQ(list->GetItemIndexById("c"), 1);
    EXPECT_EQ(list->Count(), 2);
}

TEST_F(ViewListTest, AMissingTemplateOrAnItemWithoutItsViewAddsNothing) {
    struct Case {
        const char* what;
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"no template at the path", "Items/Missing",
         "LoadPrefab cannot find the item template at Items/Missing"},
        {"an item without the view", "Items/Bare", "AddItem Bare missing component ItemBase"},
    };
    for (const Case& c : cases) {
        List* list =
            Make<List>([&](eng::SceneObject&, List& l) { l.templateData.itemPrefabPath = c.path; });
        EXPECT_EQ(list->AddItem(), nullptr) << c.what;
        EXPECT_EQ(list->Count(), 0) << c.what;
        EXPECT_TRUE(console.Contains(c.error)) << c.what;
    }
}

TEST_F(ViewListTest, ItemsListedByTheContentAreTakenOnCreation) {
    eng::SceneObject* existing = eng::SceneObject::Create("Existing");
    existing->AddComponent<Item>()->data = "x";
    List* list =
        Make<List>([&](eng::SceneObject&, List& l) { l.gameObjectList.emplace_back(existing); });
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->GetItemIndexById("x"), 0);
}

TEST_F(ViewListTest, AToggleListSelectsWithOrWithoutEvents) {
    Toggles* list = Make<Toggles>([](eng::SceneObject& object, Toggles&) {
        object.AddComponent<eng::ToggleGroup>()->allowSwitchOff = true;
    });
    list->AddItems({"a", "b", "c"});
    std::vector<std::string> events;
    list->ToggleSelectedEvent.Subscribe([&](ItemBase* v) { events.push_back("+" + DataOf(v)); });
    list->ToggleUnSelectedEvent.Subscribe([&](ItemBase* v) { events.push_back("-" + DataOf(v)); });

    list->SelectItemByIndex(1, true);
    EXPECT_EQ(events, std::vector<std::string>{"+b"});
    list->SelectItemByIndex(1, true);  // already on: nothing
    EXPECT_EQ(events.size(), 1u);
    events.clear();
    // Without events the group's switching b off is not heard either: c stays selected.
    list->SelectItemByIndex(2, false);
    EXPECT_EQ(DataOf(list->SelectedItem()), "c");
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(list->gameObjectList[2]->GetComponent<eng::Toggle>()->IsOn());
    EXPECT_FALSE(list->gameObjectList[1]->GetComponent<eng::Toggle>()->IsOn());
}

TEST_F(ViewListTest, SelectionsOutsideTheListAndStrangeTogglesAreIgnoredWithAWarning) {
    Toggles* list = Make<Toggles>(
        [](eng::SceneObject& object, Toggles&) { object.AddComponent<eng::ToggleGroup>(); });
    list->AddItems({"a", "b"});
    list->SelectItemByIndex(0, true);
    for (const int index : {-1, 2}) {
        console.Clear();
        list->SelectItemByIndex(index, true);
        EXPECT_EQ(list->SelectedIndex(), 0) << index;
        EXPECT_TRUE(console.Contains("is outside the list")) << index;
    }
    // A toggle of the group that is no item of the list is the one on when an item's change is
    // heard (the item's object is inactive, so it left the group).
    auto* stranger = eng::SceneObject::Create("Stranger")->AddComponent<eng::Toggle>();
    stranger->SetGroup(list->Owner()->GetComponent<eng::ToggleGroup>());
    int selected = 0;
    list->ToggleSelectedEvent.Subscribe([&](ItemBase*) { ++selected; });
    eng::SceneObject* second = list->gameObjectList[1].Get();
    second->SetActive(false);
    second->GetComponent<eng::Toggle>()->SetIsOn(true);
    EXPECT_EQ(selected, 0);
    EXPECT_EQ(list->SelectedIndex(), 0);
    EXPECT_TRUE(console.Contains("a toggle of the group is not in the list: Stranger"));
}

TEST_F(ViewListTest, AGoToggleListSelectsOnAClickAndRaisesTheEventAgainForTheSelectedItem) {
    GoToggles* list = Make<GoToggles>();
    list->AddItems({"a", "b"});
    std::vector<std::string> events;
    list->ToggleSelectedEvent.Subscribe([&](ItemBase* v) { events.push_back(DataOf(v)); });
    GoToggle* first = list->gameObjectList[0]->GetComponent<GoToggle>();
    GoToggle* second = list->gameObjectList[1]->GetComponent<GoToggle>();
    second->OnClick();
    second->OnClick();
    EXPECT_EQ(events, (std::vector<std::string>{"b", "b"}));
    EXPECT_TRUE(second->IsOn());
    list->SelectItemByIndex(0, false);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(first->IsOn());
    EXPECT_FALSE(second->IsOn());
    list->SelectItemByIndex(5, true);
    EXPECT_EQ(list->SelectedIndex(), 0);
    list->ResetSelected();
    EXPECT_FALSE(first->IsOn());
    EXPECT_EQ(list->SelectedItem(), nullptr);
}

}  // namespace
}  // namespace presentation::test
