/*
 * Answers questions about friends from the rows held in memory. The getters by id share one linear
 * lookup and turn a miss into a default, so their callers need no null check. The next-friend
 * search makes a single pass over the same rows.
 */
#include "online/social/RelationshipStateModel.h"

#include "engine/Console.h"

namespace online {

// The pointer leads into the stored rows and is good only until they are replaced, so the getters
// copy what they need before they return.
const RelationshipStateData* RelationshipStateModel::Find(const std::string& id) const {
    for (const auto& item : _sharedStateItems) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

std::string RelationshipStateModel::GetFriendName(const std::string& id) const {
    const auto* found = Find(id);
    return found ? found->name : std::string();
}

int32_t RelationshipStateModel::GetFriendMaxLevel(const std::string& id) const {
    const auto* found = Find(id);
    return found ? found->progress.maxLevel : 0;
}

int32_t RelationshipStateModel::GetFriendTopScore(const std::string& id) const {
    const auto* found = Find(id);
    return found ? found->progress.topScore : 0;
}

std::string RelationshipStateModel::GetFriendImage(const std::string& id) const {
    const auto* found = Find(id);
    return found ? found->image.value : std::string();
}

std::string RelationshipStateModel::GetFriendFBNetworkId(const std::string& id) const {
    const auto* found = Find(id);
    // front() needs at least one element, hence the empty check after the null check.
    const std::string networkId =
        found && !found->socialNetworks.empty() ? found->socialNetworks.front().id : std::string();
    eng::Console::Log("Friend State " + networkId);
    return networkId;
}

std::optional<RelationshipStateData> RelationshipStateModel::GetNextFriendByScore() const {
    // The progress state is the player's own; a missing or unreadable row counts as no score.
    const auto mine = _gameDB->LoadState<economy::ProgressStateData>();
    return GetNextFriendByScore(mine ? mine->topScore : 0);
}

// With friends at 50, 80, 80 and 120 against a score of 70, the second 80 is returned. Against 200
// nobody is high enough, so the 120 is the answer. A friend with exactly the player's score counts
// as above.
std::optional<RelationshipStateData> RelationshipStateModel::GetNextFriendByScore(
    int32_t myTopScore) const {
    const RelationshipStateData* above = nullptr;  // lowest not below mine, last among equals
    const RelationshipStateData* below = nullptr;  // highest below mine, first among equals
    for (const auto& item : _sharedStateItems) {
        const int32_t score = item.progress.topScore;
        if (score >= myTopScore) {
            // The <= lets a later equal row replace an earlier one, while the strict > in the
            // other branch keeps the first.
            if (!above || score <= above->progress.topScore) above = &item;
        } else if (!below || score > below->progress.topScore) {
            below = &item;
        }
    }
    if (const auto* found = above ? above : below) return *found;
    eng::Console::Log("RelationshipStateModel.GetNextFriendByScore - Could not find any friends");
    return std::nullopt;
}

bool RelationshipStateModel::ValidateAfterSync() {
    // The base class step runs before the dispatch because listeners such as SocialMapView read
    // the friends' rows when the signal arrives.
    SharedStateModel::ValidateAfterSync();
    eng::Console::Log("Received new relationship data");
    if (relationshipsUpdateSignal) relationshipsUpdateSignal->Dispatch();
    return true;
}

}  // namespace online
