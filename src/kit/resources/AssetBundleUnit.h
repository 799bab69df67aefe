#pragma once
// The asset bundle holders, one per configured bundle, made only while the bundle's location is
// loaded, with the holders of its dependencies made on the way (a dependency that has none is
// left out of the list).
#include <memory>
#include <optional>
#include <vector>

#include "kit/resources/AssetBundleHolder.h"
#include "kit/resources/LoadHolderUnit.h"
#include "kit/resources/ResourceConfigData.h"

namespace kit {

class LocationUnit;

class AssetBundleUnit
    : public LoadHolderUnit<AssetBundleHolder, AssetBundleLoadRequest, AssetBundleData> {
public:
    explicit AssetBundleUnit(const LocationUnit& locations) : locations_(locations) {}

    [[nodiscard]] std::optional<std::vector<AssetBundleHolder*>> GetDependencies(
        const std::optional<std::vector<const AssetBundleData*>>& datas);

protected:
    std::unique_ptr<AssetBundleHolder> CreateHolder(const AssetBundleData& data) override;

private:
    const LocationUnit& locations_;
};

}  // namespace kit
