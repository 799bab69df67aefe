#include "data/db/AssetUtils.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/WriteFile.h"

namespace data {

bool AssetUtils::CopyStreamingAssetsFile(std::string_view relativePath,
                                         const std::filesystem::path& destinationPath) {
    return CopyFile(eng::App::StreamingAssetsPath() / relativePath, destinationPath);
}

bool AssetUtils::CopyFile(const std::filesystem::path& source,
                          const std::filesystem::path& destinationPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) return false;
    const auto folder = destinationPath.parent_path();
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        eng::Console::LogException("AssetUtils.CopyFile - no folder for " +
                                   destinationPath.string());
        return false;
    }
    std::ifstream in(source, std::ios::binary | std::ios::ate);
    std::string bytes;
    if (in) {
        bytes.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    if (!in) {
        eng::Console::LogException("AssetUtils.CopyFile - cannot read " + source.string());
        return false;
    }
    if (!eng::WriteFileAtomically(destinationPath, bytes)) {
        eng::Console::LogException("AssetUtils.CopyFile - cannot write " +
                                   destinationPath.string());
        return false;
    }
    return true;
}

}  // namespace data
