/*
 * Builds the log text of a text row from its four fields, in the order they are declared.
 */
#include "data/models/TextConfigData.h"

#include "foundation/text/Format.h"

namespace data {

std::string TextConfigData::ToLogString() const {
    return foundation::Format("TextConfigData: Id:{0}, Key: {1}, Value: {2}, Lang:{3}", id, key,
                              value, lang);
}

}  // namespace data
