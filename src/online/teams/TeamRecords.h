#pragma once
// The records of teams as they travel to and from the game server, mapped to JSON by their field
// names: a team's description (TeamInfo), a team with its score and medals (TeamData), one
// player's membership (TeamStateData, also the saved state "teamState") and the top lists' ids
// (TopData).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/db/IStateData.h"
#include "data/models/GenericPropertyData.h"
#include "kernel/interfaces/AssetData.h"

namespace online {

enum class TeamMedalType : int32_t { gold = 0, silver = 1, bronze = 2 };

struct TeamInfo {
    std::string id;
    std::string name;
    int32_t fansCount = 0;
    std::string countryId;
    std::vector<kernel::AssetData> assets;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("name", name);
        v("fansCount", fansCount);
        v("countryId", countryId);
        v("assets", assets);
    }
    std::string ToString() const;
};

struct TeamData {
    std::string id;
    TeamInfo teamInfo;
    int32_t fansCount = 0;
    int32_t score = 0;
    int32_t rankChange = 0;
    std::vector<data::GenericPropertyData> properties;

    TeamData() = default;
    TeamData(std::string teamId, TeamInfo teamInfo, int32_t fansCount, int32_t score,
             int32_t rankChange, const std::vector<data::GenericPropertyData>* properties);

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("teamInfo", teamInfo);
        v("fansCount", fansCount);
        v("score", score);
        v("rankChange", rankChange);
        v("properties", properties);
    }

    // The first property with that id, else an empty one.
    data::GenericPropertyData GetProperty(const std::string& propertyId) const;
    // The count of medals of that kind; 0 when missing or not a number.
    int32_t GetMedals(TeamMedalType medalType) const;
    // A copy of every field (records are values: a copy never shares its team description).
    [[nodiscard]] TeamData Clone() const { return *this; }
    std::string ToString() const;
};

struct TeamStateData : data::IStateData {
    static constexpr const char* kStateName = "teamState";

    TeamInfo teamInfo;
    int64_t id = 0;
    int32_t score = 0;
    int32_t fansCount = 0;
    std::string playerName;
    std::string playerImage;

    template <class V>
    void Fields(V& v) {
        v("teamInfo", teamInfo);
        v("id", id);
        v("score", score);
        v("fansCount", fansCount);
        v("playerName", playerName);
        v("playerImage", playerImage);
    }

    std::string GetStateName() const override { return kStateName; }
    // The player's name and picture stay out of the log.
    std::string ToLogString() const override;
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<TeamStateData>(*this);
    }
};

struct TopData {
    std::vector<std::string> topPlayers;
    std::vector<std::string> topTeams;

    template <class V>
    void Fields(V& v) {
        v("topPlayers", topPlayers);
        v("topTeams", topTeams);
    }
};

}  // namespace online
