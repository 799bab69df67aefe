#pragma once
// The share button, a main view: with a connection it hands the share texts and the store page
// of the platform (general parameters) to the share service; without one it shows the
// no-connection dialog. OnClick is bound in content.
#include <memory>

#include "data/models/GeneralParameterConfigModel.h"
#include "kernel/interfaces/INetworkStatus.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "presentation/views/MainView.h"

namespace online {

class ShareButtonView : public presentation::MainView {
public:
    std::shared_ptr<kernel::INetworkStatus> networkCheck;
    std::shared_ptr<data::GeneralParameterConfigModel> generalParameterConfigModel;
    std::shared_ptr<kernel::IShareService> shareService;

    template <class I>
    void Inject(I& in) {
        MainView::Inject(in);
        in(networkCheck);
        in(generalParameterConfigModel);
        in(shareService);
    }

    void OnClick();
};

}  // namespace online
