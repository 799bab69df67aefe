// The string table's two formats and its lookups, on small tables served from memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/localisation/GameByteReader.h"
#include "kit/localisation/GameLocalization.h"
#include "kit/localisation/LocalizationFixture.h"

namespace kit::test {
namespace {

// Parses small comma-separated and key=value texts directly, then checks the string table built
// from such texts. Rows drains a reader into plain nested vectors, which lets a whole table be
// compared in one step. The reader tests share nothing, while the Strings tests work on the
// table's static state through the fixture. There a resource goes into the map first and selecting
// a language then brings it into use.
std::vector<std::vector<std::string>> Rows(const std::string& text, bool* ended = nullptr) {
    GameByteReader reader(text);
    std::vector<std::vector<std::string>> rows;
    // A null row ends the loop. The cells are copied out by pointer range, bounded by the row's
    // size, so the result does not lean on the reader's own list.
    while (GameBetterList<std::string>* row = reader.ReadCSV()) {
        rows.emplace_back(&(*row)[0], &(*row)[0] + row->size);
    }
    if (ended) *ended = !reader.canRead();
    return rows;
}

using Cells = std::vector<std::vector<std::string>>;

TEST(GameByteReader, CsvCellsFollowQuotesAndLineBreaks) {
    struct Case {
        const char* what;
        const char* text;
        Cells rows;
    };
    // An empty cell counts only when another cell follows: "k,,b" gives three cells, but
    // "k,Hello," gives two. A backslash followed by n in the text becomes a real line break, and
    // an unclosed quote drops its own row while "k,v" before it stays.
    const Case cases[] = {
        {"a doubled quote and a comma in a quoted cell",
         "\"say \"\"hi\"\", ok\",next\n",
         {{"say \"hi\", ok", "next"}}},
        {"a quoted cell over two lines", "\"one\ntwo\",x\n", {{"one\ntwo", "x"}}},
        {"a quoted cell, a comma, the next cell", "\"a\",b", {{"a", "b"}}},
        {"a literal backslash-n", "a\\nb,c", {{"a\nb", "c"}}},
        {"a trailing comma is no cell", "k,Hello,\n", {{"k", "Hello"}}},
        {"blank lines and leading control bytes vanish",
         "\r\n\n\t\tk,v\r\nx,y",
         {{"k", "v"}, {"x", "y"}}},
        {"a quoted cell open at the end loses its row", "k,v\n\"open,x\n", {{"k", "v"}}},
        {"an empty cell", "k,,b", {{"k", "", "b"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Rows(c.text), c.rows) << c.what;
}

TEST(GameByteReader, KeyValueLinesAreTrimmedAndCommentsAndEmptyPartsSkipped) {
    // Seven lines go in and two keys come out. The comment, the empty value, the empty key and the
    // line without "=" are dropped, and the second "key" replaces the first.
    GameByteReader reader(
        std::string("// title = no\n  greeting  =  two\\nlines "
                    "\nempty=\n=value\nplain\nkey=first\nkey=second\n"));
    const auto table = reader.ReadDictionary();
    EXPECT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("greeting"), "two\nlines");
    EXPECT_EQ(table.at("key"), "second");
}

class Strings : public LocalizationFixture {};

TEST_F(Strings, TheSelectedColumnAndTheMobileVariantServeAndMissingTextsGiveTheKey) {
    // The last two rows differ on purpose: txt_b ends in a comma and so has no French cell, while
    // txt_c has an empty English cell with French after it.
    strings.resources["GameLocalization"] =
        "KEY,language_en,language_fr\ntxt_a,Hello,Bonjour\ntxt_b,Hello,\ntxt_c,,Bonjour\n";
    QuibLocalization::SetLanguage("language_fr");
    EXPECT_EQ(QuibLocalization::language(), "language_fr");
    EXPECT_EQ(eng::Prefs::GetString("Language"), "language_fr");
    EXPECT_EQ(QuibLocalization::Get("txt_a"), "Bonjour");
    EXPECT_EQ(QuibLocalization::Get("txt_b"), "txt_b");  // the row is too short
    EXPECT_EQ(QuibLocalization::Get("missing"), "missing");
    EXPECT_TRUE(QuibLocalization::Exists("txt_a"));
    EXPECT_FALSE(QuibLocalization::Exists("missing"));

    // Passing true adds to the loaded table instead of replacing it: txt_c still answers below,
    // and the entry with the " Mobile" suffix now wins over plain txt_a.
    ASSERT_TRUE(QuibLocalization::LoadCSV(
        std::optional<std::string>("KEY,language_en,language_fr\ntxt_a Mobile,Hi,Salut\n"), true));
    EXPECT_EQ(QuibLocalization::Get("txt_a"), "Salut");
    EXPECT_EQ(GameLocalization::Get("txt_c"), "Bonjour");
    EXPECT_EQ(QuibLocalization::knownLanguages(),
              (std::vector<std::string>{"language_en", "language_fr"}));

    QuibLocalization::SetLanguage("language_en");
    // A cell that exists but is empty gives the empty text, unlike the short txt_b row, which
    // gives its key.
    EXPECT_EQ(QuibLocalization::Get("txt_c"), "");
    EXPECT_EQ(QuibLocalization::Format("{0}+{1}", 1, "b"), "1+b");
}

TEST_F(Strings, ALanguageOutsideTheHeaderDropsTheTableUntilAnotherSelectionLoadsItsOwn) {
    strings.resources["GameLocalization"] = "KEY,language_en\ntxt_a,Hello\n";
    strings.resources["language_en"] = "txt_a = Hello again\n";
    QuibLocalization::SetLanguage("language_en");
    EXPECT_EQ(QuibLocalization::Get("txt_a"), "Hello");

    QuibLocalization::SetLanguage("language_de");
    EXPECT_FALSE(QuibLocalization::IsDictionaryLoaded());
    EXPECT_EQ(QuibLocalization::Get("txt_a"), "txt_a");

    // The per-language resource serves now, "language_en" standing in for a missing one.
    QuibLocalization::SetLanguage("language_ja");
    EXPECT_EQ(QuibLocalization::Get("txt_a"), "Hello again");
    // The list holds the selected name, even though the text came from the "language_en" resource.
    EXPECT_EQ(QuibLocalization::knownLanguages(), std::vector<std::string>{"language_ja"});
}

TEST_F(Strings, DuplicateKeysAreWarnedAndAHeaderAloneAnswersKeys) {
    strings.resources["GameLocalization"] = "KEY,language_en\nk,one\nk,two\n";
    QuibLocalization::SetLanguage("language_en");
    EXPECT_EQ(QuibLocalization::Get("k"), "two");
    EXPECT_TRUE(console.Contains("Localization key 'k' is already present"));

    // Clear forgets the loaded table, so selecting the same language again starts from the changed
    // resource.
    QuibLocalization::Clear();
    strings.resources["GameLocalization"] = "KEY,language_en\n";
    QuibLocalization::SetLanguage("language_en");
    // The single entry is the header row itself, stored like any other row.
    EXPECT_EQ(QuibLocalization::dictionary().size(), 1u);
    EXPECT_EQ(QuibLocalization::Get("k"), "k");

    QuibLocalization::Clear();
    // A header without a language column is refused, and so is the nullopt that the loader returns
    // for an unknown name.
    EXPECT_FALSE(QuibLocalization::LoadCSV(std::optional<std::string>("KEY\n")));
    EXPECT_FALSE(QuibLocalization::LoadCSV(std::nullopt));
}

}  // namespace
}  // namespace kit::test
