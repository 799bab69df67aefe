#include "kit/resources/LocationUnit.h"

#include "kit/resources/ResourceSettings.h"

namespace kit {

std::unique_ptr<LocationHolder> LocationUnit::CreateHolder(const LocationData& data) {
    switch (data.Location) {
        case LocationType::Streaming:
            return std::make_unique<StreamingLocationHolder>(
                ResourceStreamingLocation::RuntimeAssetBundleFullRootPath());
        case LocationType::Server:
            return std::make_unique<ServerLocationHolder>(
                ResourceServerLocation::AssetBundleFullRootUri());
        case LocationType::ODR:
            return std::make_unique<ODRLocationHolder>(data.Id);
    }
    return nullptr;
}

}  // namespace kit
