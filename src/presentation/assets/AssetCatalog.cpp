/*
 * Flattens the server's nested catalogue into an index keyed by asset path, so a lookup is one
 * step and not a walk over the bundles. The constructor that takes a catalogue first delegates to
 * the empty one, so each early return leaves a valid empty index.
 */
#include "presentation/assets/AssetCatalog.h"

#include "foundation/json/DataValue.h"

namespace presentation {

namespace {
bool IsArray(const foundation::json::DataElementPtr& node) {
    return node && node->DataType() == foundation::json::DataType::Array;
}
}  // namespace

AssetCatalog::AssetCatalog()
    : _data(foundation::json::DataElement::Null()),
      _index(std::make_shared<foundation::json::DataObject>()) {}

AssetCatalog::AssetCatalog(foundation::json::DataElementPtr catalog) : AssetCatalog() {
    if (!catalog) return;
    _data = std::move(catalog);
    const foundation::json::DataElementPtr bundles = _data->Item("assetbundle_set");
    if (!IsArray(bundles)) return;
    for (int b = 0; b < bundles->Count(); ++b) {
        const foundation::json::DataElementPtr bundle = bundles->Item(b);
        if (!bundle) continue;
        const std::string bundleName = foundation::json::DataElement::ToText(bundle->Item("path"));
        const foundation::json::DataElementPtr assets = bundle->Item("asset_set");
        if (!IsArray(assets)) continue;
        for (int a = 0; a < assets->Count(); ++a) {
            const foundation::json::DataElementPtr asset = assets->Item(a);
            if (!asset) continue;
            const std::string path = foundation::json::DataElement::ToText(asset->Item("path"));
            if (path.empty()) continue;
            // An asset "icons/a" named "a" in bundle "ui" is stored under "icons/a" as name "a"
            // and bundle "ui".
            auto entry = std::make_shared<foundation::json::DataObject>();
            entry->Add("name", asset->Item("name"));
            entry->Add("bundle", foundation::json::DataElement::ToDataPrimitive(bundleName));
            _index->SetItem(path, std::move(entry));
        }
    }
}

foundation::json::DataElementPtr AssetCatalog::Item(std::string_view key) const {
    // Callers chain a second Item onto the result, so a missing entry has to come back as the Null
    // node and not as a null pointer.
    const foundation::json::DataElementPtr entry = _index->Item(key);
    return entry ? entry : foundation::json::DataElement::Null();
}

}  // namespace presentation
