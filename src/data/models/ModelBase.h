#pragma once
// What the three model bases share: the database and the model's sync signal by injection, the
// model's own class name (given by the concrete model, not taken from the compiler), Init once
// after injection, and a sync listener that goes with the model. The signal is held shared, so it
// outlives the listener even when its context goes first.
#include <functional>
#include <memory>
#include <string>

#include "data/db/IGameDB.h"
#include "data/models/SyncSignals.h"

namespace data {

template <class S>
class ModelBase {
public:
    virtual ~ModelBase() {
        if (syncSignal_) syncSignal_->RemoveListeners(this);
    }
    ModelBase(const ModelBase&) = delete;
    ModelBase& operator=(const ModelBase&) = delete;

    template <class I>
    void Inject(I& in) {
        in(_gameDB);
        in(syncSignal_);
    }
    // The container's call after injection.
    void PostConstruct() { Init(); }
    virtual void Init() = 0;

    const std::string& ClassName() const { return _class; }

protected:
    explicit ModelBase(std::string className) : _class(std::move(className)) {}

    // Adds the model's sync listener, removed again when the model goes.
    void ListenToSync(std::function<void(const SyncNames&)> listener) {
        syncSignal_->AddListener(std::move(listener), this);
    }

    IGameDB* _gameDB = nullptr;
    std::shared_ptr<S> syncSignal_;
    std::string _class;
};

}  // namespace data
