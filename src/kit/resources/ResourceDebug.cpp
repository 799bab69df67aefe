/*
 * Gates the resource log: a process-wide flag is tested before the debug settings, and lines that
 * pass go to the native log.
 */
#include "kit/resources/ResourceDebug.h"

#include "kit/base/QuibNative.h"
#include "kit/records/QuibDebugSettingsData.h"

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
