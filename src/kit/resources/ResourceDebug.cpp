#include "kit/resources/ResourceDebug.h"

#include "kit/core/QuibDebugSettingsData.h"
#include "kit/tools/QuibNative.h"

namespace kit {

bool ResourceDebug::Enabled() { return QuibDebugSettingsData::Instance().IsResourceLogEnabled(); }

void ResourceDebug::Write(const std::string& line) { QuibNative::Log(line); }

}  // namespace kit
