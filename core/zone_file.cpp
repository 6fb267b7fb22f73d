#include "core/zone_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string_view>

namespace {

// The header of either block: "TZif", a version byte, 15 unused bytes, six counts.
constexpr std::size_t kHeaderSize = 44;

struct Counts {
  std::uint64_t isut = 0, isstd = 0, leap = 0, time = 0, type = 0, chars = 0;
};

std::uint64_t BigEndian32(const unsigned char* p) {
  return (std::uint64_t{p[0]} << 24) | (std::uint64_t{p[1]} << 16) | (std::uint64_t{p[2]} << 8) |
         std::uint64_t{p[3]};
}

bool ReadHeader(int fd, std::uint64_t at, unsigned char (&header)[kHeaderSize], Counts& c) {
  std::size_t done = 0;
  while (done < kHeaderSize) {
    const ssize_t n = ::pread(fd, header + done, kHeaderSize - done, static_cast<off_t>(at + done));
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  if (std::string_view(reinterpret_cast<const char*>(header), 4) != "TZif") return false;
  const unsigned char* p = header + 20;
  c = Counts{BigEndian32(p),      BigEndian32(p + 4),  BigEndian32(p + 8),
             BigEndian32(p + 12), BigEndian32(p + 16), BigEndian32(p + 20)};
  return true;
}

// The size of a data block whose transition times (and leap-second times) are `timeSize`
// bytes wide. The counts are below 2^32, so the sum cannot overflow 64 bits.
std::uint64_t BlockSize(const Counts& c, std::uint64_t timeSize) {
  return c.time * (timeSize + 1) + c.type * 6 + c.chars + c.leap * (timeSize + 4) + c.isstd +
         c.isut;
}

// What the reader of a block relies on: some type to give every instant, an abbreviation for
// it, and indicators either absent or one for each type.
bool Consistent(const Counts& c) {
  return c.type >= 1 && c.chars >= 1 && (c.isut == 0 || c.isut == c.type) &&
         (c.isstd == 0 || c.isstd == c.type);
}

bool SoundZoneFile(int fd) {
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0) return false;
  const auto size = static_cast<std::uint64_t>(info.st_size);
  unsigned char header[kHeaderSize];
  Counts first;
  if (!ReadHeader(fd, 0, header, first)) return false;
  const std::uint64_t firstEnd = kHeaderSize + BlockSize(first, 4);
  if (size < firstEnd) return false;
  // A version 1 file is read from its only block. Later versions are read from the second
  // one; the first, kept for old readers, may then be empty.
  if (header[4] == '\0') return Consistent(first);
  Counts second;
  if (!ReadHeader(fd, firstEnd, header, second)) return false;
  return Consistent(second) && size >= firstEnd + kHeaderSize + BlockSize(second, 8);
}

}  // namespace

bool IsUsableZoneFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool sound = SoundZoneFile(fd);
  ::close(fd);
  return sound;
}
