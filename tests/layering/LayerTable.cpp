/*
 * Reads the table file row by row into a map from each layer to the set it may include, and
 * answers lookups from that map.
 */
#include "layering/LayerTable.h"

#include <fstream>
#include <sstream>

namespace layering {

std::optional<LayerTable> LayerTable::Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return std::nullopt;
    LayerTable table;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line.front() == '#') continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return std::nullopt;
        std::istringstream words(line.substr(colon + 1));
        std::set<std::string> lower;
        for (std::string word; words >> word;) {
            // The row itself is added after this loop, so a layer that names itself fails the
            // read.
            if (!table.IsLayer(word)) return std::nullopt;
            lower.insert(word);
        }
        // A second row for the same layer inserts nothing, which fails the read.
        if (!table.rows_.emplace(line.substr(0, colon), std::move(lower)).second)
            return std::nullopt;
    }
    return table;
}

bool LayerTable::IsLayer(const std::string& name) const { return rows_.contains(name); }

bool LayerTable::Allows(const std::string& from, const std::string& to) const {
    // Holds even for a name without a row.
    if (from == to) return true;
    const auto row = rows_.find(from);
    return row != rows_.end() && row->second.contains(to);
}

}  // namespace layering
