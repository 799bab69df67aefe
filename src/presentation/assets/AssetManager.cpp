/*
 * Finds assets by path, in downloaded bundles when the catalogue and the bundle cache have them
 * and in the packed resources otherwise. The initializer task runs Init, which fetches the
 * catalogue through LoadValue and hands the reply to InstallCatalog. From then on _catalog turns a
 * path into a bundle name and an asset name, and the loading and caching methods build on those
 * two lookups. Caching by resource path needs the catalogue in place first, since without one no
 * path has a bundle.
 */
#include "presentation/assets/AssetManager.h"

#include <algorithm>
#include <exception>

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "foundation/json/DataArray.h"
#include "foundation/log/CoreLogger.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/text/Format.h"
#include "kernel/managers/EngineAssetManager.h"
#include "kernel/services/IServiceResolver.h"
#include "kernel/tasks/EnumerableAction.h"
#include "presentation/assets/LoadFromBundleTask.h"

namespace presentation {

using foundation::CoreLogger;
using foundation::Format;

void AssetManager::OnStarted() { _loggerModule = foundation::LoggerModules::AssetManager; }

std::shared_ptr<kernel::ITask<>> AssetManager::GetInitializer(kernel::IServiceResolver& resolver) {
    return resolver.TaskFactory().FromEnumerableAction([this] { return Init(); });
}

eng::Routine AssetManager::Init() {
    const std::string url = "http://" + assetServerAddress.ToString() + "/api/assetcatalogs";
    // Named, not a temporary of the co_yield: g++ may destroy those twice.
    eng::Routine load = LoadValue(url, [this](const foundation::json::DataElementPtr& document) {
        InstallCatalog(document);
    });
    co_yield std::move(load);
}

// A catalogue is installed whatever came back: a null document, something other than an array and
// an empty array all give the empty one. Of an array, only the first element is read.
void AssetManager::InstallCatalog(const foundation::json::DataElementPtr& document) {
    if (document && dynamic_cast<const foundation::json::DataArray*>(document.get()) &&
        document->Count() > 0) {
        CoreLogger::LogInfo(_loggerModule,
                            [&] { return Format("received catalog: {0}", document->ToString()); });
        _catalog = std::make_unique<AssetCatalog>(document->Item(0));
        return;
    }
    CoreLogger::LogWarning(_loggerModule,
                           "response is not a json array - no catalog will be available");
    _catalog = std::make_unique<AssetCatalog>();
}

// The url and handler are taken by value because a coroutine keeps its parameters across the wait,
// when the caller's own may be gone. A run to the end calls the handler, if there is one, exactly
// once, with null after a failed request or unreadable text.
eng::Routine AssetManager::LoadValue(std::string url, ValueHandler handler) {
    CoreLogger::LogInfo(_loggerModule, [&] { return Format("url {0} requested", url); });
    const auto request = eng::WebRequest::Get(url)->Send();
    const eng::AsyncOperationPtr waiting = request;
    co_yield waiting;
    // Stepped back to back (a blocking kernel start) the wait passes at once: wait here instead.
    if (!request->IsDone()) request->WaitBlocking(eng::WebRequest::kDefaultTimeout);
    if (!request->Error().empty()) {
        CoreLogger::LogWarning(_loggerModule, [&] {
            return Format("failed to retrieve url - {0}", request->Error());
        });
        if (handler) handler(nullptr);
        co_return;
    }
    foundation::json::DataElementPtr document;
    try {
        document = foundation::json::DataElement::Parse(request->Text());
    } catch (const std::exception&) {
        document = nullptr;  // not JSON: the handler gets no document
    }
    // Called outside the try block, so an exception thrown by the handler is not mistaken for a
    // parse error.
    if (handler) handler(document);
}

// Waits a frame at a time, and not at all if the catalogue is ready at the start.
eng::Routine AssetManager::CatalogWaiter() {
    while (!CatalogReady()) co_yield eng::NextFrame{};
}

std::string AssetManager::GetBundleName(const std::string& assetPath) const {
    // Before a catalogue is installed a path gives the same empty name as a path with no bundle.
    if (!_catalog) return {};
    return foundation::json::DataElement::ToText(_catalog->Item(assetPath)->Item("bundle"));
}

std::string AssetManager::GetAssetName(const std::string& assetPath) const {
    if (!_catalog) return {};
    return foundation::json::DataElement::ToText(_catalog->Item(assetPath)->Item("name"));
}

// Answers at once, without starting a download: a bundle that GetBundle does not return means a
// load from the packed resources. The bool is ignored.
std::shared_ptr<eng::Asset> AssetManager::GetResource(const std::string& path, bool,
                                                      eng::AssetTest test) {
    const float start = eng::Time::RealTimeSinceStartup();
    const std::string bundleName = GetBundleName(path);
    const auto bundle = BundleManager::GetBundle(bundleName, 0);
    if (!bundle) {
        CoreLogger::LogDebug(_loggerModule, [&] {
            return Format(
                "unable to obtain bundle {0} from cache; loading {1} locally in {2} seconds",
                bundleName, path, eng::Time::RealTimeSinceStartup() - start);
        });
        // The packed resources are looked up by the full path, while a bundle is asked for the
        // catalogue's name for the asset.
        return eng::Resources::Load(path, test);
    }
    auto asset = bundle->LoadAsset(GetAssetName(path), test);
    CoreLogger::LogDebug(_loggerModule, [&] {
        return Format("resource {0} requested immediately, loaded from bundle {1} in {2} seconds",
                      path, bundleName, eng::Time::RealTimeSinceStartup() - start);
    });
    return asset;
}

std::shared_ptr<kernel::ITask<std::shared_ptr<eng::Asset>>> AssetManager::LoadResource(
    const std::string& path) {
    CoreLogger::LogDebug(_loggerModule, [&] {
        return Format("resource {0} requested - adding a loader task from bundle", path);
    });
    return std::make_shared<LoadFromBundleTask<eng::Asset>>(*this, path);
}

// Every name goes through LoadResource, so a batch loads in the same way as a single request.
void AssetManager::LoadResources(const std::vector<std::string>& names,
                                 std::function<void(const kernel::ResourceMap&)> handler) {
    kernel::EngineAssetManager::CollectResources(
        names, [this](const std::string& name) { return LoadResource(name); }, std::move(handler));
}

// Nothing is downloaded here; the result makes the routine that does it. Each step copies its
// bundle name but holds a plain pointer to this manager, which must outlive the returned maker.
// Repeated names are kept, so callers remove them.
kernel::RoutineMaker AssetManager::GetBundleCacher(const std::vector<std::string>& bundleNames) {
    std::vector<kernel::RoutineMaker> downloads;
    for (const std::string& name : bundleNames) {
        if (name.empty()) continue;
        downloads.push_back([this, name] { return DownloadAndCache(name, nullptr, 0); });
    }
    return kernel::EnumerableAction::Serialize(std::move(downloads));
}

// Bundles are looked up now, not when the returned maker runs, so a catalogue that arrives in
// between has no effect on it. Three paths whose bundles are "ui", "ui" and none lead to a single
// download of "ui".
kernel::RoutineMaker AssetManager::GetResourceCacher(
    const std::vector<std::string>& resourceNames) {
    std::vector<std::string> bundles;
    for (const std::string& path : resourceNames) {
        const std::string bundle = GetBundleName(path);
        // A linear search keeps the bundles in the order in which the paths first need them.
        if (!bundle.empty() && std::find(bundles.begin(), bundles.end(), bundle) == bundles.end()) {
            bundles.push_back(bundle);
        }
    }
    return GetBundleCacher(bundles);
}

}  // namespace presentation
