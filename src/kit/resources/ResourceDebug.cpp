#include "kit/resources/ResourceDebug.h"

#include "kit/core/QuibDebugSettingsData.h"
#include "kit/tools/QuibNative.h"

namespace kit {
namespace {

bool forcedOn = false;

}  // namespace

void ResourceDebug::SetForcedOn(bool on) { forcedOn = on; }

bool ResourceDebug::Enabled() {
    return forcedOn || QuibDebugSettingsData::Instance().IsResourceLogEnabled();
}

void ResourceDebug::Write(const std::string& line) { QuibNative::Log(line); }

}  // namespace kit
