// Loads zonalume.dat from the current directory with LoadLocations() and prints what was
// loaded; bench/memory_1gib.sh runs it on a huge file to show the memory bound.
#include <cstdio>
#include <cstring>

#include "core/clock_state.h"
#include "core/location_table.h"
#include "core/missing_file.h"

int main() {
  SetMissingFileReporter([](const char* message) { std::fprintf(stderr, "%s\n", message); });
  if (!LoadLocations()) return 1;
  std::printf("%d locations\n", g_locationTable.count);
  for (int i = 0; i < g_locationTable.count; ++i) {
    std::printf("%.20s... (%zu characters): %g\n", g_locationTable.records[i].name,
                std::strlen(g_locationTable.records[i].name),
                static_cast<double>(g_locationTable.records[i].offsetHours));
  }
  return 0;
}
