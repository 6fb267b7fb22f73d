#include "core/zone_database.h"

#include <absl/time/internal/cctz/include/cctz/zone_info_source.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>

namespace {

namespace cctz = absl::time_internal::cctz;

// The bytes ReadZoneFile gave, as the library reads a zone file.
class BytesSource : public cctz::ZoneInfoSource {
 public:
  explicit BytesSource(std::string bytes) : bytes_(std::move(bytes)) {}
  std::size_t Read(void* ptr, std::size_t size) override {
    size = std::min(size, bytes_.size() - at_);
    std::memcpy(ptr, bytes_.data() + at_, size);
    at_ += size;
    return size;
  }
  int Skip(std::size_t offset) override {
    if (offset > bytes_.size() - at_) return -1;
    at_ += offset;
    return 0;
  }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

// What the last read of a zone file found; the library calls the factory below from inside
// load_time_zone, in the calling thread, once for each name.
ZoneFileBytes g_lastRead;

// Every zone the library loads is read here, by ReadZoneFile, never by the library's own
// stdio reader (which would wait on a FIFO, read a file of any size and keep no reason for a
// failure). The name is the file's path (LoadZoneFile).
std::unique_ptr<cctz::ZoneInfoSource> ReadThroughZoneFile(
    const std::string& path,
    const std::function<std::unique_ptr<cctz::ZoneInfoSource>(const std::string&)>&) {
  g_lastRead = ReadZoneFile(path);
  if (g_lastRead.error != ZoneFileError::kNone) return nullptr;
  return std::make_unique<BytesSource>(std::move(g_lastRead.bytes));
}

}  // namespace

// The library's documented hook for where zone data comes from.
namespace absl {
ABSL_NAMESPACE_BEGIN
namespace time_internal::cctz_extension {
ZoneInfoSourceFactory zone_info_source_factory = ReadThroughZoneFile;
}  // namespace time_internal::cctz_extension
ABSL_NAMESPACE_END
}  // namespace absl

std::string ZoneDirectory() {
  const char* dir = std::getenv("TZDIR");
  std::string path = (dir != nullptr && *dir != '\0') ? dir : "/usr/share/zoneinfo";
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string ZoneFilePath(std::string_view name) {
  if (name.empty()) return "/etc/localtime";
  if (name.front() == '/') return std::string(name);
  return ZoneDirectory() + '/' + std::string(name);
}

const ZoneLookup& LoadZoneFile(const std::string& path) {
  // A map's nodes do not move: each answer stays valid whatever is asked after it.
  static std::map<std::string, ZoneLookup, std::less<>> answers;
  auto it = answers.find(path);
  if (it != answers.end()) return it->second;
  ZoneLookup lookup;
  TimeZone zone;
  // The path is the library's name for the zone: the factory reads it as it is, and the
  // library keeps one zone per path, whatever TZDIR says later. A relative path (from a
  // relative TZDIR) starts with "./", so that the library never takes it for a name of its
  // own ("UTC", "Fixed/UTC+01:00", "libc:localtime").
  const std::string name = path.starts_with('/') ? path : "./" + path;
  g_lastRead = ZoneFileBytes{};
  g_lastRead.error = ZoneFileError::kNotAZone;
  if (cctz::load_time_zone(name, &zone)) {
    lookup.zone = zone;
    lookup.error = ZoneFileError::kNone;
  } else {
    // Bytes that the reader passed and the library refused are no zone file either.
    lookup.error =
        g_lastRead.error == ZoneFileError::kNone ? ZoneFileError::kNotAZone : g_lastRead.error;
    lookup.errorNumber = g_lastRead.errorNumber;
  }
  g_lastRead = ZoneFileBytes{};
  return answers.emplace(path, std::move(lookup)).first->second;
}

const ZoneLookup& RecentZone::For(std::string_view name) {
  const char* dir = std::getenv("TZDIR");
  const std::string_view directory = dir != nullptr ? dir : "";
  if (answer_ == nullptr || name != name_ || directory != directory_) {
    name_ = name;
    directory_ = directory;
    answer_ = &LoadZoneFile(ZoneFilePath(name));
  }
  return *answer_;
}

ZoneInfo ZoneInfoAt(const TimeZone& zone, std::int64_t unixSeconds) {
  return zone.lookup(ZoneInstant(cctz::seconds(unixSeconds)));
}
