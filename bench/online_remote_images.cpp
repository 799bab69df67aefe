// The picture cache's worth: 100 reads of a 200 KB PNG from the cache beside 100 downloads of it
// from a server on loopback, each one request waited for before the next. The counter "ratio" is
// download time over cache time (the goal is at least 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Console.h"
#include "engine/test/TestEngine.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "kernel/tasks/RoutineFactory.h"
#include "online/images/RemoteImageService.h"
#include "support/StandInGameServer.h"

namespace {

constexpr int kRequests = 100;
// 200 * 1024 is 204,800 bytes.
constexpr std::size_t kPictureBytes = 200 * 1024;

// Gives the image service its routine runner by passing both calls on to the process-wide
// RoutineFactory; it holds no state of its own.
class FactoryRunner : public kernel::IRoutineRunner {
public:
    eng::RoutineHandle StartRoutine(eng::Routine routine) override {
        return kernel::RoutineFactory::Instance().StartRoutine(std::move(routine));
    }
    void StopRoutine(const eng::RoutineHandle& handle) override {
        kernel::RoutineFactory::Instance().StopRoutine(handle);
    }
};

// Runs `count` requests one after the other; false when one failed.
bool Run(eng::test::TestEngine& engine, online::RemoteImageService& images, const std::string& url,
         bool fromCache, int count) {
    for (int i = 0; i < count; ++i) {
        // Removing the cached file before each request forces a real download. The last download
        // leaves its file behind, and the cache pass then reads it, so a download pass has to come
        // first.
        if (!fromCache) std::filesystem::remove(online::RemoteImageService::CachePath(url));
        auto request = images.getCachedWWW(url);
        // Steps the engine until this request ends, so requests never overlap; the limit turns a
        // request that hangs into a failure.
        if (!engine.RunUntil([&] { return request->IsDone(); }, 1000000)) return false;
        // The source is checked as well as the error: a download answered from the cache, or a
        // cache read that went to the network, would falsify the ratio without failing.
        if (!request->Error().empty() || request->FromCache() != fromCache) return false;
        benchmark::DoNotOptimize(request->Bytes().size());
    }
    return true;
}

void BM_CacheReadsBesideDownloads(benchmark::State& state) {
    // Declared first and so destroyed last, after the service and the engine that talk to it.
    testsupport::StandInGameServer server;
    server.Script(
        "GET", "/big.png",
        {200, testsupport::StandInGameServer::Picture(kPictureBytes), {}, "", "image/png"});
    eng::test::TestEngine engine;
    eng::Console::SetFilter(0);
    online::RemoteImageService images;
    // Set by hand, as no container injects the service here.
    images.routineRunner = std::make_shared<FactoryRunner>();
    const std::string url = server.BaseUrl() + "big.png";
    double downloadSeconds = 0;
    double cacheSeconds = 0;
    // One iteration is a full download pass and a full cache pass, 200 requests together, so the
    // time the library reports covers both; the counters below separate them.
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!Run(engine, images, url, false, kRequests)) {
            state.SkipWithError("download failed");
            return;
        }
        const auto downloaded = std::chrono::steady_clock::now();
        if (!Run(engine, images, url, true, kRequests)) {
            state.SkipWithError("cache read failed");
            return;
        }
        const auto read = std::chrono::steady_clock::now();
        downloadSeconds += std::chrono::duration<double>(downloaded - start).count();
        cacheSeconds += std::chrono::duration<double>(read - downloaded).count();
    }
    const double runs = static_cast<double>(state.iterations());
    // Mean time of a pass of 100 requests, not of one request: 0.5 s over 2 iterations gives 250
    // ms.
    state.counters["download_ms"] = 1000 * downloadSeconds / runs;
    state.counters["cache_ms"] = 1000 * cacheSeconds / runs;
    // Both sums cover the same number of passes, so the ratio needs no division by runs.
    state.counters["ratio"] = downloadSeconds / cacheSeconds;
}
BENCHMARK(BM_CacheReadsBesideDownloads)->Unit(benchmark::kMillisecond);

}  // namespace
