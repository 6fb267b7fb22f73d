/*
 * Fills the static location table by streaming the data file's chunks through a LocationParser,
 * then seeds g_clockState from the first record, matching its initial currentIndex of 0.
 */
#include "core/location_table.h"

#include <cstring>
#include <limits>

#include "core/clock_state.h"
#include "core/file_chunks.h"
#include "core/location_parser.h"
#include "core/missing_file.h"

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559,
              "offsets are 32-bit IEEE floats");
static_assert(sizeof(LocationRecord::name) == 80 && kMaxLocations == 100);
// The memcpy in LoadLocations takes its size from currentZone, so a longer one would read past
// zoneName.
static_assert(sizeof(ClockState::currentZone) == sizeof(LocationRecord::zoneName));

LocationTable g_locationTable;

bool LoadLocations() {
  LocationParser parser(g_locationTable);
  bool opened = ReadFileInChunks("zonalume.dat", [&parser](const char* data, std::size_t size) {
    return parser.Feed(data, size);
  });
  if (!opened) {
    ReportMissingFile("Can't find file ZONALUME.DAT");
    return false;
  }
  // A last line without a line feed becomes a record only here.
  parser.Finish();
  // Stands in when the file gives no lines: offset 0, empty zone name.
  static const LocationRecord kNoRecord{};
  const LocationRecord& first = g_locationTable.count > 0 ? g_locationTable.records[0] : kNoRecord;
  g_clockState.currentOffset = first.offsetHours;
  std::memcpy(g_clockState.currentZone, first.zoneName, sizeof g_clockState.currentZone);
  return true;
}
