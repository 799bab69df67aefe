#pragma once
// The sound player over a content folder of test clips ("Sounds/" long, other, short and
// general_button) and a mixer "QxMasterMixer", on a data folder that outlives restarts. A context
// held by the "Panel" object injects the manager and the views made under it, the way the main
// context binds them; Restart shuts the engine down and brings all of it up again on the same
// data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/db/GameDB.h"
#include "data/db/GameDbFixture.h"
#include "engine/World.h"
#include "engine/test/ConsoleCapture.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestContent.h"
#include "engine/test/TestEngine.h"
#include "foundation/test/LogCapture.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/View.h"
#include "presentation/sound/SoundManager.h"

namespace presentation::test {

// Holds the test context; views beneath it register there.
class ContextHolder : public eng::Behaviour, public ioc::IContextView {
public:
    ioc::Context* context = nullptr;
    ioc::Context* GetContext() const override { return context; }
};

class SoundFixture : public ::testing::Test {
protected:
    static constexpr float kLong = 10;     // seconds of "Sounds/long" and "Sounds/other"
    static constexpr float kShort = 0.2f;  // "Sounds/short" and "Sounds/general_button"

    SoundFixture();
    ~SoundFixture() override;

    void Restart();
    SoundManager& Manager() { return *manager; }
    SoundManagerPlayer& Player() { return *manager->Player(); }
    // The views' parent object, holding the context.
    eng::SceneObject* Panel() const { return panel; }
    // Adds a view of type V on a new object under the panel, with its fields set by `setup`
    // before it is created.
    template <class V, class F>
    V* AddView(const char* name, F&& setup) {
        eng::World::Current().BeginLoadBatch();
        eng::SceneObject* object = eng::SceneObject::Create(name, panel);
        V* view = object->AddComponent<V>();
        setup(*view);
        eng::World::Current().EndLoadBatch();
        return view;
    }
    eng::test::TestEngine& Engine() { return *engine; }

    eng::test::ConsoleCapture console;
    foundation::test::LoggerSandbox sandbox;
    foundation::test::LogCapture log;
    eng::test::TestContent content;
    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db;
    eng::test::TempFolder data;
    int readySignals = 0;  // since the last start

private:
    void Start();
    void Stop();

    std::optional<eng::test::TestEngine> engine;
    std::optional<ioc::Context> context;
    eng::SceneObject* panel = nullptr;
    SoundManager* manager = nullptr;
};

}  // namespace presentation::test
