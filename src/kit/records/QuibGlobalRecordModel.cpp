#include "kit/records/QuibGlobalRecordModel.h"

namespace kit {

void QuibGlobalRecordModel::SetGameDuration(int minutes) {
    _data.mGameDuration = minutes;
    (void)Save();  // a refused save is logged by the model base
}

void QuibGlobalRecordModel::SetSessionNumber(int sessions) {
    _data.mSessionNumber = sessions;
    (void)Save();
}

}  // namespace kit
