#pragma once
// What the benchmarks that run game objects share: the types of the libraries up to the kit, a
// copy of the shipped database opened in a temporary folder, and a context holder for the views
// beneath it.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "data/RegisterData.h"
#include "data/db/GameDB.h"
#include "data/models/SyncSignals.h"
#include "engine/Behaviour.h"
#include "engine/Console.h"
#include "engine/Logger.h"
#include "engine/RegisterEngine.h"
#include "engine/SceneObject.h"
#include "engine/test/TempFolder.h"
#include "engine/test/TestEngine.h"
#include "foundation/RegisterFoundation.h"
#include "kernel/RegisterKernel.h"
#include "kernel/app/GameStateModel.h"
#include "kernel/signals/KernelSignals.h"
#include "kit/RegisterKit.h"
#include "meta/Registry.h"
#include "platform/RegisterPlatform.h"
#include "platform/ioc/Context.h"
#include "presentation/RegisterPresentation.h"

namespace bench {

// The types of the libraries up to the kit, then those `more` registers; once per program.
template <class More>
void RegisterOnce(More more) {
    static const bool registered = [&more] {
        meta::Registry& registry = meta::Registry::Global();
        eng::RegisterEngine(registry);
        platform::RegisterPlatform(registry);
        foundation::RegisterFoundation(registry);
        kernel::RegisterKernel(registry);
        data::RegisterData(registry);
        presentation::RegisterPresentation(registry);
        kit::RegisterKit(registry);
        more(registry);
        return true;
    }();
    (void)registered;
}

class ShippedDatabase {
public:
    explicit ShippedDatabase(const char* folderName) : folder_(folderName) {
        namespace fs = std::filesystem;
        const fs::path shipped = folder_ / "StreamingAssets" / "DB" / "game.db";
        fs::create_directories(shipped.parent_path());
        fs::copy_file(fs::path(GLIMMER_CONTENT_DIR) / "StreamingAssets" / "DB" / "game.db",
                      shipped);
        data::GameDbOptions options;
        options.persistentDataPath = folder_ / "data";
        options.streamingAssetsPath = folder_ / "StreamingAssets";
        db = std::make_unique<data::GameDB>(options);
        // Measuring a database that did not open would mean nothing.
        if (!db->InitDB()) std::abort();
    }

    std::unique_ptr<data::GameDB> db;

private:
    eng::test::TempFolder folder_;
};

// What every view and model of the game context is injected with, over the database.
inline void BindViewServices(ioc::InjectionBinder& in, data::IGameDB* db) {
    in.Bind<kernel::StartSignal>().ToSingleton();
    in.Bind<kernel::StartSceneSignal>().ToSingleton();
    in.Bind<kernel::GameStateModel>().ToSingleton();
    in.Bind<eng::Logger>().ToValue(std::make_shared<eng::Logger>());
    in.Bind<data::IGameDB>().ToValue(db);
    in.Bind<data::SyncStatesSignal>().ToSingleton();
}

// Holds a context; views beneath it register there.
class ContextHolder : public eng::Behaviour, public ioc::IContextView {
public:
    ioc::Context* context = nullptr;
    ioc::Context* GetContext() const override { return context; }
};

// The types up to the kit and those `more` registers, an engine over the shipped content, quiet
// on stderr, and a context over a copy of the shipped database with the view services bound;
// views made under Root() register with it.
class ViewWorld {
public:
    ViewWorld(const char* folderName, void (*more)(meta::Registry&)) : database_(folderName) {
        RegisterOnce(more);
        eng::Console::SetStderrEnabled(false);
        engine_ = std::make_unique<eng::test::TestEngine>(GLIMMER_CONTENT_DIR);
        context_.emplace();
        BindViewServices(context_->Injection(), database_.db.get());
        root_ = eng::SceneObject::Create("Game");
        root_->AddComponent<ContextHolder>()->context = &*context_;
    }
    ~ViewWorld() {
        engine_->Shutdown();
        context_.reset();
    }
    ViewWorld(const ViewWorld&) = delete;
    ViewWorld& operator=(const ViewWorld&) = delete;

    ioc::InjectionBinder& Injection() { return context_->Injection(); }
    eng::SceneObject* Root() const { return root_; }
    eng::test::TestEngine& Engine() { return *engine_; }

private:
    ShippedDatabase database_;
    std::unique_ptr<eng::test::TestEngine> engine_;
    std::optional<ioc::Context> context_;
    eng::SceneObject* root_ = nullptr;
};

}  // namespace bench
