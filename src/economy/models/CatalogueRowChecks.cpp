/*
 * Tests the value lists of a catalogue row and answers the first problem found as text. The
 * models' RowProblem overrides run the checks they need and pass the answers to First, whose
 * argument order decides which reason is reported. An empty list passes each list check.
 */
#include "economy/models/CatalogueRowChecks.h"

namespace economy::rowcheck {

std::string Costs(const std::vector<GameElementData>& costs, const char* what) {
    for (const GameElementData& cost : costs) {
        // Type is tested before sign, so an item priced at -5 is reported as not a currency. An
        // amount of 0 passes.
        if (cost.type != GameElementType::Currency) {
            return std::string(what) + " name a " + GameElementTypeName(cost.type) + " '" +
                   cost.key + "', not a currency";
        }
        if (cost.value < 0) {
            return std::string(what) + " hold a negative amount of " + cost.key;
        }
    }
    return {};
}

std::string Restrictions(const std::vector<GameElementData>& restrictions) {
    // A restriction of a type no test knows is kept: it is always met.
    for (const GameElementData& restriction : restrictions) {
        if (restriction.value < 0) return "a negative restriction on " + restriction.key;
    }
    return {};
}

std::string Assets(const std::vector<kernel::AssetData>& assets) {
    for (const kernel::AssetData& asset : assets) {
        // The raw number is tested, so 3 passes and 4 is refused; a new asset type numbered 4
        // needs this bound raised.
        const auto type = static_cast<int32_t>(asset.assetType);
        if (type < 0 || type > 3)
            return "asset " + asset.id + " of unknown type " + std::to_string(type);
    }
    return {};
}

std::string Properties(const std::vector<data::GenericPropertyData>& properties) {
    for (const data::GenericPropertyData& property : properties) {
        const auto type = static_cast<int32_t>(property.type);
        if (type < 0 || type > 5) {
            return "property " + property.id + " of unknown type " + std::to_string(type);
        }
    }
    return {};
}

// The braced list is built in full before the loop, so each check has already run; {"", "b", "c"}
// answers "b".
std::string First(std::initializer_list<std::string> problems) {
    for (const std::string& problem : problems) {
        if (!problem.empty()) return problem;
    }
    return {};
}

}  // namespace economy::rowcheck
