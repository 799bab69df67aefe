/*
 * Turns a button click into a dispatch of the injected signal; without a signal the click does
 * nothing.
 */
#include "economy/store/StoreViews.h"

#include "foundation/log/CoreLogger.h"

namespace economy {

void ExampleShopButtonView::OnClick() {
    if (requestOpenShopSignal_) requestOpenShopSignal_->Dispatch();
}

void ExampleShopButtonCommand::Execute() {
    foundation::CoreLogger::LogDebug("ExampleShopButtonCommand", "Execute");
}

}  // namespace economy
