#pragma once
// The clip names of each sound event, a data asset: "CustomSoundMapping" when the resources hold
// it, else "SoundMapping", else these defaults. Playing an event picks one name of its list at
// random.
#include <memory>
#include <string>
#include <vector>

#include "engine/DataAsset.h"

namespace presentation {

class SoundMapping : public eng::DataAsset {
public:
    static constexpr const char* kClipFolder = "Sounds/";

    std::vector<std::string> GeneralButtonClick{"general_button"};
    std::vector<std::string> MenuSlideIn{"menu_slide_in"};
    std::vector<std::string> MenuSlideOut{"menu_slide_out"};
    std::vector<std::string> MatchStart{"match_start"};
    std::vector<std::string> MatchEndList{"match_start"};

    template <class V>
    void Fields(V& v) {
        v("GeneralButtonClick", GeneralButtonClick);
        v("MenuSlideIn", MenuSlideIn);
        v("MenuSlideOut", MenuSlideOut);
        v("MatchStart", MatchStart);
        v("MatchEndList", MatchEndList);
    }

    // Loaded on first use and kept for the run.
    static const SoundMapping& Map();
    // "Sounds/" + a name drawn at random from the list; empty, with a warning, for an empty list.
    [[nodiscard]] static std::string GetSoundClipPathForEventType(
        const std::vector<std::string>& soundList);
    [[nodiscard]] static std::string GetSoundClipPathForEventType(const std::string& soundName);

private:
    static std::shared_ptr<SoundMapping> map_;
};

}  // namespace presentation
