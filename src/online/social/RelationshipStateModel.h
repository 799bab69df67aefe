#pragma once
// The player's friends (shared-state table "relationship_state"), read only: the server sends the
// rows with the player's data. A lookup by an id that no friend has gives the empty text or 0.
// After a reload that a sync caused, RelationshipsUpdateSignal goes out.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/models/SharedStateModel.h"
#include "online/social/RelationshipStateData.h"
#include "online/social/SocialSignals.h"

namespace online {

class RelationshipStateModel : public data::SharedStateModel<RelationshipStateData> {
public:
    RelationshipStateModel() : SharedStateModel("RelationshipStateModel") {}

    template <class I>
    void Inject(I& in) {
        SharedStateModel::Inject(in);
        in(relationshipsUpdateSignal);
    }

    int32_t GetFriendCount() const { return static_cast<int32_t>(_sharedStateItems.size()); }
    std::string GetFriendName(const std::string& id) const;
    int32_t GetFriendMaxLevel(const std::string& id) const;
    int32_t GetFriendTopScore(const std::string& id) const;
    // The address of the friend's picture; empty when there is none.
    std::string GetFriendImage(const std::string& id) const;
    // The id of the friend's first network account; empty when there is none.
    std::string GetFriendFBNetworkId(const std::string& id) const;

    // The friend to beat next against the player's own top score (the stored progress state).
    std::optional<RelationshipStateData> GetNextFriendByScore() const;
    // The friend with the lowest top score not below `myTopScore` (the one stored last among
    // equals), else the one with the highest below it (the one stored first among equals).
    std::optional<RelationshipStateData> GetNextFriendByScore(int32_t myTopScore) const;

    std::shared_ptr<RelationshipsUpdateSignal> relationshipsUpdateSignal;

protected:
    bool ValidateAfterSync() override;

private:
    const RelationshipStateData* Find(const std::string& id) const;
};

}  // namespace online
