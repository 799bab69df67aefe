#include "data/models/BindingData.h"

#include "foundation/extensions/ICollectionExtensions.h"
#include "foundation/text/Format.h"

namespace data {

std::string BindingData::ToString() const {
    return foundation::Format("{{ Bind:{0}, To:{1}, Options:{2} }}", Bind, To,
                              foundation::ICollectionExtensions::ArrayString(Options));
}

}  // namespace data
