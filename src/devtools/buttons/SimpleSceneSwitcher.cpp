#include "devtools/buttons/SimpleSceneSwitcher.h"

#include <algorithm>
#include <string>

#include "engine/SceneObject.h"
#include "kit/main/QuibMainController.h"

namespace devtools {

void SimpleSceneSwitcher::InitSceneList() {
    if (!_dropdown) _dropdown = Owner()->GetComponentInChildren<eng::Dropdown>(true);
    if (!_dropdown) return;
    kit::QuibMainController* controller = kit::QuibMainController::Instance();
    const kit::QuibStartModule* start = controller ? controller->StartModule.Get() : nullptr;
    if (!start) return;
    _availableSceneIds.clear();
    for (const kit::QuibSceneModuleData& row : start->SceneConfigDataDic()) {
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
    eng::Ref<SimpleSceneSwitcher> self(this);
    _dropdown->onValueChanged.AddListener([self](int option) {
        if (self) self->OnSceneChosen(option);
    });
}

void SimpleSceneSwitcher::OnSceneChosen(int option) {
    if (option < 1 || option > static_cast<int>(_availableSceneIds.size())) return;
    kit::QuibMainController::EnterScene(_availableSceneIds[static_cast<size_t>(option - 1)]);
}

}  // namespace devtools
