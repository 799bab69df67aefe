/*
 * Does the untyped half of the JSON helpers: the header's templates pass in a mapping and a
 * type-erased object to save, or take back the file's text and parse it themselves. Failed saves
 * and failed parses are logged, while an absent or unopenable file gives nothing without a log
 * line.
 */
#include "kit/records/QuibData.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Console.h"
#include "engine/WriteFile.h"
#include "meta/Json.h"

namespace kit {

bool QuibData::WriteJsonFile(const meta::JsonMapping& mapping, const void* obj,
                             const std::filesystem::path& fullPath, bool prettyPrint,
                             std::string_view className) {
    const meta::Json json = mapping.write(obj);
    // Null JSON becomes an empty text, so the check below reports a failed conversion instead of
    // writing "null" to the file.
    const std::string text =
        json.is_null() ? std::string() : (prettyPrint ? json.dump(4) : meta::DumpJson(json));
    if (text.empty()) {
        eng::Console::LogError("QuibData->SaveToJsonFile: object [" + fullPath.string() + "<" +
                               std::string(className) + ">] convert to json failed!");
        return false;
    }
    std::error_code ignored;
    if (fullPath.has_parent_path())
        std::filesystem::create_directories(fullPath.parent_path(), ignored);
    if (!eng::WriteFileAtomically(fullPath, text)) {
        eng::Console::LogError("QuibData->SaveToJsonFile: can NOT write [" + fullPath.string() +
                               "]");
        return false;
    }
    return true;
}

std::optional<std::string> QuibData::ReadFile(const std::filesystem::path& fullPath) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(fullPath, error)) return std::nullopt;
    // Binary mode keeps the bytes as they are, without line-ending translation on Windows.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void QuibData::LogMapFailed(std::string_view operation, const std::string& source,
                            const std::string& error) {
    eng::Console::LogError("QuibData->" + std::string(operation) + ": [" + source +
                           "] does not read: " + error);
}

}  // namespace kit
