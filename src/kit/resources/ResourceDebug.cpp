#include "kit/resources/ResourceDebug.h"

#include "engine/Console.h"
#include "kit/core/QuibDebugSettingsData.h"

namespace kit {

bool ResourceDebug::Enabled() { return QuibDebugSettingsData::Instance().IsResourceLogEnabled(); }

void ResourceDebug::Write(const std::string& line) { eng::Console::LogError(line); }

}  // namespace kit
