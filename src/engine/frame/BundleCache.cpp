/*
 * Downloads packed bundles and keeps them unpacked on disk, one folder for each address and
 * version. LoadFromCacheOrDownload hands back a BundleDownload and leaves the work to callbacks
 * deferred on the current ResourceStore. A cached bundle goes straight to LoadFolder; otherwise
 * Watch defers itself again until the request is done, Store unpacks the reply, and LoadFolder
 * follows. The path ends in Succeed or Fail, which drop the request and complete the handle.
 */
#include "engine/BundleCache.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "engine/App.h"
#include "engine/PackedBundle.h"
#include "engine/ResourceStore.h"
#include "engine/net/WebRequest.h"

namespace eng {

std::size_t BundleCache::maxReplyBytes_ = BundleCache::kDefaultMaxReplyBytes;

namespace {
constexpr const char* kFolder = "BundleCache";

// A folder name for an address: any text may come in, only hex digits go out.
std::string AddressKey(const std::string& url) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    // Read as unsigned: where char is signed, a byte above 127 would be sign-extended in the xor
    // and give another key.
    for (const unsigned char c : url) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    // Sixteen hex digits and the closing NUL; the zero padding gives every key the same length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// Numbers the partial folders, so two downloads of one bundle in this process do not unpack into
// the same place.
int nextPartial = 0;
}  // namespace

void BundleDownload::Succeed(std::shared_ptr<AssetBundle> bundle) {
    bundle_ = std::move(bundle);
    web_.reset();
    Complete();
}

void BundleDownload::Fail(std::string error) {
    error_ = std::move(error);
    web_.reset();
    Complete();
}

std::filesystem::path BundleCache::Root() { return App::PersistentDataPath() / kFolder; }

bool BundleCache::Ready() { return !App::PersistentDataPath().empty(); }

std::filesystem::path BundleCache::Folder(const std::string& url, int version) {
    return Root() / AddressKey(url) / std::to_string(version);
}

bool BundleCache::IsCached(const std::string& url, int version) {
    std::error_code ec;
    // A file system error reads as not cached, which leads to a fresh download.
    return std::filesystem::is_regular_file(Folder(url, version) / "bundle.json", ec);
}

bool BundleCache::ClearCache() {
    const auto loaded = [](const std::filesystem::path& folder) {
        const auto& bundles = AssetBundle::AllLoaded();
        return std::any_of(bundles.begin(), bundles.end(),
                           [&](const auto& b) { return b->Folder() == folder; });
    };
    std::error_code ec;
    bool cleared = true;
    for (auto key = std::filesystem::directory_iterator(Root(), ec);
         !ec && key != std::filesystem::directory_iterator(); key.increment(ec)) {
        std::error_code inner;
        // Partial folders left by an unpacking cut short lie here too and are removed like
        // versions.
        for (auto version = std::filesystem::directory_iterator(key->path(), inner);
             !inner && version != std::filesystem::directory_iterator(); version.increment(inner)) {
            // The folder of a bundle still loaded stays, and that does not make the result false.
            // Paths are compared as written, hence the normal form.
            if (loaded(version->path().lexically_normal())) continue;
            std::error_code removed;
            std::filesystem::remove_all(version->path(), removed);
            cleared = cleared && !removed;
        }
        // A stray file directly under the root also ends up here: it cannot be listed as a folder,
        // so the result is false.
        cleared = cleared && !inner;
    }
    // A missing cache folder is an empty cache.
    return cleared && (!ec || ec == std::errc::no_such_file_or_directory);
}

std::shared_ptr<BundleDownload> BundleCache::LoadFromCacheOrDownload(std::string url, int version) {
    auto download = std::make_shared<BundleDownload>(std::move(url), version);
    // The address was moved into the handle, so it is read from there. The deferred lambdas share
    // ownership, which keeps the handle alive if the caller drops it.
    if (IsCached(download->url_, version)) {
        download->fromCache_ = true;
        ResourceStore::Current().Defer([download] { LoadFolder(download); });
        return download;
    }
    download->web_ = WebRequest::Get(download->url_)->Send();
    ResourceStore::Current().Defer([download] { Watch(download); });
    return download;
}

void BundleCache::Watch(std::shared_ptr<BundleDownload> download) {
    const WebRequest& web = *download->web_;
    // Tested before IsDone, so a finished reply that is too large is refused as well. Exactly
    // maxReplyBytes_ still passes.
    if (web.DownloadedBytes() > maxReplyBytes_) {
        download->web_->Abort();
        download->Fail("the reply is larger than " + std::to_string(maxReplyBytes_) + " bytes");
        return;
    }
    if (!web.IsDone()) {
        ResourceStore::Current().Defer([download] { Watch(download); });
        return;
    }
    if (!web.Error().empty()) {
        // Fail takes its text by value, so the message outlives the request that Fail drops.
        download->Fail(web.Error());
        return;
    }
    const int status = web.StatusCode();
    // Zero passes as no HTTP status; of the rest 200 to 299 do, so 304 and 404 fail.
    if (status != 0 && (status < 200 || status > 299)) {
        download->Fail("HTTP status " + std::to_string(status));
        return;
    }
    Store(download);
}

void BundleCache::Store(const std::shared_ptr<BundleDownload>& download) {
    const std::filesystem::path folder = Folder(download->url_, download->version_);
    // Unpacked beside its place and renamed into it, so a half-written bundle is never cached.
    const std::filesystem::path partial =
        folder.parent_path() /
        (".partial-" + std::to_string(download->version_) + "-" + std::to_string(++nextPartial));
    std::error_code ec;
    std::filesystem::remove_all(partial, ec);
    if (std::string error = PackedBundle::Unpack(download->web_->Bytes(), partial);
        !error.empty()) {
        download->Fail("refused: " + error);
        return;
    }
    // Both paths share a parent folder, so this renames one directory entry and copies no files.
    std::filesystem::rename(partial, folder, ec);
    if (ec) {
        std::filesystem::remove_all(partial, ec);
        // Another download of the same bundle may have put it in place first.
        if (!IsCached(download->url_, download->version_)) {
            download->Fail("cannot store the bundle in '" + folder.string() + "'");
            return;
        }
    }
    LoadFolder(download);
}

void BundleCache::LoadFolder(const std::shared_ptr<BundleDownload>& download) {
    auto bundle = AssetBundle::LoadFromFolder(Folder(download->url_, download->version_), Root());
    if (!bundle) {
        download->Fail("the cached bundle could not be loaded");
        return;
    }
    download->Succeed(std::move(bundle));
}

}  // namespace eng
