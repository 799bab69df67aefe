#pragma once
// The kit record's model (state "QuibRecordState"), a singleton of the game context. Each setter
// writes its field and saves the record at once. The key-value store is parsed from SaveStr on
// first use and kept until a sync replaces the record; every SetData writes it back and saves.
#include <string>
#include <string_view>

#include "data/models/StateModel.h"
#include "kit/records/JsonTextDocument.h"
#include "kit/records/QuibGlobalRecordData.h"
#include "meta/JsonFwd.h"

namespace kit {

class QuibGlobalRecordModel : public data::StateModel<QuibGlobalRecordData> {
public:
    QuibGlobalRecordModel() : StateModel("QuibGlobalRecordModel") {}

    // Whole minutes of play over all launches.
    int GameDuration() const { return _data.mGameDuration; }
    void SetGameDuration(int minutes);
    // Launches of the game (starts of the main controller).
    int SessionNumber() const { return _data.mSessionNumber; }
    void SetSessionNumber(int sessions);
    bool FirstTimeFlowOver() const { return _data.mFirstTimeFlowOver; }
    void SetFirstTimeFlowOver(bool over);
    int FunnelSceneCount() const { return _data.mFunnelSceneCount; }
    void SetFunnelSceneCount(int count);
    GPType CurGPType() const { return _data.curGpType; }
    void SetCurGPType(GPType type);
    GPType CurLocalGPType() const { return _data.curLocalGpType; }
    void SetCurLocalGPType(GPType type);

    // The parsed key-value store (always a JSON object).
    const meta::Json& JsData();

    void SetData(const std::string& key, bool value);
    void SetData(const std::string& key, int value);
    void SetData(const std::string& key, float value);
    void SetData(const std::string& key, const std::string& value);
    void SetData(const std::string& key, const char* value) { SetData(key, std::string(value)); }
    // Writes the parsed store back into SaveStr, then saves the record.
    void StateSave();

    // A missing key gives false, 0 and 0; a value of another kind gives the same, with a warning.
    [[nodiscard]] bool GetBool(std::string_view key);
    [[nodiscard]] int GetInt(std::string_view key);
    [[nodiscard]] float GetFloat(std::string_view key);
    // A text value without its quotes, any other value as its JSON text; empty when missing.
    [[nodiscard]] std::string GetString(std::string_view key);
    [[nodiscard]] bool HasKey(std::string_view key);

protected:
    // A sync brings a new SaveStr: the store is parsed again from it.
    void PerformAfterSync() override { m_JsData.Reset(); }

private:
    meta::Json& Store();
    const meta::Json* Find(std::string_view key);
    void WarnKind(std::string_view operation, std::string_view key, const meta::Json& value) const;
    template <class T>
    void Put(const std::string& key, T value);

    JsonTextDocument m_JsData{"QuibGlobalRecordModel->JsData"};
};

}  // namespace kit
