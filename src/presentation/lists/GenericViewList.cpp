/*
 * Holds the part of the list that does not depend on its item types, so it is compiled once:
 * finding the resource library, filling a template record from its path, and writing the log
 * lines.
 */
#include "presentation/lists/GenericViewList.h"

#include "foundation/log/CoreLogger.h"
#include "kernel/app/GameApplication.h"
#include "meta/RuntimeTypeName.h"

namespace presentation::viewlist {

// Null while there is no kernel instance; LoadTemplate accepts that null and leaves the record as
// it is.
kernel::IResourceLibrary* KernelLibrary() {
    kernel::IGameApplication* kernel = kernel::GameApplication::Instance();
    return kernel ? kernel->AssetManager().Get() : nullptr;
}

void LoadTemplate(data::PrefabData& record, kernel::IResourceLibrary* library) {
    // A template already in the record wins over its path, and an empty path is no error. Only a
    // lookup that was tried and failed is logged.
    if (record.itemPrefab || record.itemPrefabPath.empty() || !library) return;
    auto loaded = library->GetResource<eng::ObjectTemplate>(record.itemPrefabPath);
    if (loaded) {
        record.itemPrefab = std::move(loaded);
        return;
    }
    foundation::CoreLogger::LogError("GenericViewList", [&] {
        return "LoadPrefab cannot find the item template at " + record.itemPrefabPath;
    });
}

void LogMissingTemplate() {
    foundation::CoreLogger::LogError("GenericViewList", "AddItemGo is missing its template");
}

void LogMissingComponent(const eng::SceneObject& object, const std::type_info& view) {
    foundation::CoreLogger::LogError("GenericViewList", [&] {
        return "AddItem " + object.Name() + " missing component " + meta::RuntimeShortName(view);
    });
}

void LogIgnored(const char* module, const std::string& text) {
    foundation::CoreLogger::LogWarning(module, text);
}

}  // namespace presentation::viewlist
