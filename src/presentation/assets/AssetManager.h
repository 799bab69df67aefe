#pragma once
// The asset manager that serves assets from downloaded bundles: at start it fetches the catalogue
// from the asset server ("/api/assetcatalogs"); afterwards each asset path goes to the bundle the
// catalogue names for it, downloaded and held by the bundle manager. An asset that no bundle
// holds, or whose bundle or asset cannot be had, comes from the packed resources.
//
// It serves only from an object template of the kernel that holds it (the shipped one does not);
// the kernel's service resolver then picks it over the resources-only manager.
#include <memory>
#include <string>
#include <vector>

#include "foundation/ServerAddress.h"
#include "foundation/json/DataElement.h"
#include "kernel/interfaces/IAssetManager.h"
#include "presentation/assets/AssetCatalog.h"
#include "presentation/assets/BundleManager.h"

namespace presentation {

template <class T>
class LoadFromBundleTask;

class AssetManager : public BundleManager, public kernel::IAssetManager {
public:
    using AssetCatalog = presentation::AssetCatalog;
    template <class T>
    using LoadFromBundleTask = presentation::LoadFromBundleTask<T>;
    using ValueHandler = std::function<void(const foundation::json::DataElementPtr&)>;

    foundation::ServerAddress assetServerAddress{"127.0.0.1", 8000};

    template <class V>
    void Fields(V& v) {
        BundleManager::Fields(v);
        v("assetServerAddress", assetServerAddress);
    }

    void OnStarted() override;
    int LoggerModule() const { return _loggerModule; }

    // A task of the resolver's factory that fetches and installs the catalogue; it ends Done
    // whatever the reply, with an empty catalogue when the reply gives none.
    std::shared_ptr<kernel::ITask<>> GetInitializer(kernel::IServiceResolver& resolver) override;
    eng::Routine Init();
    // GETs the address and hands the handler the parsed reply, or no document on an error or a
    // reply that is not JSON.
    eng::Routine LoadValue(std::string url, ValueHandler handler);

    bool CatalogReady() const { return _catalog != nullptr; }
    // Yields once per frame until a catalogue is installed.
    eng::Routine CatalogWaiter();
    // The bundle, respectively the name inside it, of an asset path; empty when the catalogue
    // has none.
    std::string GetBundleName(const std::string& assetPath) const;
    std::string GetAssetName(const std::string& assetPath) const;

    using IResourceLibrary::GetResource;
    // At once, from a bundle that is held already, else from the packed resources; nothing is
    // downloaded. The cascading flag is not used.
    std::shared_ptr<eng::Asset> GetResource(const std::string& path, bool isCascading,
                                            eng::AssetTest test) override;
    // A new, unstarted task that loads the path from its bundle (downloading it when needed),
    // else from the packed resources; it ends Done, with no result when the path is found
    // nowhere.
    std::shared_ptr<kernel::ITask<std::shared_ptr<eng::Asset>>> LoadResource(
        const std::string& path) override;
    void LoadResources(const std::vector<std::string>& names,
                       std::function<void(const kernel::ResourceMap&)> handler) override;
    // Downloads the named bundles one after another (empty names skipped).
    kernel::RoutineMaker GetBundleCacher(const std::vector<std::string>& bundleNames) override;
    // The same for the bundles of the given asset paths, each bundle once.
    kernel::RoutineMaker GetResourceCacher(const std::vector<std::string>& resourceNames) override;

private:
    void InstallCatalog(const foundation::json::DataElementPtr& document);

    int _loggerModule = 0;
    std::unique_ptr<AssetCatalog> _catalog;
};

}  // namespace presentation
