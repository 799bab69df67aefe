// Parse and write of a 100 kB configuration document with DataElement, beside nlohmann-json's own
// parse and dump of the same text (ordered objects, as DataElement keeps member order).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "foundation/json/DataElement.h"

namespace {

// A configuration document of about 100 kB: sections of settings and a catalogue of items with
// names, prices, flags, colours and tags, as the game's configuration tables hold them.
const std::string& ConfigText() {
    // The lambda runs once, on the first call, and each later call returns the same string by
    // reference, so the benchmarks work on identical bytes and may hold the reference for the
    // whole run.
    static const std::string text = [] {
        std::string json =
            R"({"logger": {"default": 500, "modules": {"GameDB": 400, "Kit": 300}},)"
            R"( "connection": {"server": "http://localhost:8080/api", "syncType": 1,)"
            R"( "syncLoopLength": 5.0, "syncEnabled": true}, "items": [)";
        // The size is tested before an item is added, so the last item carries the text a little
        // past 102,400 bytes instead of being cut off.
        for (int i = 0; json.size() < 100 * 1024; ++i) {
            if (i > 0) json += ", ";
            const std::string id = std::to_string(i);
            // The values vary with i but are the same in every run: for i = 60 the price is 50 +
            // 420 % 400 = 70 and the unlock level 60 % 15 + 1 = 1. Inside the raw string \" stays
            // as two characters, so the parser has an escape to undo in each name.
            json +=
                R"({"id": "item_)" + id + R"(", "name": "Sparkle \"Star\" leotard )" + id +
                R"(", "price": )" + std::to_string(50 + i * 7 % 400) + R"(, "unlockLevel": )" +
                std::to_string(i % 15 + 1) + R"(, "weight": 0.)" + std::to_string(i % 97 + 1) +
                R"(, "enabled": )" + (i % 3 ? "true" : "false") +
                R"(, "color": {"r": 0.25, "g": 0.5, "b": 1.0, "a": 1}, "tags": ["dress", "season)" +
                std::to_string(i % 4) + R"(", "star"], "note": null})";
        }
        json += "]}";
        return json;
    }();
    return text;
}

// The text is fetched before the loop, which keeps building it out of the timing.
void BM_DataElementParse(benchmark::State& state) {
    const std::string& text = ConfigText();
    for (auto _ : state) benchmark::DoNotOptimize(foundation::json::DataElement::Parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_DataElementWrite(benchmark::State& state) {
    const foundation::json::DataElementPtr doc = foundation::json::DataElement::Parse(ConfigText());
    for (auto _ : state) {
        std::string out;
        doc->Save(out);
        benchmark::DoNotOptimize(out);
    }
    // The rate is counted in bytes of the source text, not of the written output, so write and
    // parse figures share one scale.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ConfigText().size()));
}

void BM_DataElementParseAndWrite(benchmark::State& state) {
    for (auto _ : state) {
        std::string out;
        // The parsed document is a temporary that lives until Save returns, so its destruction is
        // timed along with the parse and the write.
        foundation::json::DataElement::Parse(ConfigText())->Save(out);
        benchmark::DoNotOptimize(out);
    }
}

void BM_NlohmannParse(benchmark::State& state) {
    const std::string& text = ConfigText();
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_NlohmannDump(benchmark::State& state) {
    const auto doc = nlohmann::ordered_json::parse(ConfigText());
    for (auto _ : state) benchmark::DoNotOptimize(doc.dump());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ConfigText().size()));
}

void BM_NlohmannParseAndDump(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(ConfigText()).dump());
}

// Registered in pairs, DataElement before nlohmann-json, so that the figures to compare stand next
// to each other in the report.
BENCHMARK(BM_DataElementParse);
BENCHMARK(BM_NlohmannParse);
BENCHMARK(BM_DataElementWrite);
BENCHMARK(BM_NlohmannDump);
BENCHMARK(BM_DataElementParseAndWrite);
BENCHMARK(BM_NlohmannParseAndDump);

}  // namespace
