/*
 * Builds the row's log text from its bindings alone, which the collection helper turns into text;
 * the id is left out.
 */
#include "data/models/ZARNConfigData.h"

#include "foundation/extensions/ICollectionExtensions.h"
#include "foundation/text/Format.h"

namespace data {

std::string ZARNConfigData::ToLogString() const {
    return foundation::Format("ZarnConfigData: Bindings:{0}",
                              foundation::ICollectionExtensions::ArrayString(bindings));
}

}  // namespace data
