/*
 * Writes the test clips and the mixer once, then brings up an engine and an injection context over
 * them. A restart replaces the engine, the context and the manager, while the content, the data
 * folder and the database stay with the fixture.
 */
#include "presentation/sound/SoundFixture.h"

#include "data/models/SettingsStateModel.h"
#include "data/models/SyncSignals.h"
#include "engine/Logger.h"
#include "engine/World.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"

namespace presentation::test {

SoundFixture::SoundFixture() : db(files.Start()) {
    // The lengths in these files must agree with kLong and kShort.
    content.Write("Resources/Sounds/long.sound.json", R"({"length": 10})");
    content.Write("Resources/Sounds/other.sound.json", R"({"length": 10})");
    content.Write("Resources/Sounds/short.sound.json", R"({"length": 0.2})");
    content.Write("Resources/Sounds/general_button.sound.json", R"({"length": 0.2})");
    content.Write("Resources/Framework/QxMasterMixer.mixer.json",
                  R"({"groups": ["Master", "Master/Music", "Master/Main"]})");
    Start();
}

// Left to member destruction the context would go before the engine, as it is declared after it;
// Stop keeps the opposite order.
SoundFixture::~SoundFixture() { Stop(); }

void SoundFixture::Restart() {
    Stop();
    Start();
}

void SoundFixture::Start() {
    readySignals = 0;
    engine.emplace(content.Path(), data.Path());
    context.emplace();
    ioc::InjectionBinder& in = context->Injection();
    in.Bind<kernel::StartSignal>().ToSingleton();
    in.Bind<kernel::StartSceneSignal>().ToSingleton();
    in.Bind<kernel::GameStateModel>().ToSingleton();
    in.Bind<eng::Logger>().ToValue(std::make_shared<eng::Logger>());
    in.Bind<data::IGameDB>().ToValue(db.get());
    in.Bind<data::SyncStatesSignal>().ToSingleton();
    in.Bind<data::SettingsStateModel>().ToSingleton();
    in.Bind<SoundManagerReadySignal>().ToSingleton();
    in.Bind<SoundManager>().ToSingleton();
    // Added before the manager is first asked for, so a ready signal raised during its creation
    // would be counted too.
    in.GetInstance<SoundManagerReadySignal>()->AddListener([this] { ++readySignals; });
    manager = in.GetInstance<SoundManager>();
    panel = eng::SceneObject::Create("Panel");
    panel->AddComponent<ContextHolder>()->context = &*context;
}

void SoundFixture::Stop() {
    // The views leave their context as the engine destroys them, so the context goes last.
    if (engine) engine->Shutdown();
    engine.reset();
    context.reset();
}

}  // namespace presentation::test
