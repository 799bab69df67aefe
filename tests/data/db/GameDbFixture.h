#pragma once
// Test folders for the database: a shipped file (a copy of the one the build makes, with an empty
// text_config) under content/StreamingAssets/DB, a data folder for the player's file, raw SQL on
// any file, and small records of each kind.
#include <filesystem>
#include <memory>
#include <string>

#include "data/db/GameDB.h"
#include "engine/test/TempFolder.h"

namespace dbtest {

class DbFixture {
public:
    DbFixture();
    DbFixture(const DbFixture&) = delete;
    DbFixture& operator=(const DbFixture&) = delete;

    std::filesystem::path content;     // what the engine would take as its content folder
    std::filesystem::path persistent;  // the player's data folder
    std::filesystem::path Shipped() const { return content / "StreamingAssets" / "DB" / "game.db"; }
    std::filesystem::path Local() const { return persistent / "DB" / "game.db"; }

    // Folders set, a short busy wait so that busy cases stay quick.
    data::GameDbOptions Options() const;
    // A database on these folders after InitDB.
    std::unique_ptr<data::GameDB> Start() const { return Start(Options()); }
    std::unique_ptr<data::GameDB> Start(const data::GameDbOptions& options) const;

private:
    eng::test::TempFolder root_;
};

// Runs SQL on a file directly (throws on failure).
void Sql(const std::filesystem::path& file, const std::string& sql);
// The rows of a query, columns joined by "|" and rows by "\n".
std::string SqlText(const std::filesystem::path& file, const std::string& sql);
std::string ReadBytes(const std::filesystem::path& file);
// Every row of every table of a file, its log included: what the file holds, whatever its journal
// mode or page layout.
std::string Dump(const std::filesystem::path& file);

struct SettingsRecord : data::IStateData {
    std::string name = "fresh";
    int level = 1;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("level", level);
    }
    std::string GetStateName() const override { return "settingsState"; }
    std::string ToLogString() const override { return name; }
    std::unique_ptr<data::IStateData> Clone() const override {
        return std::make_unique<SettingsRecord>(*this);
    }
};

struct TextRecord : data::IConfigData {
    std::string id;
    std::string text;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("text", text);
    }
    std::string GetTableName() const override { return "text_config"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return id; }
    std::unique_ptr<data::IConfigData> Clone() const override {
        return std::make_unique<TextRecord>(*this);
    }
};

struct EventRecord : data::ISharedData {
    std::string id;
    int score = 0;
    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("score", score);
    }
    std::string GetTableName() const override { return "event_state"; }
    std::string GetId() const override { return id; }
    std::string ToLogString() const override { return id; }
    std::unique_ptr<data::ISharedData> Clone() const override {
        return std::make_unique<EventRecord>(*this);
    }
};

}  // namespace dbtest
