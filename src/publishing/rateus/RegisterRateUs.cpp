/*
 * Enters the rate-us service, its state types, the dialog view and the command in the registry,
 * with the service as an implementation of kernel::IRateUsService.
 */
#include "publishing/rateus/RegisterRateUs.h"

#include "engine/EngineJson.h"
#include "meta/TypeBuilder.h"
#include "publishing/rateus/RateUsService.h"
#include "publishing/rateus/RateUsStateModel.h"
#include "publishing/rateus/RateUsView.h"
#include "publishing/rateus/ShowRateUsCommand.h"

namespace publishing {

void RegisterRateUs(meta::Registry& registry) {
    registry.Type<RateUsService>().Implements<kernel::IRateUsService>();
    registry.Type<RateUsStateData>();
    registry.Type<RateUsStateModel>();
    // The handlers are entered under text names, which do not follow when a C++ method is renamed.
    registry.Type<RateUsView>()
        .Base<presentation::MainView>()
        .Method("OnClose", &RateUsView::OnClose)
        .Method("OnLaterClicked", &RateUsView::OnLaterClicked)
        .Method("OnRateUsClicked", &RateUsView::OnRateUsClicked);
    registry.Type<ShowRateUsCommand>();
}

}  // namespace publishing
