/*
 * Writes the console lines for records that could not be loaded, kept out of the templates in the
 * header that call them.
 */
#include "data/db/IGameDB.h"

#include "engine/Console.h"

namespace data::detail {

void LogStateNotLoaded(const std::string& stateName, const std::string* readError) {
    // `readError` is null when no text was loaded, so just the error line follows; text that did
    // not parse logs its reason first.
    if (readError) eng::Console::LogException("GameDB.LoadState - " + *readError);
    eng::Console::LogError("GameDB failed loading state: " + stateName);
}

void LogConfigRowSkipped(std::string_view typeName, const TableRow& row, const std::string& error) {
    eng::Console::LogError(
        std::string(typeName) +
        ":GameDB Loading config item failed by model exception:\nException message: row " + row.id +
        ": " + error);
}

void LogSharedRowSkipped(const TableRow& row, const std::string& error) {
    eng::Console::LogError("GameDB Loading shared item failed by  exception:\nException message: " +
                           error + "\nSkipped item: " + row.data);
}

}  // namespace data::detail
