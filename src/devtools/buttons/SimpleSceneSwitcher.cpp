/*
 * Fills a drop-down from the kit's scene table and enters the scene chosen. InitSceneList keeps
 * the allowed ids in _availableSceneIds and lists their names in the same order; OnSceneChosen
 * maps a choice back by position, so both must stay in step.
 */
#include "devtools/buttons/SimpleSceneSwitcher.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "kit/core/QuibMainHolder.h"

namespace devtools {

void SimpleSceneSwitcher::InitSceneList() {
    if (!_dropdown) _dropdown = Owner()->GetComponentInChildren<eng::Dropdown>(true);
    if (!_dropdown) return;
    const std::vector<kit::QuibSceneModuleData>* table = kit::QuibMainHolder::SceneTable();
    if (!table) return;
    _availableSceneIds.clear();
    for (const kit::QuibSceneModuleData& row : *table) {
        if (std::find(_excludedSceneIds.begin(), _excludedSceneIds.end(), row.sceneId) ==
            _excludedSceneIds.end())
            _availableSceneIds.push_back(row.sceneId);
    }
    if (_availableSceneIds.empty()) return;  // the drop-down keeps its own options
    std::vector<std::string> options{"None"};
    for (const kit::QuibSceneID id : _availableSceneIds)
        options.push_back(kit::QuibSceneIDName(id));
    _dropdown->ClearOptions();
    _dropdown->AddOptions(options);
    // The listener tests this reference before the call, in case the component is gone when the
    // drop-down changes.
    eng::Ref<SimpleSceneSwitcher> self(this);
    _dropdown->onValueChanged.AddListener([self](int option) {
        if (self) self->OnSceneChosen(option);
    });
}

void SimpleSceneSwitcher::OnSceneChosen(int option) {
    // Option 0 is "None" and enters nothing; with three scenes, options 1 to 3 map to indexes 0 to
    // 2.
    if (option < 1 || option > static_cast<int>(_availableSceneIds.size())) return;
    kit::QuibMainHolder::EnterScene(_availableSceneIds[static_cast<size_t>(option - 1)]);
}

}  // namespace devtools
