#include "kernel/app/ZarnSettingsData.h"

#include "engine/Resources.h"
#include "foundation/log/CoreLogger.h"

namespace kernel {

std::shared_ptr<ZarnSettingsData> ZarnSettingsData::_instance;

ZarnSettingsData& ZarnSettingsData::Instance() {
    if (!_instance || _instance->IsUnloaded()) {
        _instance = eng::Resources::Load<ZarnSettingsData>("ZarnSettingsData");
        if (!_instance) _instance = std::make_shared<ZarnSettingsData>();
        // The asset's switch reaches the logger as writing the property would; otherwise Info
        // and Debug lines could never be switched on.
        foundation::CoreLogger::SetEnabled(_instance->_isCoreLoggerEnabled);
    }
    return *_instance;
}

void ZarnSettingsData::Reset() { _instance.reset(); }

void ZarnSettingsData::SetIsCoreLoggerEnabled(bool v) {
    _isCoreLoggerEnabled = v;
    foundation::CoreLogger::SetEnabled(v);
}

std::string ZarnSettingsData::ToString() const {
    return std::string("isConnectionEnabled:") + (_isConnectionEnabled ? "True" : "False");
}

}  // namespace kernel
