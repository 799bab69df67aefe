/*
 * Formats the settings record as one line for the load log, with the property list turned into
 * text of its own first.
 */
#include "data/models/SettingsStateData.h"

#include "foundation/extensions/ICollectionExtensions.h"
#include "foundation/text/Format.h"

namespace data {

std::string SettingsStateData::ToLogString() const {
    return foundation::Format(
        "SettingsStateData: Sound:{0}, Music:{1}, Vibration:{2}, Language:{3}, Properties:{4}",
        sound, music, vibration, language,
        foundation::ICollectionExtensions::ArrayString(properties));
}

}  // namespace data
