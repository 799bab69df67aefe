/*
 * Reads and writes the player record on two paths. Plain fields are set and saved directly. Keyed
 * values go into a parsed JSON store, which is the working copy: SetData changes it, StateSave
 * turns it back into SaveStr, and the getters look keys up in it through Find.
 */
#include "kit/records/QuibGlobalRecordModel.h"

#include <cmath>
#include <limits>

#include "engine/Console.h"
#include "kit/base/QBJsonExtensions.h"
#include "meta/Json.h"

namespace kit {

void QuibGlobalRecordModel::SetGameDuration(int minutes) {
    _data.mGameDuration = minutes;
    (void)Save();  // a refused save is logged by the model base
}

void QuibGlobalRecordModel::SetSessionNumber(int sessions) {
    _data.mSessionNumber = sessions;
    (void)Save();
}

void QuibGlobalRecordModel::SetFirstTimeFlowOver(bool over) {
    _data.mFirstTimeFlowOver = over;
    (void)Save();
}

void QuibGlobalRecordModel::SetFunnelSceneCount(int count) {
    _data.mFunnelSceneCount = count;
    (void)Save();
}

void QuibGlobalRecordModel::SetCurGPType(GPType type) {
    _data.curGpType = type;
    (void)Save();
}

void QuibGlobalRecordModel::SetCurLocalGPType(GPType type) {
    _data.curLocalGpType = type;
    (void)Save();
}

// A change made through this reference reaches SaveStr only in StateSave, so code that edits the
// store has to call that afterwards.
meta::Json& QuibGlobalRecordModel::Store() { return m_JsData.Of(_data.SaveStr); }

const meta::Json& QuibGlobalRecordModel::JsData() { return Store(); }

const meta::Json* QuibGlobalRecordModel::Find(std::string_view key) {
    const meta::Json& store = Store();
    if (!QBJsonExtensions::ContainsKey(&store, key)) return nullptr;
    // The pointer goes into the store itself, so use it before the store is changed or parsed
    // again. The check above matters because find gives the end iterator for an absent key.
    return &*store.find(key);
}

template <class T>
void QuibGlobalRecordModel::Put(const std::string& key, T value) {
    // Replaces an existing value whatever its kind, so a key that held text can hold a number
    // afterwards.
    Store()[key] = value;
    StateSave();
}

void QuibGlobalRecordModel::SetData(const std::string& key, bool value) { Put(key, value); }
void QuibGlobalRecordModel::SetData(const std::string& key, int value) { Put(key, value); }
void QuibGlobalRecordModel::SetData(const std::string& key, float value) { Put(key, value); }
void QuibGlobalRecordModel::SetData(const std::string& key, const std::string& value) {
    Put(key, value);
}

void QuibGlobalRecordModel::StateSave() {
    _data.SaveStr = meta::DumpJson(Store());
    (void)Save();
}

void QuibGlobalRecordModel::WarnKind(std::string_view operation, std::string_view key,
                                     const meta::Json& value) const {
    eng::Console::LogWarning("QuibGlobalRecordModel->" + std::string(operation) + ": key [" +
                             std::string(key) + "] holds " + meta::DumpJson(value) +
                             ", another kind of value");
}

bool QuibGlobalRecordModel::GetBool(std::string_view key) {
    const meta::Json* value = Find(key);
    if (!value) return false;
    if (value->is_boolean()) return value->get<bool>();
    WarnKind("GetBool", key, *value);
    return false;
}

int QuibGlobalRecordModel::GetInt(std::string_view key) {
    const meta::Json* value = Find(key);
    if (!value) return 0;
    // A value stored as a float, even 2.0, is refused here, and so is 3000000000, an integer above
    // 2147483647; both give 0 with the warning.
    if (value->is_number_integer()) {
        const auto number = value->get<int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    }
    WarnKind("GetInt", key, *value);
    return 0;
}

float QuibGlobalRecordModel::GetFloat(std::string_view key) {
    const meta::Json* value = Find(key);
    if (!value) return 0;
    // Integers pass too, so a stored 5 reads as 5.0. A double such as 1e300 becomes infinity as a
    // float and is refused.
    if (value->is_number()) {
        const auto number = static_cast<float>(value->get<double>());
        if (std::isfinite(number)) return number;
    }
    WarnKind("GetFloat", key, *value);
    return 0;
}

std::string QuibGlobalRecordModel::GetString(std::string_view key) {
    const meta::Json* value = Find(key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    // No warning here: a stored true reads as "true" and 5 as "5".
    return meta::DumpJson(*value);
}

bool QuibGlobalRecordModel::HasKey(std::string_view key) { return Find(key) != nullptr; }

}  // namespace kit
