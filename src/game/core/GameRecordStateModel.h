#pragma once
// The model of the game's key-value record, a singleton of the game context; the framework reads
// it as its IGameRecordStore (the age gate keeps "GameAgeGateAgeKey" here). The document is parsed
// from SaveStr on first use and kept for the run; every SetData writes it back and saves at once.
// A getter reads the value's JSON text as its type: a missing key, or a value that does not read
// so, gives false, 0 or 0.
#include <cstdint>
#include <string>

#include "data/models/StateModel.h"
#include "game/core/GameRecordData.h"
#include "kernel/interfaces/IGameRecordStore.h"
#include "kit/records/JsonTextDocument.h"
#include "meta/JsonFwd.h"

namespace game {

class GameRecordStateModel : public data::StateModel<GameRecordData>,
                             public kernel::IGameRecordStore {
public:
    static constexpr const char* kAgeGateAgeKey = "GameAgeGateAgeKey";

    GameRecordStateModel() : StateModel("GameRecordStateModel") {}

    void SetData(const std::string& key, bool value);
    void SetData(const std::string& key, int32_t value) override;
    void SetData(const std::string& key, float value);
    void SetData(const std::string& key, const std::string& value);
    void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }

    [[nodiscard]] bool GetBool(const std::string& key) const;
    [[nodiscard]] int32_t GetInt(const std::string& key) const override;
    [[nodiscard]] float GetFloat(const std::string& key) const;
    // A text value without its quotes, any other value as its JSON text; empty when missing.
    [[nodiscard]] std::string GetString(const std::string& key) const;
    [[nodiscard]] bool HasKey(const std::string& key) const override;

protected:
    // A sync brings a new SaveStr: the document is parsed again from it.
    void PerformAfterSync() override { m_JsData.Reset(); }

private:
    meta::Json& Document() const;
    // The value's text, or none for a missing key.
    [[nodiscard]] bool Text(const std::string& key, std::string& text) const;
    template <class T>
    void Put(const std::string& key, T value);

    mutable kit::JsonTextDocument m_JsData{"GameRecordStateModel->m_JsData"};
};

}  // namespace game
