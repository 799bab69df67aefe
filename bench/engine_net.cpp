// 1,000 sequential GET round trips to the stand-in game server on loopback: through the engine's
// web requests, and through the same transfers in libcurl alone (the floor).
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

// The same work as an engine request, in libcurl alone: a new transfer for each round trip, with
// the engine's options, its body and header lines kept, run on one multi handle, whose
// connection cache keeps the connection from one transfer to the next.
void BM_BareCurlFloor(benchmark::State& state) {
    testsupport::StandInGameServer server;
    const std::string url = server.BaseUrl() + "version";
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    std::string body;
    std::string headers;
    const auto roundTrip = [&] {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 5000L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Collect);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, &headers);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
        curl_multi_add_handle(multi, easy);
        int running = 1;
        curl_multi_perform(multi, &running);
        while (running > 0) {
            curl_multi_poll(multi, nullptr, 0, 50, nullptr);
            curl_multi_perform(multi, &running);
        }
        int left = 0;
        bool ok = false;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            ok = message->msg == CURLMSG_DONE && message->data.result == CURLE_OK;
        }
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        return ok;
    };
    for (auto _ : state) {
        for (int i = 0; i < kRoundTrips; ++i) {
            body.clear();
            headers.clear();
            if (!roundTrip()) {
                state.SkipWithError("request failed");
                break;
            }
            benchmark::DoNotOptimize(body.size());
        }
    }
    curl_multi_cleanup(multi);
    state.SetItemsProcessed(state.iterations() * kRoundTrips);
}
BENCHMARK(BM_BareCurlFloor)->Unit(benchmark::kMillisecond);

}  // namespace
