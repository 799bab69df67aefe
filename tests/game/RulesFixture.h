#pragma once
// The rules engine installed the way the start module installs it, over a player database and the
// kit's global record, reading its configuration documents from a content folder (the shipped one
// unless a test gives its own). Stop and Start again make a new run over the same saved record.
#include <filesystem>
#include <memory>
#include <string>

#include "data/db/GameDbFixture.h"
#include "engine/Ref.h"
#include "game/core/rules/GLDControl.h"
#include "game/core/rules/GLDModule.h"
#include "presentation/PresentationFixture.h"

namespace game::test {

class RulesFixture : public presentation::test::PresentationFixture {
protected:
    explicit RulesFixture(std::filesystem::path content = GLIMMER_CONTENT_DIR);
    ~RulesFixture() override;

    // A new run: the module installed, the record loaded. Starts a run when none is running.
    GLDControl& Rules();
    // Ends the run: the module is cleaned and its object destroyed.
    void Stop();

    // The stored record's JSON text; empty when there is no row.
    std::string Saved() const;
    // The same of the role record ("GameRoleData").
    std::string SavedRole() const;
    // Replaces the stored record with the JSON text, as an earlier run would have left it.
    void Store(const std::string& json) const;
    // Replaces the stored record with a marker that only a save of the running record overwrites,
    // so that a test can tell whether a call saved.
    void Mark() const;
    bool SavedSinceMark() const;

    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db;

private:
    eng::Ref<GLDModule> module_;
};

}  // namespace game::test
