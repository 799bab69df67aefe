// Modules under the main controller: names and bindings by id, duplicates, the order of the
// stages, removal, and modules chosen by run-time type.
#include <gtest/gtest.h>

#include "kit/KitFixture.h"
#include "kit/core/QuibModuleContainer.h"
#include "kit/core/QuibRoot.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kit::test {
namespace {

// Has no behaviour of its own; the tests only look for its binding, and under which name it is
// found.
class StageSignal : public ioc::Signal<> {};

// Writes every stage, binds a signal by its id.
class StagedModule : public QuibModuleBase {
protected:
    void InitSignals() override {
        Write("InitSignals");
        Bind<StageSignal>();
    }
    void CleanSignals() override {
        // Matches the Bind() in InitSignals(). Without it the signal would stay bound under the
        // module's name after the module is gone.
        Unbind<StageSignal>();
        Write("CleanSignals");
    }
    void StuffSignals() override { Write("StuffSignals"); }
    void InitDatas() override { Write("InitDatas"); }
    void CleanDatas() override { Write("CleanDatas"); }
    void StuffDatas() override { Write("StuffDatas"); }
    void InitObjects() override { Write("InitObjects"); }
    void CleanObjects() override { Write("CleanObjects"); }
    void StuffObjects() override { Write("StuffObjects"); }
    void InitSubModules() override { Write("InitSubModules"); }
    void CleanSubModules() override { Write("CleanSubModules"); }
    void StuffSubModules() override { Write("StuffSubModules"); }
};

// A registered behaviour that is not a module, used to provoke the refusal of a run-time type.
class PlainBehaviour : public eng::Behaviour {};

class StageCommand : public ioc::Command {
public:
    // Empty because the command is never run here; only its binding is looked up.
    void Execute() override {}
};

// Binds its signal named by its id and the signal's command, which a module binds unnamed.
class CommandModule : public QuibModuleBase {
protected:
    void InitSignals() override {
        Bind<StageSignal>();
        BindCommand<StageSignal, StageCommand>();
    }
    void CleanSignals() override { Unbind<StageSignal>(); }
};

class ModuleContainer : public KitFixture {
protected:
    ModuleContainer() {
        meta::Registry& registry = meta::Registry::Global();
        // The types are registered before Boot(), each module with QuibModuleBase as its base, so
        // that they can be found and checked by run-time type.
        registry.Type<StageSignal>("test::StageSignal");
        registry.Type<StagedModule>("test::StagedModule").Base<QuibModuleBase>();
        registry.Type<PlainBehaviour>("test::PlainBehaviour").Base<eng::Behaviour>();
        registry.Type<StageCommand>("test::StageCommand");
        registry.Type<CommandModule>("test::CommandModule").Base<QuibModuleBase>();
        Boot();
        // Empties the journal, so that a test which calls Take() sees only the stages it caused
        // itself.
        Take();
    }
    ioc::InjectionBinder& Binder() { return QuibRoot::Context()->Injection(); }
};

// The id is turned into text and used in two places: as a suffix of the object's name and as the
// name of the bindings. The number 3 gives Module_StagedModule_3 and the binding name 3. Without
// an id there is no suffix, and the bindings are unnamed.
TEST_F(ModuleContainer, AModulesIdNamesItsObjectAndItsBindings) {
    struct Case {
        const char* what;
        QuibModuleId id;
        const char* objectName;
        const char* bindingName;
    };
    const Case cases[] = {
        {"no id", {}, "Module_StagedModule", ""},
        {"the empty text counts as no id", QuibModuleId(""), "Module_StagedModule", ""},
        {"a number", QuibModuleId(3), "Module_StagedModule_3", "3"},
        {"a text", QuibModuleId("left"), "Module_StagedModule_left", "left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StagedModule* module = Controller().AddModule<StagedModule>(std::string_view(), c.id);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->Owner()->Name(), c.objectName);
        // A module lives on an object of its own directly below the controller's object.
        EXPECT_EQ(module->Owner()->Parent(), Controller().Owner());
        EXPECT_EQ(Binder().GetInstance<StagedModule>(c.bindingName), module);
        EXPECT_NE(Binder().GetBinding<StageSignal>(c.bindingName), nullptr);
        EXPECT_EQ(Controller().GetModule<StagedModule>(c.id), module);
        // Needed between the cases as well: the first two have the same key, so the second module
        // would be refused as a duplicate if the first were still there.
        Controller().RemoveModule<StagedModule>(c.id);
        EXPECT_EQ(Binder().GetBinding<StagedModule>(c.bindingName), nullptr);
        // Gone through the module's own CleanSignals(), while the binding of the module itself is
        // removed by the controller.
        EXPECT_EQ(Binder().GetBinding<StageSignal>(c.bindingName), nullptr);
    }
}

// A duplicate is refused with null and a log line; it neither replaces the first module nor
// returns it. The caller therefore has to check the result before using it.
TEST_F(ModuleContainer, ASecondModuleUnderATakenKeyIsRefusedAndTheFirstStays) {
    StagedModule* first = Controller().AddModule<StagedModule>(std::string_view(), 3);
    // Counted with the first module in place, so the refused one must leave no extra child behind.
    const int objects = static_cast<int>(Controller().Owner()->GetTransform().Children().size());
    EXPECT_EQ(Controller().AddModule<StagedModule>(std::string_view(), 3), nullptr);
    EXPECT_TRUE(console.Contains(
        "QuibMainController->AddModule: can NOT add module [3<StagedModule>], because the one "
        "with same id already exists!"));
    engine.RunFrames(1);  // the refused module's new object is destroyed
    EXPECT_EQ(static_cast<int>(Controller().Owner()->GetTransform().Children().size()), objects);
    EXPECT_EQ(Controller().GetModule<StagedModule>(3), first);
    EXPECT_EQ(Binder().GetInstance<StagedModule>("3"), first);
    // Another registration type may use the same key.
    EXPECT_NE(Controller().AddModule<QuibModuleBase>(std::string_view(), 3), nullptr);
}

// On the way in, each Stuff stage directly follows its Init stage, so a later group can rely on
// what an earlier one has set up. On the way out the groups run in reverse, and sub-modules go
// while the signals they may use still exist.
TEST_F(ModuleContainer, InitRunsSignalsFirstAndCleanRunsSubModulesFirst) {
    Controller().AddModule<StagedModule>(std::string_view());
    EXPECT_EQ(Take(),
              (Journal{"InitSignals", "StuffSignals", "InitDatas", "StuffDatas", "InitObjects",
                       "StuffObjects", "InitSubModules", "StuffSubModules"}));
    Controller().RemoveModule<StagedModule>();
    // Take() also clears the journal, so only the clean-up stages appear here.
    EXPECT_EQ(Take(), (Journal{"CleanSubModules", "CleanObjects", "CleanDatas", "CleanSignals"}));
}

// The module's id names the signal in the injection binder but not in the command binder. The same
// signal is therefore found under 3 in one binder and only without a name in the other.
TEST_F(ModuleContainer, AModuleWithAnIdBindsItsCommandsUnnamed) {
    ASSERT_NE(Controller().AddModule<CommandModule>(std::string_view(), 3), nullptr);
    ioc::CommandBinder& commands = QuibRoot::Context()->Commands();
    EXPECT_NE(commands.GetBinding<StageSignal>(), nullptr);
    EXPECT_EQ(commands.GetBinding<StageSignal>("3"), nullptr);
    EXPECT_NE(Binder().GetBinding<StageSignal>("3"), nullptr);
}

// The table entry and the binding are gone as soon as RemoveModule() returns, while the object
// goes with the next frame.
TEST_F(ModuleContainer, RemovalUndoesTheTableEntryTheBindingAndTheObject) {
    StagedModule* module = Controller().AddModule<StagedModule>(std::string_view(), "left");
    ASSERT_NE(module, nullptr);
    // This reference turns false once the object is destroyed. The raw module pointer gives no
    // such sign and must not be used after the removal.
    eng::Ref<eng::SceneObject> object = module->Owner();
    ASSERT_TRUE(Controller().GetModuleDic<StagedModule>().contains("left"));
    Controller().RemoveModule<StagedModule>("left");
    EXPECT_FALSE(Controller().GetModuleDic<StagedModule>().contains("left"));
    EXPECT_EQ(Binder().GetBinding<StagedModule>("left"), nullptr);
    engine.RunFrames(1);
    EXPECT_FALSE(object);
    // Added again under the same id, as if never added before.
    EXPECT_NE(Controller().AddModule<StagedModule>(std::string_view(), "left"), nullptr);
}

// Asking for a missing module gives null, and removing one does nothing; both write a line with
// the key and the type and carry on.
TEST_F(ModuleContainer, AbsentModulesAreOnlyWarnedAbout) {
    EXPECT_EQ(Controller().GetModule<StagedModule>(7), nullptr);
    EXPECT_TRUE(
        console.Contains("QuibMainController->GetModule: can NOT get module "
                         "[7<StagedModule>], because id don't exist!"));
    Controller().RemoveModule<StagedModule>(7);
    EXPECT_TRUE(
        console.Contains("QuibMainController->RemoveModule: NOT need remove module "
                         "[7<StagedModule>], because id don't exist!"));
}

// Here the template argument says under which type the module is registered, and the run-time type
// says what is created. The two may differ, as long as the created type is a module.
TEST_F(ModuleContainer, ARunTimeModuleTypeMustBeAModule) {
    const meta::Registry& registry = meta::Registry::Global();
    EXPECT_EQ(Controller().AddModule<QuibModuleBase>(registry.Find<PlainBehaviour>(), "", 5),
              nullptr);
    EXPECT_TRUE(
        console.Contains("QuibMainController->AddModule: can NOT add module "
                         "[5<test::PlainBehaviour>], because the type is NOT module!"));
    // The refused attempt did not use up the key, so 5 can be taken now.
    QuibModuleBase* made =
        Controller().AddModule<QuibModuleBase>(registry.Find<StagedModule>(), "", 5);
    ASSERT_NE(made, nullptr);
    // The module is stored as a QuibModuleBase, but the object made is of the run-time type.
    EXPECT_NE(dynamic_cast<StagedModule*>(made), nullptr);
    // None: the registration type itself.
    EXPECT_NE(Controller().AddModule<QuibModuleBase>(nullptr, "", 6), nullptr);
}

// Merely asking for a table creates it, even for a type that never had a module. The same table is
// returned later, so a reference to it can be kept while modules of other types are added.
TEST_F(ModuleContainer, EachTypeHasOneModuleTableFromItsFirstUse) {
    // Local to this test and not registered: a table needs only the C++ type, as its key in
    // TypeModuleDic() is the typeid.
    class NeverAdded : public QuibModuleBase {};
    auto& table = Controller().GetModuleDic<NeverAdded>();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(&Controller().GetModuleDic<NeverAdded>(), &table) << "the same table again";
    StagedModule* module = Controller().AddModule<StagedModule>(std::string_view(), 2);
    ASSERT_NE(module, nullptr);
    // A number used as id is stored as text, so the table is searched for "2".
    EXPECT_EQ(Controller().GetModuleDic<StagedModule>().count("2"), 1u);
    EXPECT_TRUE(table.empty()) << "types share no key space";
    EXPECT_EQ(Controller().TypeModuleDic().count(typeid(NeverAdded)), 1u);
}

}  // namespace
}  // namespace kit::test
