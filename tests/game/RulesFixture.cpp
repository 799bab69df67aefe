/*
 * Runs the rules engine over a player database for a test. The constructor starts the database and
 * the kernel and makes the bindings, Rules starts a run on first use, and Stop ends it while the
 * database stays. The other methods reach the stored rows by SQL, so they show what was saved and
 * not what the running record holds.
 */
#include "game/RulesFixture.h"

#include "data/models/SyncSignals.h"
#include "engine/SceneObject.h"
#include "kit/records/QuibGlobalRecordModel.h"

namespace game::test {

RulesFixture::RulesFixture(std::filesystem::path content)
    : PresentationFixture(false, std::move(content)) {
    db = files.Start();
    StartKernel();
    ioc::InjectionBinder& shared = Main().Injection();
    shared.Bind<data::IGameDB>().ToValue(db.get()).CrossContext();
    shared.Bind<data::SyncStatesSignal>().ToSingleton().CrossContext();
    Game().Injection().Bind<kit::QuibGlobalRecordModel>().ToSingleton();
}

RulesFixture::~RulesFixture() { Stop(); }

// The reference holds only until Stop destroys the object; the next call builds a new one.
GLDControl& RulesFixture::Rules() {
    if (!module_) {
        module_ = eng::SceneObject::Create("GameStartModule")->AddComponent<GLDModule>();
        module_->Init({});
    }
    return *module_->Owner()->GetComponent<GLDControl>();
}

void RulesFixture::Stop() {
    // With no run on, this does nothing, so the destructor can call it after a test already has.
    if (!module_) return;
    module_->Clean();
    eng::SceneObject::Destroy(module_->Owner());
    module_.Reset();
    engine.RunFrames(1);
}

std::string RulesFixture::Saved() const {
    return dbtest::SqlText(files.Local(),
                           "SELECT state_data FROM state WHERE state_id = 'gameGLDState'");
}

std::string RulesFixture::SavedRole() const {
    return dbtest::SqlText(files.Local(),
                           "SELECT state_data FROM state WHERE state_id = 'GameRoleData'");
}

void RulesFixture::Store(const std::string& json) const {
    std::string quoted;
    // Doubles each single quote, so that it's becomes it''s and the text stays one SQL literal.
    for (const char c : json) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    dbtest::Sql(files.Local(),
                "INSERT OR REPLACE INTO state (state_id, state_data) VALUES "
                "('gameGLDState', '" +
                    quoted + "')");
}

namespace {
constexpr const char* kMarker = R"({"marker": true})";
}

void RulesFixture::Mark() const { Store(kMarker); }

// A missing row also differs from the marker and counts as saved, so Mark has to come first.
bool RulesFixture::SavedSinceMark() const { return Saved() != kMarker; }

}  // namespace game::test
