/*
 * Copies a file by reading it whole into memory and handing the bytes to eng::WriteFileAtomically.
 * CopyStreamingAssetsFile chooses the way in: a location inside a package or behind an address is
 * fetched by a blocking web request, a plain path goes to CopyFile. Both ways check the
 * destination's folder before they write.
 */
#include "data/db/AssetUtils.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/WriteFile.h"
#include "engine/net/WebRequest.h"

namespace data {

namespace {

bool IsPackedLocation(const std::string& source) {
    return source.find("jar:file") != std::string::npos || source.find("://") != std::string::npos;
}

bool HasFolder(const std::filesystem::path& destinationPath) {
    std::error_code ec;
    const auto folder = destinationPath.parent_path();
    // A bare file name has an empty parent path; it means the current folder, so there is nothing
    // to check.
    if (folder.empty() || std::filesystem::is_directory(folder, ec)) return true;
    eng::Console::LogException("AssetUtils.CopyFile - no folder for " + destinationPath.string());
    return false;
}

// The packed file through a web request; false on a transport error or when it is still running
// at the limit, so that a silent source cannot hold start-up for longer.
bool CopyPackedFile(const std::string& source, const std::filesystem::path& destinationPath,
                    std::chrono::milliseconds readLimit) {
    auto request = eng::WebRequest::Get(source);
    request->SetTimeout(readLimit);
    request->Send();
    eng::Console::Log("trying to read file: " + source);
    if (!request->WaitBlocking(readLimit)) {
        request->Abort();
        return false;
    }
    // An error page is no copy of the file.
    if (!request->Error().empty() || request->StatusCode() >= 400) return false;
    if (!HasFolder(destinationPath)) return false;
    if (!eng::WriteFileAtomically(destinationPath, request->Bytes())) {
        eng::Console::LogException("AssetUtils - cannot write " + destinationPath.string());
        return false;
    }
    return true;
}

}  // namespace

bool AssetUtils::CopyStreamingAssetsFile(std::string_view relativePath,
                                         const std::filesystem::path& destinationPath,
                                         std::chrono::milliseconds readLimit) {
    const auto source = eng::App::StreamingAssetsPath() / relativePath;
    if (IsPackedLocation(source.string())) {
        return CopyPackedFile(source.string(), destinationPath, readLimit);
    }
    return CopyFile(source, destinationPath);
}

bool AssetUtils::CopyFile(const std::filesystem::path& source,
                          const std::filesystem::path& destinationPath) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(source, ec)) return false;
    if (!HasFolder(destinationPath)) return false;
    // Opened at the end so that tellg gives the size; the read then starts again from the
    // beginning.
    std::ifstream in(source, std::ios::binary | std::ios::ate);
    std::string bytes;
    if (in) {
        bytes.resize(static_cast<size_t>(in.tellg()));
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // One test covers both failures: a file that did not open skipped the block above, and a read
    // that came up short has set the stream's fail bit.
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
