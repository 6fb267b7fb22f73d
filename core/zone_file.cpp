#include "core/zone_file.h"

#include <cstdint>
#include <utility>

#include "base/file_read.h"

namespace {

// The header of either block: "TZif", a version byte, 15 unused bytes, six counts.
constexpr std::size_t kHeaderSize = 44;
constexpr std::size_t kMaxFileSize = std::size_t{1} << 20;
constexpr std::int64_t kTimeLimit = std::int64_t{1} << 59;

struct Counts {
  std::uint64_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

std::uint64_t BigEndian(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

// The header at `at`, if the bytes hold one there.
bool HeaderAt(std::string_view bytes, std::uint64_t at, Counts& c) {
  if (bytes.size() < kHeaderSize || at > bytes.size() - kHeaderSize) return false;
  if (bytes.substr(at, 4) != "TZif") return false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at + 20);
  c = Counts{BigEndian(p, 4),      BigEndian(p + 4, 4),  BigEndian(p + 8, 4),
             BigEndian(p + 12, 4), BigEndian(p + 16, 4), BigEndian(p + 20, 4)};
  return true;
}

// The size of a data block whose times are `timeSize` bytes wide. The counts are below 2^32,
// so the sum cannot overflow 64 bits.
std::uint64_t BlockSize(const Counts& c, std::uint64_t timeSize) {
  return c.time * (timeSize + 1) + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd +
         c.isut;
}

bool Consistent(const Counts& c) {
  return c.type >= 1 && c.chars >= 1 && (c.isut == 0 || c.isut == c.type) &&
         (c.isstd == 0 || c.isstd == c.type);
}

ZoneFileBytes Failure(ZoneFileError error, int errorNumber = 0) {
  ZoneFileBytes result;
  result.error = error;
  result.errorNumber = errorNumber;
  return result;
}

void PutBigEndian(std::uint64_t v, char* p, int bytes) {
  for (int i = bytes - 1; i >= 0; --i, v >>= 8) p[i] = static_cast<char>(v & 0xff);
}

}  // namespace

std::string WithoutLeapSeconds(std::string bytes) {
  Counts first, second;
  if (bytes.size() < 5 || bytes[4] == '\0' || !HeaderAt(bytes, 0, first)) return bytes;
  const std::uint64_t secondAt = kHeaderSize + BlockSize(first, 4);
  if (!HeaderAt(bytes, secondAt, second) || second.leap == 0) return bytes;
  const std::uint64_t block = secondAt + kHeaderSize;
  if (BlockSize(second, 8) > bytes.size() - block) return bytes;
  const std::uint64_t leapsAt = block + second.time * 9 + second.type * 6 + second.chars;
  const std::uint64_t leapsSize = second.leap * 12;
  // Each switch time counts the leap seconds before it; the correction of the last leap
  // second at or before it is taken off.
  const auto* leaps = reinterpret_cast<const unsigned char*>(bytes.data() + leapsAt);
  char* times = bytes.data() + block;
  for (std::uint64_t i = 0; i < second.time; ++i) {
    const auto t = static_cast<std::int64_t>(
        BigEndian(reinterpret_cast<const unsigned char*>(times + i * 8), 8));
    // The leap records are in time order: a binary search, so that a file built with many
    // of both costs no more than a moment.
    std::uint64_t low = 0, high = second.leap;  // the first record after t lies in [low, high]
    while (low < high) {
      const std::uint64_t mid = low + (high - low) / 2;
      if (static_cast<std::int64_t>(BigEndian(leaps + mid * 12, 8)) <= t) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    const std::int64_t correction =
        low == 0 ? 0 : static_cast<std::int32_t>(BigEndian(leaps + (low - 1) * 12 + 8, 4));
    PutBigEndian(static_cast<std::uint64_t>(t - correction), times + i * 8, 8);
  }
  bytes.erase(leapsAt, leapsSize);
  PutBigEndian(0, bytes.data() + secondAt + 28, 4);  // the leap count
  return bytes;
}

bool ZoneHeaderFits(std::string_view bytes) {
  Counts first;
  if (!HeaderAt(bytes, 0, first)) return false;
  const std::uint64_t firstEnd = kHeaderSize + BlockSize(first, 4);
  if (firstEnd > bytes.size()) return false;
  // A version 1 file is read from its only block; later versions from the second one (the
  // first, kept for old readers, may then be empty).
  if (bytes[4] == '\0') return Consistent(first);
  Counts second;
  if (!HeaderAt(bytes, firstEnd, second) || !Consistent(second)) return false;
  const std::uint64_t block = firstEnd + kHeaderSize;
  if (BlockSize(second, 8) > bytes.size() - block) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + block);
  for (std::uint64_t i = 0; i < second.time; ++i, p += 8) {
    const auto t = static_cast<std::int64_t>(BigEndian(p, 8));
    if (t < -kTimeLimit || t > kTimeLimit) return false;
  }
  return true;
}

ZoneFileBytes ReadZoneFile(const std::string& path) {
  base::FileText file = base::ReadFile(path, kMaxFileSize);
  switch (file.error) {
    case base::ReadError::kNone:
      break;
    case base::ReadError::kMissing:
    case base::ReadError::kDirectory:  // a region, not a zone
      return Failure(ZoneFileError::kMissing);
    case base::ReadError::kNotRegular:
    case base::ReadError::kTooLarge:
      return Failure(ZoneFileError::kNotAZone);
    case base::ReadError::kUnreadable:
      return Failure(ZoneFileError::kUnreadable, file.errorNumber);
  }
  if (!ZoneHeaderFits(file.text)) return Failure(ZoneFileError::kNotAZone);
  ZoneFileBytes result;
  result.bytes = WithoutLeapSeconds(std::move(file.text));
  return result;
}
