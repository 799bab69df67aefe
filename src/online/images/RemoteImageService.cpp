#include "online/images/RemoteImageService.h"

#include <chrono>
#include <system_error>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/WriteFile.h"
#include "engine/net/WebRequest.h"
#include "foundation/text/UrlEscape.h"
#include "kernel/app/GameApplication.h"
#include "online/images/Sha256.h"
#include "online/images/ZarnConstants.h"

namespace online {

namespace {
constexpr const char* kLogPrefix = "RemoteImageService - ";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != prefix[i]) {
            return false;
        }
    }
    return true;
}

bool IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// Each segment escaped, the "/" between them kept.
std::string EscapePath(std::string_view path) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = path.find('/', start);
        // With no further slash, npos - start is a huge count that substr clips to the rest. "a
        // b/c.png" is escaped as "a b" and then "c.png", so the slash between them is never
        // escaped.
        out += foundation::EscapePathSegment(path.substr(start, slash - start));
        if (slash == std::string_view::npos) return out;
        out += '/';
        start = slash + 1;
    }
}

std::string FileAddress(const std::filesystem::path& path) {
    return "file://" + EscapePath(path.generic_string());
}

// What keeps a picture out of the cache; empty when it may be kept.
std::string CheckPicture(std::string_view bytes) {
    // The limit itself is allowed: 2,097,152 bytes pass, one more does not.
    if (bytes.size() > RemoteImageService::kMaxImageBytes) return "picture larger than 2 MiB";
    // Only the signature at the start is looked at, so a damaged PNG can pass here and fail later
    // in Texture().
    if (!bytes.starts_with(kPngSignature)) return "not a PNG picture";
    return {};
}

// The next address of a redirect answer; empty when it is not one to follow.
std::string RedirectTarget(const std::string& from, const eng::WebRequest& answer) {
    // An empty result makes Download treat the answer as final; a redirect status without a target
    // then ends in PictureError as, for example, "HTTP 302".
    const int code = answer.StatusCode();
    if (code != 301 && code != 302 && code != 303 && code != 307 && code != 308) return {};
    std::string location = answer.ResponseHeader("Location");
    if (location.starts_with("/") && !location.starts_with("//")) {
        // For a location such as "/z", the scheme and host of `from` are put in front; the + 3
        // steps over "://" to find the slash that ends the host. When the address has no path,
        // hostEnd is npos and substr takes all of it.
        const std::size_t hostEnd = from.find('/', from.find("://") + 3);
        location = from.substr(0, hostEnd) + location;
    }
    return location;
}

std::chrono::milliseconds Milliseconds(float seconds) {
    return std::chrono::milliseconds(static_cast<int64_t>(seconds * 1000));
}

// Waits for the exchange, cutting it off once it has brought more than a picture may hold.
eng::Routine Finish(std::shared_ptr<eng::WebRequest> www) {
    while (!www->IsDone()) {
        // The count is looked at once a frame, so somewhat more than the limit can arrive before
        // the cut.
        if (www->DownloadedBytes() > RemoteImageService::kMaxImageBytes) www->Abort();
        co_yield eng::NextFrame{};
    }
}

// Why a finished exchange gives no picture to keep; empty when it gives one. A download must also
// have been answered with a success status.
std::string PictureError(const eng::WebRequest& www, bool download) {
    // Checked first: an exchange cut off for its size ends as "aborted".
    if (www.DownloadedBytes() > RemoteImageService::kMaxImageBytes) {
        return "picture larger than 2 MiB";
    }
    if (!www.Error().empty()) return www.Error();
    // Skipped for a cache read, which goes through a file address and has no HTTP answer to judge.
    if (download && (www.StatusCode() < 200 || www.StatusCode() > 299)) {
        return "HTTP " + std::to_string(www.StatusCode());
    }
    return CheckPicture(www.Bytes());
}

void LogError(const std::string& error) {
    eng::Console::LogError(std::string(kLogPrefix) + "WWW ERROR " + error);
}
}  // namespace

void RemoteImageService::Init() {
    // Cleared first, so that a second Init without a bucket in the settings does not keep the old
    // one.
    bucketId.clear();
    const auto connection = kernel::GameApplication::GetConfiguration("connection");
    if (connection && !connection->IsNull() && connection->ContainsKey(configBucketId)) {
        bucketId = foundation::json::DataElement::ToText(connection->Item(configBucketId));
    }
}

std::string RemoteImageService::StorageUrl() const {
    if (bucketId.empty()) {
        eng::Console::LogError(std::string(Tag) +
                               ": Cannot fetch image from storage, bucket Id is not defined");
        // The caller still gets an address to build on. While StorageServer is empty the result
        // has no scheme, and getCachedWWW turns it down.
        return ZarnConstants::StorageServer;
    }
    return ZarnConstants::StorageServer + "/" + foundation::EscapePathSegment(bucketId);
}

std::shared_ptr<RemoteImageRequest> RemoteImageService::LoadRemoteImage(
    const kernel::AssetData& entry) const {
    std::string address;
    if (entry.assetType == kernel::AssetType::Image) {
        address = entry.value;
    } else if (entry.assetType == kernel::AssetType::ServerImage) {
        address = StorageUrl() + "/" + EscapePath(entry.value);
    } else {
        // The address stays empty, which getCachedWWW refuses, so the caller gets a handle that
        // has already failed and not a null one.
        eng::Console::LogError(std::string(Tag) +
                               ": Attempting to loading remote image which is not of ServerImage "
                               "type");
    }
    return getCachedWWW(address);
}

std::filesystem::path RemoteImageService::CachePath(const std::string& url) {
    // The address is hashed exactly as given, so another letter case or query gets a file of its
    // own. Changing the hash, the folder or the ending would leave the pictures already cached
    // unused.
    return eng::App::PersistentDataPath() / kCacheFolder / (Sha256Hex(url) + ".png");
}

std::shared_ptr<RemoteImageRequest> RemoteImageService::getCachedWWW(const std::string& url) const {
    auto request = std::make_shared<RemoteImageRequest>(url);
    if (!IsWebAddress(url)) {
        // A "file://" or other address from data must not read the device's files.
        request->requestAddress_ = url;
        LogError("not an http or https address");
        request->Fail("not an http or https address");
        return request;
    }
    const auto path = CachePath(url);
    std::error_code ignored;
    // The error_code form does not throw; a path that cannot be examined counts as not cached and
    // is downloaded.
    const bool cached = std::filesystem::is_regular_file(path, ignored);
    // Both fields are filled in before the routine is made, because ReadCache fetches from
    // RequestAddress().
    request->fromCache_ = cached;
    request->requestAddress_ = cached ? FileAddress(path) : url;
    if (cached) {
        eng::Console::Log(std::string(kLogPrefix) + "TRYING FROM CACHE ***  file " +
                          request->requestAddress_);
    }
    // The routines are static and take the handle, path and timeout by value, so they need neither
    // this service nor the caller's handle to stay alive.
    eng::Routine routine = cached ? ReadCache(request, path, requestTimeout_)
                                  : Download(request, path, requestTimeout_);
    if (routineRunner) {
        routineRunner->StartRoutine(std::move(routine));
    } else {
        // Without a runner nothing would ever complete the handle, and a routine waiting on it
        // would wait for good.
        request->Fail("no routine runner");
    }
    return request;
}

eng::Routine RemoteImageService::ReadCache(std::shared_ptr<RemoteImageRequest> request,
                                           std::filesystem::path path, float timeout) {
    auto www = eng::WebRequest::Get(request->RequestAddress());
    www->SetTimeout(Milliseconds(timeout));
    www->Send();
    co_yield Finish(www);
    std::string error = PictureError(*www, false);
    if (!error.empty()) {
        std::error_code ignored;
        // Any failure removes the file, a timeout included, because only its absence makes the
        // next call download. This call does not fall back to a download itself.
        std::filesystem::remove(path, ignored);
        // Logged before the move below takes the text away.
        LogError(error);
        request->Fail(std::move(error));
        co_return;
    }
    eng::Console::Log(std::string(kLogPrefix) + "SUCCESS CACHE LOAD OF " +
                      request->RequestAddress());
    request->Succeed(std::string(www->Bytes()));
}

eng::Routine RemoteImageService::Download(std::shared_ptr<RemoteImageRequest> request,
                                          std::filesystem::path path, float timeout) {
    std::string address = request->Url();
    std::shared_ptr<eng::WebRequest> www;
    // Each exchange has the full timeout to itself. With kMaxRedirects at 5, hop runs from 0 to 4:
    // at most five exchanges, and a redirect in the fifth answer fails the handle.
    for (int hop = 0;; ++hop) {
        www = eng::WebRequest::Get(address);
        www->SetTimeout(Milliseconds(timeout));
        www->Send();
        co_yield Finish(www);
        if (!www->Error().empty() || www->DownloadedBytes() > kMaxImageBytes) break;
        const std::string next = RedirectTarget(address, *www);
        if (next.empty()) break;
        if (!IsWebAddress(next) || hop + 1 >= kMaxRedirects) {
            LogError("redirect not followed");
            request->Fail("redirect not followed");
            co_return;
        }
        address = next;
    }
    std::string error = PictureError(*www, true);
    if (!error.empty()) {
        LogError(error);
        request->Fail(std::move(error));
        co_return;
    }
    const std::string target = path.generic_string();
    eng::Console::Log(std::string(kLogPrefix) + "SAVING DOWNLOAD  *** to " + target);
    std::error_code folderError;
    std::filesystem::create_directories(path.parent_path(), folderError);
    if (folderError || !eng::WriteFileAtomically(path, www->Bytes())) {
        // The picture still reaches the caller; only the next call downloads it again.
        eng::Console::LogError(std::string(kLogPrefix) + "SAVING FAILED to " + target);
    } else {
        eng::Console::Log(std::string(kLogPrefix) + "SAVING DONE  *** to " + target);
    }
    request->Succeed(std::string(www->Bytes()));
}

}  // namespace online
