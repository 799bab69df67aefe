#include "kit/resources/ResourceDebug.h"

#include "engine/Console.h"
#include "kit/core/QuibDebugSettingsData.h"

namespace kit {
namespace {

bool forcedOn = false;

}  // namespace

void ResourceDebug::SetForcedOn(bool on) { forcedOn = on; }

bool ResourceDebug::Enabled() {
    return forcedOn || QuibDebugSettingsData::Instance().IsResourceLogEnabled();
}

void ResourceDebug::Write(const std::string& line) { eng::Console::LogError(line); }

}  // namespace kit
