#pragma once
// The asset catalogue from the asset server: which bundle holds each asset path, and the asset's
// name inside it. Built from the catalogue object of the reply:
//   {"assetbundle_set": [{"path": "<bundle>", "asset_set": [{"path": "<asset path>",
//                                                            "name": "<name in the bundle>"}]}]}
// Other members are ignored, and so are entries of the wrong shape; a later entry for the same
// asset path replaces an earlier one.
#include <memory>
#include <string_view>

#include "foundation/json/DataElement.h"
#include "foundation/json/DataObject.h"

namespace presentation {

class AssetCatalog {
public:
    // The empty catalogue: every asset comes from the packed resources.
    AssetCatalog();
    explicit AssetCatalog(foundation::json::DataElementPtr catalog);

    // {"name": <the asset's name node>, "bundle": "<bundle name>"} for the path; the Null node
    // when the catalogue has no entry for it.
    foundation::json::DataElementPtr Item(std::string_view key) const;
    int Count() const { return _index->Count(); }

private:
    foundation::json::DataElementPtr _data;
    std::shared_ptr<foundation::json::DataObject> _index;
};

}  // namespace presentation
