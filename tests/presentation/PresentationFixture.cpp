/*
 * Brings up a kernel inside a test, with a module that supplies the main and the game context.
 * StartKernel puts the module below the kernel object before it adds GameApplication, then steps
 * Init by hand to its end. GameApplication has static state, so it is reset before a fixture
 * starts its kernel and again when the fixture ends.
 */
#include "PresentationFixture.h"

#include "engine/Console.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace presentation::test {

void TestContextRoot::StartModule() {
    main_ = std::make_unique<ioc::Context>();
    ioc::InjectionBinder& shared = main_->Injection();
    // StartSignal is bound here without CrossContext and again in the game context below, so each
    // context has a signal of its own.
    shared.Bind<kernel::StartSignal>().ToSingleton();
    shared.Bind<kernel::StartSceneSignal>().ToSingleton().CrossContext();
    shared.Bind<kernel::GameStateModel>().ToSingleton().CrossContext();
    shared.Bind<eng::Logger>().ToValue(std::make_shared<eng::Logger>()).CrossContext();

    eng::SceneObject* object = eng::SceneObject::Create("GameRoot");
    object->DontDestroyOnLoad();
    object->GetTransform().SetParent(&Owner()->GetTransform());
    gameRoot_ = object->AddComponent<TestGameRoot>();
    gameRoot_->context = std::make_unique<ioc::Context>();
    gameRoot_->context->Injection().Bind<kernel::StartSignal>().ToSingleton();
}

PresentationFixture::PresentationFixture(bool withKernel, std::filesystem::path content)
    : engine(std::move(content)) {
    meta::Registry& registry = meta::Registry::Global();
    registry.Type<TestGameRoot>("test::TestGameRoot").Base<eng::Behaviour>();
    registry.Type<TestContextRoot>("test::TestContextRoot")
        .Base<kernel::Module>()
        .Implements<kernel::IContextRoot>();
    kernel::GameApplication::ResetStatics();
    if (withKernel) StartKernel();
}

void PresentationFixture::StartKernel(const std::function<void(eng::SceneObject&)>& addServices) {
    eng::SceneObject* root = eng::SceneObject::Create("kernel");
    root->DontDestroyOnLoad();
    contextRoot = eng::SceneObject::Create("ContextRoot", root)->AddComponent<TestContextRoot>();
    if (addServices) addServices(*root);
    kernel = root->AddComponent<kernel::GameApplication>();
    eng::Routine init = kernel->Init(true);
    // No engine frames run between the steps, so Init has to be able to finish without them.
    while (init.MoveNext()) {
    }
}

PresentationFixture::~PresentationFixture() { kernel::GameApplication::ResetStatics(); }

}  // namespace presentation::test
