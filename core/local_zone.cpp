#include "core/local_zone.h"

#include <cstdlib>

#include "base/translation.h"
#include "core/file_chunks.h"
#include "core/missing_file.h"
#include "core/settings_reader.h"

bool SetUpLocalZone() {
  if (std::getenv("TZ") != nullptr) return true;  // any value wins, even a malformed one

  SettingsReader reader;
  bool opened = ReadFileInChunks("zonalume.ini", [&reader](const char* data, std::size_t size) {
    return reader.Feed(data, size);
  });
  if (!opened) {
    ReportMissingFile(N_("Can't find file ZONALUME.INI"));
    return false;
  }
  // Only TZ ever enters the environment: child processes inherit whatever is put there.
  if (auto value = reader.TzValue()) ::setenv("TZ", value->c_str(), 1);
  return true;
}
