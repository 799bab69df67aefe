#pragma once
// The audio-id table's base: each id names one or more sounds, one of which is drawn at random.
// A subclass fills the table in InitAudioDatas, which its constructor runs (a virtual call from
// this base's constructor would not reach the subclass).
#include <map>
#include <string>
#include <vector>

#include "kit/audio/IQuibAudioData.h"

namespace kit {

class QuibAudioBaseData : public IQuibAudioData {
public:
    // The empty name for an id without names.
    std::string GetAudioName(QuibAudioID audioId) override;

protected:
    // An id is entered once, and only with at least one name.
    void AddAudioData(QuibAudioID audioId, std::vector<std::string> names);

    std::map<QuibAudioID, std::vector<std::string>> m_AudioDataDic;
};

}  // namespace kit
