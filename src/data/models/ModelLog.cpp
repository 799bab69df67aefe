/*
 * Builds the closing line that LoadLines appends when a record list exceeds its limit.
 */
#include "data/models/ModelLog.h"

namespace data::ModelLog {

std::string OverflowLine(std::size_t shown, std::size_t count) {
    return "\n.... (Reached maximum items to display. Displayed " + std::to_string(shown) +
           " items out of " + std::to_string(count) + ")";
}

}  // namespace data::ModelLog
