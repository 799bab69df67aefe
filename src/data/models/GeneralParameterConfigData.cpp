#include "data/models/GeneralParameterConfigData.h"

#include "foundation/text/Format.h"

namespace data {

std::string GeneralParameterConfigData::ToLogString() const {
    return foundation::Format(
        "GeneralParameterConfigData: Id:{0}, Type:{1}, Value:{2}, Description:{3}", id, type, value,
        description);
}

}  // namespace data
