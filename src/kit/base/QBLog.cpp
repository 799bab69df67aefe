/*
 * Passes the message to QuibNative::ShowPrompt and ignores the duration.
 */
#include "kit/base/QBLog.h"

#include "kit/base/QuibNative.h"

namespace kit {

void QBLog::ShowPopMsg(const std::string& pMsg, float /*pDuration*/) {
    QuibNative::ShowPrompt(pMsg);
}

}  // namespace kit
