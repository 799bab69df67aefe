/*
 * Passes the message to the native prompt and leaves the duration unused.
 */
#include "kit/tools/QBLog.h"

#include "kit/tools/QuibNative.h"

namespace kit {

void QBLog::ShowPopMsg(const std::string& pMsg, float /*pDuration*/) {
    QuibNative::ShowPrompt(pMsg);
}

}  // namespace kit
