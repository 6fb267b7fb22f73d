// The core's costs: reading a 100-line data file, and one tick's computation and text.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/clock_state.h"
#include "core/location_parser.h"
#include "core/location_table.h"
#include "core/place_clock.h"
#include "core/place_date.h"

namespace {

std::string HundredLines() {
  std::string text;
  for (int i = 0; i < 100; ++i) {
    text += "Location number " + std::to_string(i) + ":" + std::to_string(i % 27 - 13) + ".75\r\n";
  }
  return text;
}

void BM_ParseHundredLines(benchmark::State& state) {
  const std::string text = HundredLines();
  static LocationTable table;
  for (auto _ : state) {
    ParseLocationText(text, table);
    benchmark::DoNotOptimize(table.count);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseHundredLines);

// The whole of LoadLocations(): open, read and parse zonalume.dat in a scratch directory.
void BM_LoadHundredLineFile(benchmark::State& state) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("zl-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "zonalume.dat", std::ios::binary) << HundredLines();
  const fs::path previous = fs::current_path();
  fs::current_path(dir);
  for (auto _ : state) {
    benchmark::DoNotOptimize(LoadLocations());
  }
  fs::current_path(previous);
  fs::remove_all(dir);
}
BENCHMARK(BM_LoadHundredLineFile);

// One paint's work in the core: the place clock at an instant (time, chime, digits), and the
// tooltip's date. TZ is re-read each time; a place's zone is looked up once, at the first tick,
// and kept.
void Tick(benchmark::State& state, const char* tz, const char* placeZone = "") {
  ::setenv("TZ", tz, 1);
  std::chrono::sys_seconds instant =
      std::chrono::sys_days{std::chrono::year{2024} / 10 / 27} + std::chrono::hours{6};
  g_clockState.currentOffset = 5.75f;
  std::snprintf(g_clockState.currentZone, sizeof g_clockState.currentZone, "%s", placeZone);
  for (auto _ : state) {
    instant += std::chrono::seconds{1};
    PlaceClock clock = PlaceClockAt(instant);
    benchmark::DoNotOptimize(clock);
    PlaceDateText date = PlaceDate(clock.date);
    benchmark::DoNotOptimize(date);
  }
  g_clockState.currentZone[0] = '\0';
}
void BM_TickFixedCalendar(benchmark::State& state) {
  Tick(state, "EST5EDT");
}
void BM_TickWithRules(benchmark::State& state) {
  Tick(state, "CET-1CEST,M3.5.0,M10.5.0/3");
}
void BM_TickPlaceZone(benchmark::State& state) {
  Tick(state, "CET-1CEST,M3.5.0,M10.5.0/3", "Asia/Kathmandu");
}
BENCHMARK(BM_TickFixedCalendar);
BENCHMARK(BM_TickWithRules);
BENCHMARK(BM_TickPlaceZone);

}  // namespace
