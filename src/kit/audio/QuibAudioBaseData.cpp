/*
 * Keeps the names for each audio id and draws one at random on lookup.
 */
#include "kit/audio/QuibAudioBaseData.h"

#include "engine/Random.h"

namespace kit {

void QuibAudioBaseData::AddAudioData(QuibAudioID audioId, std::vector<std::string> names) {
    if (names.empty()) return;
    // try_emplace leaves an existing entry alone, so the first list given for an id stays.
    m_AudioDataDic.try_emplace(audioId, std::move(names));
}

std::string QuibAudioBaseData::GetAudioName(QuibAudioID audioId) {
    auto it = m_AudioDataDic.find(audioId);
    if (it == m_AudioDataDic.end() || it->second.empty()) return {};
    const auto& names = it->second;
    return names[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(names.size())))];
}

}  // namespace kit
