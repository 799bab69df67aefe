#pragma once
// The read context of content files: field values may name assets ({"asset": "path"}), and in
// scenes and templates also objects of the same file ({"ref": "id"}, {"ref": "id#Type"}). Plain
// record reads that meet an asset value use the resource store; object references need a scene
// or template being built (the object builder's context).
#include <memory>
#include <string_view>

#include "engine/Asset.h"
#include "meta/JsonFwd.h"
#include "meta/ReadContext.h"

namespace eng {

class AssetLookup;
class Object;

class ContentReadContext : public meta::ReadContext {
public:
    // `assets` null: the resource store of the running engine.
    explicit ContentReadContext(bool unknownKeysAreErrors, AssetLookup* assets = nullptr)
        : meta::ReadContext(unknownKeysAreErrors), assets_(assets) {}

    // The object or component a reference value names; null after reporting an error.
    // Owned by the world (the object being loaded); null after reporting why.
    virtual Object* ResolveRef(const meta::Json& value);

    void SetAssets(AssetLookup* assets) { assets_ = assets; }
    // Not owned; null: the resource store of the running engine.
    AssetLookup* Assets() const { return assets_; }

private:
    AssetLookup* assets_;
};

// Reads an asset value ({"asset": "path"}, or {"assetId": n} in a copy of a scene object) into an
// asset that passes `test`; errors go to the context.
std::shared_ptr<Asset> ReadAssetValue(const meta::Json& value, AssetTest test,
                                      std::string_view typeName, meta::ReadContext& context);
// The JSON form of an asset value: its path, or its serial for a run-time asset; null for none.
meta::Json WriteAssetValue(const Asset* asset);

}  // namespace eng
