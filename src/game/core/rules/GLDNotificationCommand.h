#pragma once
// The local-notification request with the rules record at hand; it schedules nothing more than
// the kit's command does.
#include <memory>

#include "game/core/rules/GLDStateModel.h"
#include "kit/base/RequestGeneralLocalNotificationCommand.h"

namespace game {

class GLDNotificationCommand : public kit::RequestGeneralLocalNotificationCommand {
public:
    std::shared_ptr<GLDStateModel> gldStateModel;

    template <class I>
    void Inject(I& in) {
        RequestGeneralLocalNotificationCommand::Inject(in);
        in(gldStateModel);
    }
};

}  // namespace game
