/*
 * Keeps loosely typed values in one JSON document and stores that document as text in the record.
 * The setters share Put, which changes the document, writes it back to SaveStr and saves. The
 * getters share Text, which turns a value into plain text that is then parsed as the type asked
 * for. The parsed document and SaveStr must therefore stay in step.
 */
#include "game/core/GameRecordStateModel.h"

#include "data/models/InvariantParse.h"
#include "engine/Console.h"
#include "kit/tools/QBTool.h"
#include "meta/Json.h"

namespace game {

meta::Json& GameRecordStateModel::Document() const { return m_JsData.Of(_data.SaveStr); }

bool GameRecordStateModel::HasKey(const std::string& key) const {
    return kit::QBTool::JSContainsKey(&Document(), key);
}

// Leaves text untouched and returns false for a missing key. The HasKey test must come first,
// since the result of find is dereferenced without a check. A string comes out without its quotes,
// so a stored "5" and a stored 5 both reach the parsers as the same text.
bool GameRecordStateModel::Text(const std::string& key, std::string& text) const {
    if (!HasKey(key)) return false;
    const meta::Json& value = *Document().find(key);
    text = value.is_string() ? value.get<std::string>() : meta::DumpJson(value);
    return true;
}

template <class T>
void GameRecordStateModel::Put(const std::string& key, T value) {
    Document()[key] = value;
    // SaveStr has to be rewritten before Save, because it is the field the record stores; the
    // changed document alone would not be kept.
    _data.SaveStr = meta::DumpJson(Document());
    (void)Save();  // a refused save is logged by the model base
}

void GameRecordStateModel::SetData(const std::string& key, bool value) { Put(key, value); }
void GameRecordStateModel::SetData(const std::string& key, int32_t value) { Put(key, value); }
void GameRecordStateModel::SetData(const std::string& key, float value) { Put(key, value); }
void GameRecordStateModel::SetData(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool GameRecordStateModel::GetBool(const std::string& key) const {
    std::string text;
    // Text runs first and fills the string; the parser is reached only when the key exists.
    return Text(key, text) && data::InvariantParse::Bool(text).value_or(false);
}

int32_t GameRecordStateModel::GetInt(const std::string& key) const {
    std::string text;
    return Text(key, text) ? data::InvariantParse::Int(text).value_or(0) : 0;
}

float GameRecordStateModel::GetFloat(const std::string& key) const {
    std::string text;
    return Text(key, text) ? data::InvariantParse::Float(text).value_or(0.0f) : 0.0f;
}

std::string GameRecordStateModel::GetString(const std::string& key) const {
    std::string text;
    return Text(key, text) ? text : std::string();
}

}  // namespace game
