/*
 * Builds a data asset from its JSON file: the type name selects a registered type, a new instance
 * is created, and its fields are filled from the file. Problems are logged and end in null, so a
 * partly read asset is not handed out.
 */
#include "engine/DataAssetLoader.h"

#include <string>

#include "engine/Console.h"
#include "engine/ContentFileContext.h"
#include "engine/DataAsset.h"
#include "meta/Json.h"
#include "meta/Registry.h"

namespace eng {

std::shared_ptr<Asset> DataAssetLoader::Load(const AssetSource& source) {
    const auto parsed = ReadContentJson(source);
    if (!parsed) return nullptr;
    const meta::Json& json = *parsed;
    // A body that is not an object takes the same error path as a missing "type".
    const auto type = json.is_object() ? json.find("type") : json.end();
    if (type == json.end() || !type->is_string()) {
        Console::LogError(source.displayName +
                          ": expected {\"type\": \"<data asset type>\", \"fields\": {...}}");
        return nullptr;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const meta::TypeInfo* info = meta::Registry::Global().FindByName(typeName);
    std::unique_ptr<Asset> made = info ? info->Create<Asset>() : nullptr;
    // The name may belong to a registered type that is another sort of asset, so the instance
    // itself is tested.
    if (!made || !dynamic_cast<DataAsset*>(made.get())) {
        Console::LogError(source.displayName + ": '" + typeName +
                          "' is not a registered data asset type");
        return nullptr;
    }
    ContentFileContext context(source);
    // Goes through all the keys, so that one load reports every misspelt one.
    for (auto it = json.begin(); it != json.end(); ++it) {
        if (it.key() != "type" && it.key() != "fields") {
            meta::ReadContext::Segment segment(context, it.key());
            context.Error("unknown key");
        }
    }
    // Without "fields" the asset keeps the values it was created with.
    if (const auto fields = json.find("fields"); fields != json.end()) {
        meta::ReadContext::Segment segment(context, "fields");
        // Casting to void* gives the start of the complete object, which may differ from the
        // address of its Asset base.
        info->ReadFields(dynamic_cast<void*>(made.get()), *fields, context);
    }
    if (context.Failed()) return nullptr;
    return std::shared_ptr<Asset>(std::move(made));
}

}  // namespace eng
