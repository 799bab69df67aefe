#pragma once
// The holders of one kind, one per configured id, made on first use and kept for the run (an
// unloaded holder loads again). A record whose holder cannot be made is logged, never loaded.
#include <map>
#include <memory>
#include <string>

#include "kit/resources/ResourceDebug.h"
#include "meta/RuntimeTypeName.h"
#include "meta/TypeName.h"

namespace kit {

template <class THolder, class TRequest, class TData>
class LoadHolderUnit {
public:
    LoadHolderUnit() = default;
    LoadHolderUnit(const LoadHolderUnit&) = delete;
    LoadHolderUnit& operator=(const LoadHolderUnit&) = delete;
    virtual ~LoadHolderUnit() = default;

    // The holder in every case where one exists; the caller tests IsLoaded.
    // The holders are owned by this unit.
    THolder* Load(const TData& data) {
        THolder* holder = GetOrCreateHolder(data);
        if (holder && !holder->Load())
            ResourceDebug::Log("{0}->Load: holder [{1}({2})] load failed.", ClassName(), data.Id,
                               DataName());
        return holder;
    }

    // Null when the holder is loaded already or cannot be made.
    std::shared_ptr<TRequest> LoadAsync(const TData& data) {
        THolder* holder = GetOrCreateHolder(data);
        if (!holder) {
            ResourceDebug::Log("{0}->Load: holder [{1}({2})] NOT be supported.", ClassName(),
                               data.Id, DataName());
            return nullptr;
        }
        return holder->LoadAsync();
    }

    void Unload(const TData& data) {
        if (THolder* holder = GetOrCreateHolder(data)) {
            holder->Unload();
            return;
        }
        ResourceDebug::Log("{0}->Unload: holder [{1}({2})] NOT be supported.", ClassName(), data.Id,
                           DataName());
    }

    // The holder of that id when it is loaded; null, logged, otherwise.
    THolder* GetLoadedHolder(const std::string& id) const {
        auto it = _loadHolderDic.find(id);
        if (it == _loadHolderDic.end()) {
            ResourceDebug::Log("{0}->GetLoadedHolder: holder [{1}] not be created.", ClassName(),
                               id);
            return nullptr;
        }
        if (!it->second->IsLoaded()) {
            ResourceDebug::Log("{0}->GetLoadedHolder: holder [{1}] not be loaded.", ClassName(),
                               id);
            return nullptr;
        }
        return it->second.get();
    }

protected:
    THolder* GetOrCreateHolder(const TData& data) {
        if (auto it = _loadHolderDic.find(data.Id); it != _loadHolderDic.end())
            return it->second.get();
        std::unique_ptr<THolder> made = CreateHolder(data);
        if (!made) {
            ResourceDebug::Log("{0}->GetOrCreateHolder: holder [{1}({2})] NOT be supported.",
                               ClassName(), data.Id, DataName());
            return nullptr;
        }
        return _loadHolderDic.emplace(data.Id, std::move(made)).first->second.get();
    }

    virtual std::unique_ptr<THolder> CreateHolder(const TData& data) = 0;

    [[nodiscard]] std::string ClassName() const { return meta::RuntimeShortName(typeid(*this)); }
    static constexpr std::string_view DataName() {
        return meta::ShortTypeName(meta::FullTypeName<TData>());
    }

private:
    std::map<std::string, std::unique_ptr<THolder>> _loadHolderDic;
};

}  // namespace kit
