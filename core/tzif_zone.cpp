#include "core/tzif_zone.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

namespace {

// The header of either block: "TZif", a version byte, 15 unused bytes, six counts.
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;

struct Counts {
  std::uint64_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

std::uint64_t BigEndian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// The header at `at`, if the file holds one there.
std::optional<Counts> HeaderAt(std::string_view file, std::size_t at) {
  if (file.size() < kHeaderSize || at > file.size() - kHeaderSize) return std::nullopt;
  if (file.substr(at, 4) != "TZif") return std::nullopt;
  const auto* p = reinterpret_cast<const unsigned char*>(file.data() + at + 20);
  return Counts{BigEndian(p, 4),      BigEndian(p + 4, 4),  BigEndian(p + 8, 4),
                BigEndian(p + 12, 4), BigEndian(p + 16, 4), BigEndian(p + 20, 4)};
}

// The size of a data block whose times are `timeSize` bytes wide. The counts are below 2^32,
// so the sum cannot overflow 64 bits.
std::uint64_t BlockSize(const Counts& c, std::uint64_t timeSize) {
  return c.time * (timeSize + 1) + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd +
         c.isut;
}

}  // namespace

std::optional<TzifZone> TzifZone::Parse(std::string_view file) {
  std::optional<Counts> counts = HeaderAt(file, 0);
  if (!counts) return std::nullopt;
  std::size_t at = kHeaderSize;
  std::uint64_t timeSize = 4;
  // A version 1 file is read from its only block; later versions from the second one, whose
  // times are 64 bits wide (the first, kept for old readers, may be empty).
  if (file[4] != '\0') {
    const std::uint64_t second = kHeaderSize + BlockSize(*counts, 4);
    if (second > file.size()) return std::nullopt;
    counts = HeaderAt(file, static_cast<std::size_t>(second));
    if (!counts) return std::nullopt;
    at = static_cast<std::size_t>(second) + kHeaderSize;
    timeSize = 8;
  }
  const Counts& c = *counts;
  if (c.type < 1 || c.type > 256 || c.chars < 1 || c.leap != 0) return std::nullopt;
  if (BlockSize(c, timeSize) > file.size() - at) return std::nullopt;

  const auto* p = reinterpret_cast<const unsigned char*>(file.data() + at);
  TzifZone zone;
  zone.switchTimes_.reserve(c.time);
  for (std::uint64_t i = 0; i < c.time; ++i, p += timeSize) {
    const std::uint64_t raw = BigEndian(p, static_cast<int>(timeSize));
    const std::int64_t t = timeSize == 4 ? std::int64_t{static_cast<std::int32_t>(raw)}
                                         : static_cast<std::int64_t>(raw);
    if (!zone.switchTimes_.empty() && t <= zone.switchTimes_.back()) return std::nullopt;
    zone.switchTimes_.push_back(t);
  }
  zone.switchTypes_.assign(p, p + c.time);
  p += c.time;
  if (std::any_of(zone.switchTypes_.begin(), zone.switchTypes_.end(),
                  [&c](std::uint8_t type) { return type >= c.type; })) {
    return std::nullopt;
  }
  zone.types_.reserve(c.type);
  for (std::uint64_t i = 0; i < c.type; ++i, p += 6) {
    if (p[5] >= c.chars) return std::nullopt;
    zone.types_.push_back(
        {static_cast<std::int32_t>(static_cast<std::uint32_t>(BigEndian(p, 4))), p[4] != 0, p[5]});
  }
  zone.abbreviations_.assign(reinterpret_cast<const char*>(p), c.chars);
  const auto standard = std::find_if(zone.types_.begin(), zone.types_.end(),
                                     [](const LocalType& type) { return !type.daylight; });
  zone.initialType_ =
      standard == zone.types_.end() ? 0 : static_cast<std::uint8_t>(standard - zone.types_.begin());
  return zone;
}

ZoneInfo TzifZone::InfoAt(std::chrono::sys_seconds utc) const {
  const auto next =
      std::upper_bound(switchTimes_.begin(), switchTimes_.end(), utc.time_since_epoch().count());
  const std::uint8_t type =
      next == switchTimes_.begin() ? initialType_ : switchTypes_[next - switchTimes_.begin() - 1];
  const LocalType& t = types_[type];
  // c_str(): an abbreviation that runs to the end of the block ends at the string's own NUL.
  return ZoneInfo{std::chrono::seconds{t.offset}, abbreviations_.c_str() + t.abbreviationIndex};
}

std::optional<TzifZone> ReadTzifZone(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  struct stat info {};
  bool whole = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size >= 0 &&
               static_cast<std::uint64_t>(info.st_size) <= kMaxFileSize;
  if (whole) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
      if (n <= 0) break;
      done += static_cast<std::size_t>(n);
    }
    whole = done == bytes.size();
  }
  ::close(fd);
  if (!whole) return std::nullopt;
  return TzifZone::Parse(bytes);
}
