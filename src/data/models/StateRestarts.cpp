/*
 * Keeps a process-wide list of live state models by database and state name, so that a record set
 * aside can restart its partners by name. A partner with a live model restarts through that model,
 * which writes its own row; one without has its stored row emptied here. Entries hold bare
 * pointers, so a model must Leave before it is gone.
 */
#include "data/models/StateRestarts.h"

#include <algorithm>
#include <utility>

#include "engine/Console.h"

namespace data {

namespace {

struct Entry {
    const IGameDB* db;
    std::string stateName;
    StateRestarts::Member* member;
};

std::vector<Entry>& Members() {
    static std::vector<Entry> members;
    return members;
}

// Set while partners start again, so that their own partners do not start again in turn.
bool& Restarting() {
    static bool restarting = false;
    return restarting;
}

}  // namespace

void StateRestarts::Join(const IGameDB& db, const std::string& stateName, Member* member) {
    Members().push_back({&db, stateName, member});
}

void StateRestarts::Leave(const Member* member) {
    std::erase_if(Members(), [&](const Entry& entry) { return entry.member == member; });
}

StateRestarts::Aside StateRestarts::SetStoredRowAside(IGameDB& db, const std::string& stateName,
                                                      const std::string& reason) {
    StateRead read = StateRead::Found;
    const std::optional<std::string> text = db.LoadStateData(stateName, &read);
    // No row, or one with first-start text, has nothing worth copying. A row that was found but
    // has null data passes both checks and is still set aside.
    if (read == StateRead::NoRow || (text && IsFirstStartText(*text))) return Aside::NothingToKeep;
    if (read == StateRead::DatabaseFailed) return Aside::Failed;
    return db.SetStateAside(stateName, text, reason) ? Aside::Copied : Aside::Failed;
}

void StateRestarts::StartAgainTogether(IGameDB& db, const std::string& cause,
                                       const std::vector<std::string>& partners) {
    if (Restarting()) return;
    Restarting() = true;
    for (const std::string& partner : partners) {
        // Gathered first, as StartAgainWith runs model hooks that may join or leave models and so
        // change the list during the loop.
        std::vector<Member*> live;
        for (const Entry& entry : Members()) {
            if (entry.db == &db && entry.stateName == partner) live.push_back(entry.member);
        }
        for (Member* member : live) member->StartAgainWith(cause);
        if (!live.empty()) continue;
        // No model holds this partner, so its row is emptied to "{}", which a model made later
        // reads as a fresh record. This happens only once the old row has been copied.
        const std::string reason = "started again together with " + cause;
        const Aside aside = SetStoredRowAside(db, partner, reason);
        if (aside == Aside::Failed) {
            eng::Console::LogError("StateRestarts - the row of " + partner +
                                   " could not be set aside, so it is kept as it is");
        } else if (aside == Aside::Copied && db.UpdateState(partner, "{}")) {
            eng::Console::LogWarning("StateRestarts - " + partner + " is set aside and " + reason);
        }
    }
    Restarting() = false;
}

}  // namespace data
