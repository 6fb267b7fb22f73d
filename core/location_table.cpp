#include "core/location_table.h"

#include <limits>

#include "core/clock_state.h"
#include "core/file_chunks.h"
#include "core/location_parser.h"
#include "core/missing_file.h"

static_assert(sizeof(float) == 4 && std::numeric_limits<float>::is_iec559,
              "offsets are 32-bit IEEE floats");
static_assert(sizeof(LocationRecord::name) == 80 && kMaxLocations == 100);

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
  parser.Finish();
  g_clockState.currentOffset =
      g_locationTable.count > 0 ? g_locationTable.records[0].offsetHours : 0.0f;
  return true;
}
