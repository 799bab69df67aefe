#include "presentation/assets/AssetCatalog.h"

#include "foundation/json/DataValue.h"

namespace presentation {

namespace {
bool IsArray(const data::DataElementPtr& node) {
    return node && node->DataType() == data::DataType::Array;
}
}  // namespace

AssetCatalog::AssetCatalog()
    : _data(data::DataElement::Null()), _index(std::make_shared<data::DataObject>()) {}

AssetCatalog::AssetCatalog(data::DataElementPtr catalog) : AssetCatalog() {
    if (!catalog) return;
    _data = std::move(catalog);
    const data::DataElementPtr bundles = _data->Item("assetbundle_set");
    if (!IsArray(bundles)) return;
    for (int b = 0; b < bundles->Count(); ++b) {
        const data::DataElementPtr bundle = bundles->Item(b);
        if (!bundle) continue;
        const std::string bundleName = data::DataElement::ToText(bundle->Item("path"));
        const data::DataElementPtr assets = bundle->Item("asset_set");
        if (!IsArray(assets)) continue;
        for (int a = 0; a < assets->Count(); ++a) {
            const data::DataElementPtr asset = assets->Item(a);
            if (!asset) continue;
            const std::string path = data::DataElement::ToText(asset->Item("path"));
            if (path.empty()) continue;
            auto entry = std::make_shared<data::DataObject>();
            entry->Add("name", asset->Item("name"));
            entry->Add("bundle", data::DataElement::ToDataPrimitive(bundleName));
            _index->SetItem(path, std::move(entry));
        }
    }
}

data::DataElementPtr AssetCatalog::Item(std::string_view key) const {
    const data::DataElementPtr entry = _index->Item(key);
    return entry ? entry : data::DataElement::Null();
}

}  // namespace presentation
