#pragma once
// A developer's drop-down of the kit's scenes: "None", then every scene of the scene table that
// is not excluded (by default the cover page and the map), in the table's order. Choosing one
// enters it through the main controller.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Dropdown.h"
#include "kit/base/KitTypes.h"

namespace devtools {

class SimpleSceneSwitcher : public eng::Behaviour {
public:
    eng::Ref<eng::Dropdown> _dropdown;  // the first drop-down among the children when not set
    std::vector<kit::QuibSceneID> _excludedSceneIds{kit::QuibSceneID::CoverPage,
                                                    kit::QuibSceneID::Map};

    template <class V>
    void Fields(V& v) {
        v("_dropdown", _dropdown);
        v("_excludedSceneIds", _excludedSceneIds);
    }

    void OnStarted() override { InitSceneList(); }
    void InitSceneList();
    const std::vector<kit::QuibSceneID>& AvailableSceneIds() const { return _availableSceneIds; }

private:
    void OnSceneChosen(int option);

    std::vector<kit::QuibSceneID> _availableSceneIds;
};

}  // namespace devtools
