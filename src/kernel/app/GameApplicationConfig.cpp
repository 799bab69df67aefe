/*
 * Finds framework resources by probing four folders from most to least specific, and builds
 * configuration from what it finds. A single resource comes from the first folder that has it; a
 * configuration document is merged from every folder that has a part. The merged tree goes into a
 * static cache keyed by resource name, so it outlasts the call and is shared by its readers. The
 * logger set-up is one such reader: it turns the "logger" document into module thresholds.
 */
#include <vector>

#include "engine/App.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "foundation/log/LoggerModules.h"
#include "foundation/text/Format.h"
#include "kernel/app/GameApplication.h"
#include "kernel/managers/ProbeResource.h"

namespace kernel {

using foundation::CoreLogger;
using foundation::Format;
using foundation::LoggerModules;

const std::string GameApplication::s_frameworkResourcePath = "Framework";
const std::string GameApplication::s_applicationResourceName = "Morvask_Application";
const std::string GameApplication::s_defaultConfigName = "gameConfig";
std::map<std::string, foundation::json::DataElementPtr> GameApplication::s_config;

// A local folder outranks a platform one: for a platform named "P" the order is
// "P/LocalFramework", "LocalFramework", "P/Framework", "Framework". Both lookups below depend on
// this order.
std::vector<std::string> GameApplication::FrameworkFolders() {
    const std::string& platform = eng::App::Platform();
    const std::string local = "Local" + s_frameworkResourcePath;
    return {platform + "/" + local, local, platform + "/" + s_frameworkResourcePath,
            s_frameworkResourcePath};
}

std::shared_ptr<eng::Asset> GameApplication::LoadFrameworkResource(const std::string& name,
                                                                   eng::AssetTest test) {
    const std::vector<std::string> folders = FrameworkFolders();
    for (size_t i = 0; i < folders.size(); ++i) {
        if (auto found = ProbeResource(folders[i] + "/" + name, test)) return found;
        // The last folder has no successor to name, so its miss is reported by the warning after
        // the loop.
        if (i + 1 < folders.size()) {
            CoreLogger::LogInfo(LoggerModules::GameApplication, [&] {
                return Format("resource {0} not found in {1}, looking in {2}...", name, folders[i],
                              folders[i + 1]);
            });
        }
    }
    CoreLogger::LogWarning(LoggerModules::GameApplication, [&] {
        return Format("resource {0} not found in framework paths!", name);
    });
    return nullptr;
}

std::function<std::shared_ptr<eng::Asset>(const std::string&)> GameApplication::FrameworkLookup() {
    return [](const std::string& name) { return LoadFrameworkResource(name); };
}

// Folders without the resource are skipped silently and the order is kept, so element 0 is the
// most specific hit and an empty result means no folder had it.
std::vector<std::shared_ptr<eng::Asset>> GameApplication::LoadCascadingFrameworkResource(
    const std::string& name, eng::AssetTest test) {
    std::vector<std::shared_ptr<eng::Asset>> found;
    for (const std::string& folder : FrameworkFolders()) {
        if (auto asset = ProbeResource(folder + "/" + name, test))
            found.push_back(std::move(asset));
    }
    return found;
}

foundation::json::DataElementPtr GameApplication::GetConfiguration(const std::string& id) {
    const std::string name = "Config/" + (id.empty() ? s_defaultConfigName : id);
    if (auto cached = s_config.find(name); cached != s_config.end()) return cached->second;
    const auto documents = LoadCascadingFrameworkResource(name, &eng::IsAssetOf<eng::TextAsset>);
    // A miss is not cached, so the next request for the same id probes all the folders again.
    if (documents.empty()) return foundation::json::DataElement::Null();
    // A document that does not parse throws to the caller and nothing is cached.
    foundation::json::DataElementPtr merged = foundation::json::DataElement::Parse(
        static_cast<const eng::TextAsset&>(*documents[0]).Text());
    // The most specific document is the base and the more general ones are merged into it in
    // folder order. The casts rely on the TextAsset test passed to the lookup.
    for (size_t i = 1; i < documents.size(); ++i) {
        merged->Merge(foundation::json::DataElement::Parse(
            static_cast<const eng::TextAsset&>(*documents[i]).Text()));
    }
    s_config[name] = merged;
    return merged;
}

void GameApplication::LoadLoggerConfig() {
    const foundation::json::DataElementPtr document = GetConfiguration("logger");
    if (document->IsNull()) return;
    CoreLogger::LogDebug(
        loggerModule_,
        "/////////////////////////// setting logger thresholds ////////////////////////");
    // Without "Default" every module starts from 0, so the document alone decides what is quiet.
    const int threshold =
        document->ContainsKey("Default")
            ? CoreLogger::Severity::ParseSeverity(
                  foundation::json::DataElement::ToText(document->Item("Default")))
            : 0;
    // The names are copied first, so no threshold is set while the logger's own module collection
    // is being iterated.
    std::vector<std::string> modules;
    for (const std::string& module : CoreLogger::Modules()) modules.push_back(module);
    for (const std::string& module : modules)
        CoreLogger::SetThreshold(std::string_view(module), threshold);
    CoreLogger::SetThreshold(threshold);
    // Must follow the blanket pass above, which would otherwise overwrite the thresholds the
    // document gives to single modules.
    for (const foundation::json::DataPair& pair : document->GetDataPairs()) {
        CoreLogger::SetThreshold(std::string_view(pair.first),
                                 CoreLogger::Severity::ParseSeverity(
                                     foundation::json::DataElement::ToText(pair.second)));
    }
}

}  // namespace kernel
