/*
 * Streams zonalume.dat through a LocationParser into the global table, then copies the first
 * record's offset and zone into the clock state, which a failed open leaves untouched.
 */
#include "core/location_table.h"

#include <cstdio>
#include <cstring>
#include <limits>

#include "base/translation.h"
#include "core/clock_state.h"
#include "core/file_chunks.h"
#include "core/location_parser.h"
#include "core/missing_file.h"

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559,
              "offsets are 32-bit IEEE floats");
static_assert(sizeof(LocationRecord::name) == 80 && kMaxLocations == 100);
static_assert(sizeof(ClockState::currentZone) == sizeof(LocationRecord::zoneName));

LocationTable g_locationTable;

bool LoadLocations() {
  // Constructing the parser already empties the table, so a failed open leaves no records.
  LocationParser parser(g_locationTable);
  bool opened = ReadFileInChunks("zonalume.dat", [&parser](const char* data, std::size_t size) {
    return parser.Feed(data, size);
  });
  if (!opened) {
    ReportMissingFile(N_("Can't find file ZONALUME.DAT"));
    return false;
  }
  // A last line with no line feed becomes a record here, so this must precede the use of the first
  // record.
  parser.Finish();
  if (parser.LeftOut() > 0) std::fprintf(stderr, "%s\n", LeftOutWarning(parser.LeftOut()).c_str());
  static const LocationRecord kNoRecord{};
  const LocationRecord& first = g_locationTable.count > 0 ? g_locationTable.records[0] : kNoRecord;
  g_clockState.currentOffset = first.offsetHours;
  std::memcpy(g_clockState.currentZone, first.zoneName, sizeof g_clockState.currentZone);
  return true;
}

std::string LeftOutWarning(long long leftOut) {
  char line[160];
  // Lines are left out only once the table is full, so the sum is the file's total: 7 left out
  // gives 107.
  std::snprintf(line, sizeof line,
                "zonalume: zonalume.dat lists %lld places; the clock keeps the first %d and "
                "leaves out %lld",
                leftOut + kMaxLocations, kMaxLocations, leftOut);
  return line;
}
