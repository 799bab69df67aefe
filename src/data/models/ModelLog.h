#pragma once
// The load lines of the models: a header, then one line per record, at most maxItems of them and
// a closing line that tells how many were left out.
#include <algorithm>
#include <string>
#include <vector>

namespace data::ModelLog {

// "\n.... (Reached maximum items to display. Displayed <shown> items out of <count>)"
std::string OverflowLine(std::size_t shown, std::size_t count);

template <class R>
std::string LoadLines(std::string header, const std::vector<R>& records, std::size_t maxItems) {
    const std::size_t shown = std::min(records.size(), maxItems);
    for (std::size_t i = 0; i < shown; ++i) header += "\n" + records[i].ToLogString();
    if (records.size() > maxItems) header += OverflowLine(maxItems, records.size());
    return header;
}

}  // namespace data::ModelLog
