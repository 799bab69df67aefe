// The kit's string table: loading a comma-separated table of 2,000 keys in eleven languages, and
// lookups (a plain hit, a key whose mobile variant exists, a miss) beside a plain hash-map lookup
// of the same keys. A lookup tries the mobile variant first, so it is two lookups at most; it
// should stay within twice the plain lookup.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/localisation/QuibLocalization.h"

namespace {

constexpr int kRows = 2000;
const char* const kLanguages[] = {"language_en", "language_zh_hans", "language_ja",
                                  "language_ko", "language_zh_hant", "language_ru",
                                  "language_fr", "language_it",      "language_de",
                                  "language_es", "language_pt"};

const std::string& TableText() {
    static const std::string text = [] {
        std::string csv = "KEY";
        for (const char* language : kLanguages) csv += std::string(",") + language;
        csv += "\n";
        for (int row = 0; row < kRows; ++row) {
            const std::string key = "txt_key_" + std::to_string(row);
            // Every tenth key has a mobile variant; every seventh text is quoted with a comma.
            for (const std::string& name : {key, key + " Mobile"}) {
                if (name != key && row % 10 != 0) continue;
                csv += name;
                for (int column = 0; column < 11; ++column) {
                    const std::string cell =
                        "Text " + std::to_string(row) + " in " + std::to_string(column);
                    csv += row % 7 == 0 ? ",\"" + cell + ", quoted\"" : "," + cell;
                }
                csv += "\n";
            }
        }
        return csv;
    }();
    return text;
}

// The table loaded and "language_fr" selected.
void Select() {
    static const bool ready = [] {
        kit::QuibLocalization::loadFunction = [](const std::string& name) {
            return name == "GameLocalization" ? std::optional<std::string>(TableText())
                                              : std::nullopt;
        };
        kit::QuibLocalization::SetLanguage("language_fr");
        return true;
    }();
    benchmark::DoNotOptimize(ready);
}

void BM_LoadCSV(benchmark::State& state) {
    const std::optional<std::string> text = TableText();
    for (auto _ : state) benchmark::DoNotOptimize(kit::QuibLocalization::LoadCSV(text, false));
    state.SetItemsProcessed(state.iterations() * kRows);
    kit::QuibLocalization::Clear();
}
BENCHMARK(BM_LoadCSV)->Unit(benchmark::kMillisecond);

void Lookups(benchmark::State& state, const std::vector<std::string>& keys) {
    Select();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kit::QuibLocalization::Get(keys[i]));
        i = (i + 1) % keys.size();
    }
}

std::vector<std::string> Keys(int first, int step, const char* prefix = "txt_key_") {
    std::vector<std::string> keys;
    for (int row = first; row < kRows; row += step) keys.push_back(prefix + std::to_string(row));
    return keys;
}

void BM_GetHit(benchmark::State& state) { Lookups(state, Keys(1, 10)); }
BENCHMARK(BM_GetHit);

void BM_GetMobileHit(benchmark::State& state) { Lookups(state, Keys(0, 10)); }
BENCHMARK(BM_GetMobileHit);

void BM_GetMiss(benchmark::State& state) { Lookups(state, Keys(1, 10, "txt_missing_")); }
BENCHMARK(BM_GetMiss);

// The yardstick: one lookup in a hash map of the same keys, copying the text out.
void BM_HashMapLookup(benchmark::State& state) {
    std::unordered_map<std::string, std::vector<std::string>> table;
    for (int row = 0; row < kRows; ++row) {
        table["txt_key_" + std::to_string(row)] = std::vector<std::string>(11, "Text in a column");
    }
    const std::vector<std::string> keys = Keys(1, 10);
    std::size_t i = 0;
    for (auto _ : state) {
        auto it = table.find(keys[i]);
        benchmark::DoNotOptimize(it == table.end() ? std::string() : it->second[6]);
        i = (i + 1) % keys.size();
    }
}
BENCHMARK(BM_HashMapLookup);

}  // namespace
