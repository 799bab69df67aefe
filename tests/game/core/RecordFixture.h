#pragma once
// A player database under the presentation fixture's kernel, with the game context ready for the
// game's state models. Make gives a new model over the same database, as a new run of the game
// would load it.
#include <memory>
#include <string>

#include "data/db/GameDbFixture.h"
#include "presentation/PresentationFixture.h"

namespace game::test {

class RecordFixture : public presentation::test::PresentationFixture {
protected:
    RecordFixture();

    // A model injected from the game context and initialised.
    template <class M>
    std::unique_ptr<M> Make() {
        auto model = std::make_unique<M>();
        Game().Injection().Inject(*model);
        return model;
    }

    // The stored record of the state; empty when there is no row.
    std::string Saved(const std::string& state) const;
    // Replaces the stored record of the state, as an earlier run would have left it.
    void Store(const std::string& state, const std::string& json) const;

    dbtest::DbFixture files;
    std::unique_ptr<data::GameDB> db;
};

}  // namespace game::test
