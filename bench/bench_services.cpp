// What asking "are we online?" costs the frame that asks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "game/services/BackgroundProbe.h"
#include "game/services/NetworkInterfaceProbe.h"

namespace {

using Vantor::GameUtils::BackgroundProbe;
using Vantor::GameUtils::NetworkInterfaceProbe;

// Listing the network interfaces, as a frame did itself on every recheck.
void BM_NetworkInterfaceProbeOnTheFrame(benchmark::State& state) {
  NetworkInterfaceProbe probe;
  for (auto _ : state) benchmark::DoNotOptimize(probe.Online());
}
BENCHMARK(BM_NetworkInterfaceProbeOnTheFrame);

// The same probe behind a thread of its own: the frame reads the latest answer.
void BM_BackgroundProbeRead(benchmark::State& state) {
  BackgroundProbe probe(std::make_unique<NetworkInterfaceProbe>(), std::chrono::seconds(1));
  for (auto _ : state) benchmark::DoNotOptimize(probe.Online());
}
BENCHMARK(BM_BackgroundProbeRead);

}  // namespace
