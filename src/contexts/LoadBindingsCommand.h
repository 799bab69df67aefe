#pragma once
// The first start command: the data-driven bindings of the "zarn_config" row "Bindings", one
// entry at a time, then a null provider for every framework service interface still unbound.
#include <memory>

#include "data/db/IGameDB.h"
#include "data/models/ZARNConfigModel.h"
#include "platform/ioc/Command.h"

namespace kernel {

class LoadBindingsCommand : public ioc::Command {
public:
    std::shared_ptr<data::IGameDB> gameDB;
    std::shared_ptr<data::ZARNConfigModel> zarnConfigModel;

    template <class I>
    void Inject(I& in) {
        in(gameDB);
        in(zarnConfigModel);
    }
    void Execute() override;

private:
    void LoadBinding(const data::BindingData& entry);
    void LoadNullBindings();
    template <class T, class S>
    void LoadNullProvider();
};

}  // namespace kernel
