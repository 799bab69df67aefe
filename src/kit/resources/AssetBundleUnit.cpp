/*
 * Builds bundle holders recursively: CreateHolder asks GetDependencies for the dependencies'
 * holders, which come from GetOrCreateHolder and so may pass through CreateHolder again. The
 * recursion stops at records that already have a holder or list no dependencies.
 */
#include "kit/resources/AssetBundleUnit.h"

#include "kit/resources/LocationUnit.h"

namespace kit {

std::optional<std::vector<AssetBundleHolder*>> AssetBundleUnit::GetDependencies(
    const std::optional<std::vector<const AssetBundleData*>>& datas) {
    if (!datas) return std::nullopt;
    std::vector<AssetBundleHolder*> holders;
    for (const AssetBundleData* data : *datas) {
        if (AssetBundleHolder* holder = GetOrCreateHolder(*data)) holders.push_back(holder);
    }
    return holders;
}

std::unique_ptr<AssetBundleHolder> AssetBundleUnit::CreateHolder(const AssetBundleData& data) {
    const std::string& locationId = data.InLocation ? data.InLocation->Id : std::string();
    LocationHolder* location = locations_.GetLoadedHolder(locationId);
    // Checked before the dependencies are resolved, so a bundle whose location is not loaded
    // creates no holders for them either.
    if (!location) {
        ResourceDebug::Log(
            "{0}->CreateHolder: can NOT create asset bundle holder because location [{1}] not be "
            "loaded.",
            ClassName(), locationId);
        return nullptr;
    }
    return std::make_unique<AssetBundleHolder>(data.Id, GetDependencies(data.DependencyDatas),
                                               *location);
}

}  // namespace kit
