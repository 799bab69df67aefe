/*
 * Translates asset references between JSON and assets in memory. ReadAssetValue accepts a serial
 * or a path and reports problems to the caller's context, and WriteAssetValue produces the same
 * two forms, so a written value can be read back.
 */
#include "engine/ContentReadContext.h"

#include <string>

#include "engine/AssetLookup.h"
#include "engine/ContentFiles.h"
#include "engine/ResourceStore.h"
#include "meta/Json.h"

namespace eng {

// The default for contexts that build no objects; one that does must override it.
Object* ContentReadContext::ResolveRef(const meta::Json&) {
    Error("object references are only allowed in scenes and object templates");
    return nullptr;
}

std::shared_ptr<Asset> ReadAssetValue(const meta::Json& value, AssetTest test,
                                      std::string_view typeName, meta::ReadContext& context) {
    // A JSON null is a valid "no asset" and reports nothing, so a null result alone does not mean
    // failure: ask the context.
    if (value.is_null()) return nullptr;
    if (value.is_object() && value.size() == 1 && value.contains("assetId")) {
        const auto& id = value["assetId"];
        auto asset = id.is_number_unsigned() ? Asset::FindLive(id.get<std::uint64_t>()) : nullptr;
        if (!asset || !test(*asset)) context.Error("the asset copied from the original is gone");
        return asset;
    }
    // end() stands for every wrong shape, so a non-object, an extra key and a missing "asset"
    // share one message.
    const auto path = value.is_object() && value.size() == 1 ? value.find("asset") : value.end();
    if (path == value.end() || !path->is_string()) {
        context.Error("expected {\"asset\": \"path\"}");
        return nullptr;
    }
    const std::string& text = path->get_ref<const std::string&>();
    const auto clean = ContentFiles::CleanPath(text);
    if (!clean) {
        context.Error("asset path refused: '" + text + "'");
        return nullptr;
    }
    // A plain read context makes this cast null instead of throwing, and the resource store is
    // then used.
    auto* content = dynamic_cast<ContentReadContext*>(&context);
    AssetLookup* assets =
        content && content->Assets() ? content->Assets() : &ResourceStore::Current();
    auto asset = assets->Find(*clean, test);
    if (!asset) context.Error("no " + std::string(typeName) + " at '" + *clean + "'");
    return asset;
}

meta::Json WriteAssetValue(const Asset* asset) {
    // Becomes a JSON null, which ReadAssetValue takes as no asset.
    if (!asset) return nullptr;
    // A serial is looked up among live assets only, so this form serves copies made while the
    // asset exists.
    if (asset->Path().empty() || asset->IsUnloaded()) return {{"assetId", asset->Serial()}};
    return {{"asset", asset->Path()}};
}

}  // namespace eng
