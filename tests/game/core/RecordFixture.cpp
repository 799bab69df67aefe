/*
 * Starts a player database, brings up the kernel and binds the database and a sync signal across
 * contexts. Saved and Store then read and write single rows of the state table with plain SQL,
 * past the models under test.
 */
#include "game/core/RecordFixture.h"

#include "data/models/SyncSignals.h"

namespace game::test {
namespace {

// Doubles each single quote, so a'b becomes 'a''b' and the text stays one SQL literal.
std::string Quoted(const std::string& text) {
    std::string quoted;
    for (const char c : text) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return "'" + quoted + "'";
}

}  // namespace

RecordFixture::RecordFixture() : PresentationFixture(false) {
    db = files.Start();
    StartKernel();
    ioc::InjectionBinder& shared = Main().Injection();
    // Binds the bare pointer; ownership stays with db.
    shared.Bind<data::IGameDB>().ToValue(db.get()).CrossContext();
    shared.Bind<data::SyncStatesSignal>().ToSingleton().CrossContext();
}

std::string RecordFixture::Saved(const std::string& state) const {
    return dbtest::SqlText(files.Local(),
                           "SELECT state_data FROM state WHERE state_id = " + Quoted(state));
}

void RecordFixture::Store(const std::string& state, const std::string& json) const {
    dbtest::Sql(files.Local(), "INSERT OR REPLACE INTO state (state_id, state_data) VALUES (" +
                                   Quoted(state) + ", " + Quoted(json) + ")");
}

}  // namespace game::test
