/*
 * Copies the whole record first, then resets pdata in the copy alone.
 */
#include "kit/records/QuibGlobalRecordData.h"

namespace kit {

std::unique_ptr<data::IStateData> QuibGlobalRecordData::Clone() const {
    auto copy = std::make_unique<QuibGlobalRecordData>(*this);
    copy->pdata = meta::JsonValue();
    return copy;
}

}  // namespace kit
