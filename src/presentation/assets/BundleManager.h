#pragma once
// Downloaded asset bundles, held loaded a few at a time. A bundle comes through the engine's
// bundle cache (on disk by address and version), so one dropped from memory is read back from
// disk, not fetched again. Before a new bundle is added past `memoryCachedBundles`, the held one
// with the fewest requests per second since its first request is unloaded (the objects already
// loaded from it stay), so at most `memoryCachedBundles` + 1 are held.
//
// Two loads of one bundle that overlap share one download: the later waits for the earlier and
// counts as a request of the entry it leaves. All routines run on this component.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "foundation/ServerAddress.h"
#include "kernel/tasks/TaskFactory.h"

namespace presentation {

class BundleManager : public kernel::TaskFactory {
public:
    using BundleHandler = std::function<void(const std::shared_ptr<eng::AssetBundle>&)>;

    struct LoadedBundle {
        std::shared_ptr<eng::AssetBundle> bundle;
        int version = 0;
        float lastRequest = 0;
        float initialRequest = 0;
        int numRequests = 1;

        // Seconds of game time since the first request.
        float Age() const;
        // Requests per second since the first; infinite while no time has passed since it.
        float RequestFrequency() const;
    };

    int memoryCachedBundles = 3;
    foundation::ServerAddress bundleServerAddress{"127.0.0.1", 8080};
    // When false, the engine's bundle cache is emptied before every download.
    bool maintainBundleCache = true;

    template <class V>
    void Fields(V& v) {
        TaskFactory::Fields(v);
        v("memoryCachedBundles", memoryCachedBundles);
        v("bundleServerAddress", bundleServerAddress);
        v("maintainBundleCache", maintainBundleCache);
    }

    // Starts the dispatcher; a bundle manager is never the application's routine host.
    void OnCreated() override;
    // Unloads the held bundles (the objects loaded from them stay).
    void OnDestroyed() override;

    // Starts DownloadAndCache on this component; the handle ends with it.
    eng::RoutineHandle GetBundle(const std::string& bundleName, BundleHandler handler, int version);
    // The held bundle of that name and version, counting the request; null otherwise.
    std::shared_ptr<eng::AssetBundle> GetBundle(const std::string& bundleName, int version);
    // "http://<host>:<port>/<bundle name>.engine3d", the name escaped as one path segment.
    std::string GetBundleUrl(const std::string& bundleName) const;
    // The held bundle, else the bundle from the engine's cache or the server; the handler gets
    // it, or null when it could not be had.
    eng::Routine DownloadAndCache(std::string bundleName, BundleHandler handler, int version);
    // Unloads the least requested bundle when more than memoryCachedBundles are held.
    void CollectGarbage();

    // What is held now, by bundle name.
    const std::map<std::string, LoadedBundle>& Bundles() const { return _bundles; }

private:
    // A download under way; later loads of the same bundle wait for it.
    struct Pending {
        bool done = false;
        std::shared_ptr<eng::AssetBundle> bundle;
    };
    static std::string PendingKey(const std::string& bundleName, int version);
    // Counts a request of the held entry of that name and version; its bundle, or null.
    std::shared_ptr<eng::AssetBundle> Hit(const std::string& bundleName, int version);
    eng::Routine Download(std::string bundleName, int version, std::shared_ptr<Pending> pending);

    std::map<std::string, LoadedBundle> _bundles;
    std::map<std::string, std::shared_ptr<Pending>> pending_;
};

}  // namespace presentation
