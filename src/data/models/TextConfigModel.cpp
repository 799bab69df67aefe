/*
 * Finds a text by a linear scan of the loaded rows, reading the settings' language afresh on each
 * call.
 */
#include "data/models/TextConfigModel.h"

namespace data {

std::string TextConfigModel::GetText(const std::string& key) const {
    const std::string language = settings->Language();
    for (const TextConfigData& text : _configs) {
        if (text.key == key && text.lang == language) return text.value;
    }
    return key;
}

}  // namespace data
