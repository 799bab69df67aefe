#pragma once
// The location holders, one per configured location: streaming, server or on-demand by the
// record's kind; any other kind has none.
#include <memory>

#include "kit/resources/LoadHolderUnit.h"
#include "kit/resources/LocationHolder.h"
#include "kit/resources/ResourceConfigData.h"

namespace kit {

class LocationUnit : public LoadHolderUnit<LocationHolder, LocationLoadRequest, LocationData> {
protected:
    std::unique_ptr<LocationHolder> CreateHolder(const LocationData& data) override;
};

}  // namespace kit
