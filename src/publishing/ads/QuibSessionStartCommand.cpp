/*
 * Delegates to the base command only when the global play-started flag is set.
 */
#include "publishing/ads/QuibSessionStartCommand.h"

#include "kit/records/QuibGlobalData.h"

namespace publishing {

void QuibSessionStartCommand::Execute() {
    if (kit::QuibGlobalData::m_GamePlayIsStarted) ShowSessionStartCommand::Execute();
}

}  // namespace publishing
