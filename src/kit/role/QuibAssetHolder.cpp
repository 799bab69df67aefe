/*
 * Path trimming and failure logging shared by the generic asset holders.
 */
#include "kit/role/QuibAssetHolder.h"

#include "engine/Console.h"

namespace role {

std::string AssetPathWithoutExtension(const std::string& assetPath) {
    const auto slash = assetPath.find_last_of('/');
    const auto dot = assetPath.find_last_of('.');
    // A dot before the last slash belongs to a folder: "a.b/c" stays whole, while "a/b.json"
    // becomes "a/b".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return assetPath;
    return assetPath.substr(0, dot);
}

void LogAssetLoadFailed(const QuibHolderBase& holder, const char* operation,
                        const std::string& assetPath) {
    eng::Console::LogError(holder.ClassName() + "->" + operation + ": asset load failed [" +
                           assetPath + "].");
}

}  // namespace role
