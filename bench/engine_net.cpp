// 1,000 sequential GET round trips to the stand-in game server on loopback: through the engine's
// web requests, and through a bare libcurl loop with one reused handle (the floor).
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <chrono>
#include <string>

#include "engine/net/WebRequest.h"
#include "engine/test/TestEngine.h"
#include "support/StandInGameServer.h"

namespace {

constexpr int kRoundTrips = 1000;

void BM_EngineWebRequests(benchmark::State& state) {
    testsupport::StandInGameServer server;
    eng::test::TestEngine engine;
    const std::string url = server.BaseUrl() + "version";
    for (auto _ : state) {
        for (int i = 0; i < kRoundTrips; ++i) {
            auto request = eng::WebRequest::Get(url)->Send();
            if (!request->WaitBlocking(std::chrono::seconds(5)) || !request->Error().empty()) {
                state.SkipWithError("request failed");
                return;
            }
            benchmark::DoNotOptimize(request->Text().size());
        }
    }
    state.SetItemsProcessed(state.iterations() * kRoundTrips);
}
BENCHMARK(BM_EngineWebRequests)->Unit(benchmark::kMillisecond);

size_t Collect(char* data, size_t size, size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

void BM_BareCurlFloor(benchmark::State& state) {
    testsupport::StandInGameServer server;
    const std::string url = server.BaseUrl() + "version";
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* easy = curl_easy_init();
    std::string body;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
    for (auto _ : state) {
        for (int i = 0; i < kRoundTrips; ++i) {
            body.clear();
            if (curl_easy_perform(easy) != CURLE_OK) {
                state.SkipWithError("request failed");
                break;
            }
            benchmark::DoNotOptimize(body.size());
        }
    }
    curl_easy_cleanup(easy);
    state.SetItemsProcessed(state.iterations() * kRoundTrips);
}
BENCHMARK(BM_BareCurlFloor)->Unit(benchmark::kMillisecond);

}  // namespace
