#include "presentation/assets/BundleManager.h"

#include <limits>

#include "engine/BundleCache.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/text/Format.h"
#include "foundation/text/UrlEscape.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

namespace {
constexpr const char* kModule = "BundleManager";
}  // namespace

float BundleManager::LoadedBundle::Age() const { return eng::Time::GameTime() - initialRequest; }

float BundleManager::LoadedBundle::RequestFrequency() const {
    const float age = Age();
    if (age <= 0) return std::numeric_limits<float>::infinity();
    return static_cast<float>(numRequests) / age;
}

void BundleManager::OnCreated() { FrameDispatcher::OnCreated(); }

void BundleManager::OnDestroyed() {
    for (auto& [name, entry] : _bundles) {
        if (entry.bundle) entry.bundle->Unload(false);
    }
    _bundles.clear();
    TaskFactory::OnDestroyed();
}

eng::RoutineHandle BundleManager::GetBundle(const std::string& bundleName, BundleHandler handler,
                                            int version) {
    return StartRoutine([this, bundleName, handler = std::move(handler), version] {
        return DownloadAndCache(bundleName, handler, version);
    });
}

std::shared_ptr<eng::AssetBundle> BundleManager::GetBundle(const std::string& bundleName,
                                                           int version) {
    return Hit(bundleName, version);
}

std::shared_ptr<eng::AssetBundle> BundleManager::Hit(const std::string& bundleName, int version) {
    const auto it = _bundles.find(bundleName);
    if (it == _bundles.end() || it->second.version != version) return nullptr;
    it->second.lastRequest = eng::Time::GameTime();
    ++it->second.numRequests;
    return it->second.bundle;
}

std::string BundleManager::GetBundleUrl(const std::string& bundleName) const {
    return "http://" + bundleServerAddress.ToString() + "/" +
           foundation::EscapePathSegment(bundleName) + ".engine3d";
}

std::string BundleManager::PendingKey(const std::string& bundleName, int version) {
    return std::to_string(version) + ":" + bundleName;
}

eng::Routine BundleManager::DownloadAndCache(std::string bundleName, BundleHandler handler,
                                             int version) {
    if (auto held = Hit(bundleName, version)) {
        if (handler) handler(held);
        co_return;
    }
    const std::string key = PendingKey(bundleName, version);
    if (const auto it = pending_.find(key); it != pending_.end()) {
        const std::shared_ptr<Pending> pending = it->second;
        while (!pending->done) co_yield eng::NextFrame{};
        auto held = Hit(bundleName, version);
        if (handler) handler(held ? held : pending->bundle);
        co_return;
    }
    auto pending = std::make_shared<Pending>();
    pending_[key] = pending;
    eng::Routine download = Download(bundleName, version, pending);
    co_yield std::move(download);
    pending->done = true;
    pending_.erase(key);
    if (handler) handler(pending->bundle);
}

eng::Routine BundleManager::Download(std::string bundleName, int version,
                                     std::shared_ptr<Pending> pending) {
    while (!eng::BundleCache::Ready()) co_yield eng::NextFrame{};
    if (!maintainBundleCache && !eng::BundleCache::ClearCache()) {
        CoreLogger::LogWarning(kModule, "the bundle cache could not be emptied");
    }
    const std::string url = GetBundleUrl(bundleName);
    CoreLogger::LogInfo(kModule,
                        [&] { return Format("for bundle {0}, full url is {1}", bundleName, url); });
    const auto request = eng::BundleCache::LoadFromCacheOrDownload(url, version);
    const eng::AsyncOperationPtr waiting = request;
    co_yield waiting;
    if (!request->Bundle()) {
        CoreLogger::LogWarning(Owner()->Name(), [&] {
            return Format("unable to retrieve bundle {0}:{1}", url, request->Error());
        });
        co_return;
    }
    const std::shared_ptr<eng::AssetBundle> bundle = request->Bundle();
    CoreLogger::LogDebug(kModule, [&] {
        return Format("successfully retrieved bundle {0} from {1}", bundleName, url);
    });
    const float now = eng::Time::GameTime();
    if (const auto old = _bundles.find(bundleName); old != _bundles.end()) {
        CoreLogger::LogDebug(kModule, [&] {
            return Format(
                "New version ({0}) of bundle {1} retrieved - unloading old version ({2}) and "
                "caching new one",
                version, bundleName, old->second.version);
        });
        old->second.bundle->Unload(false);
        old->second.bundle = bundle;
        old->second.version = version;
    } else {
        CollectGarbage();
        CoreLogger::LogDebug(kModule, [&] {
            return Format("caching version {0} of bundle {1}", version, bundleName);
        });
        _bundles[bundleName] = LoadedBundle{bundle, version, now, now, 1};
    }
    pending->bundle = bundle;
}

void BundleManager::CollectGarbage() {
    if (static_cast<int>(_bundles.size()) <= memoryCachedBundles) return;
    auto chosen = _bundles.end();
    float lowest = std::numeric_limits<float>::max();
    for (auto it = _bundles.begin(); it != _bundles.end(); ++it) {
        const float frequency = it->second.RequestFrequency();
        if (frequency < lowest) {
            lowest = frequency;
            chosen = it;
        }
    }
    if (chosen == _bundles.end()) return;
    chosen->second.bundle->Unload(false);
    _bundles.erase(chosen);
}

}  // namespace presentation
