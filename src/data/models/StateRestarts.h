#pragma once
// State records that start again together. A model whose stored row is set aside names the
// records that go with its own; each of those is set aside and starts again too, so that none is
// left describing what the other no longer holds. A partner whose model is live starts again in
// place; the row of one not made yet is set aside and emptied, so that it loads as a first start.
// Main thread only.
#include <string>
#include <vector>

#include "data/db/IGameDB.h"

namespace data {

class StateRestarts {
public:
    // A live state model, as the registry sees it.
    class Member {
    public:
        // Sets the stored row aside and starts from the first-start values, saved; `cause` is
        // the state whose row was set aside.
        virtual void StartAgainWith(const std::string& cause) = 0;

    protected:
        ~Member() = default;
    };

    static void Join(const IGameDB& db, const std::string& stateName, Member* member);
    static void Leave(const Member* member);
    // The partners of `cause` start again (see above). The restarts they cause go no further.
    static void StartAgainTogether(IGameDB& db, const std::string& cause,
                                   const std::vector<std::string>& partners);
    enum class Aside { NothingToKeep, Copied, Failed };
    // Copies the stored row of the state aside for `reason`; nothing to keep is no row or a row
    // that loads as a first start.
    static Aside SetStoredRowAside(IGameDB& db, const std::string& stateName,
                                   const std::string& reason);
    // The text of a row that loads as a first start.
    static bool IsFirstStartText(const std::string& text) { return text.empty() || text == "{}"; }
};

}  // namespace data
