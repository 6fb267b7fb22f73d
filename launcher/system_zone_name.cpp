#include "launcher/system_zone_name.h"

#include <unistd.h>

#include <vector>

#include "core/ascii.h"
#include "launcher/file_part.h"

namespace {

// /etc/timezone holds one short line; a zone file's rule is its last line, and its first
// five bytes say that it is a zone file of version 2 or later.
constexpr std::size_t kTimezoneLimit = 4096;
constexpr std::size_t kZoneHeadSize = 5;
constexpr std::size_t kZoneEndLimit = 4096;

// A name of the database: parts of letters, digits and "._+-" between single slashes, none
// of them "." or "..", and not starting with "-", so that it can only name a file below the
// database's directory.
bool IsZoneName(std::string_view name) {
  if (name.empty() || name.size() > 100) return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    const std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.front() == '-') return false;
    for (char c : part) {
      if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != '.' && c != '_' && c != '+' && c != '-')
        return false;
    }
    start = end + 1;
  }
  return true;
}

// A zone file's first bytes and its end: the whole file when it is short, else its head
// followed by its last kZoneEndLimit bytes, which is all ConventionFromZoneFile looks at.
std::optional<std::string> ZoneFileHeadAndEnd(const std::string& path) {
  std::optional<std::string> end = ReadFilePart(path, kZoneEndLimit, FilePart::kEnd);
  if (!end || end->size() < kZoneEndLimit) return end;
  std::optional<std::string> head = ReadFilePart(path, kZoneHeadSize);
  if (!head) return std::nullopt;
  return *head + *end;
}

// The zone name of the POSIX rule grammar: three or more letters, or "<...>" quoted.
bool ReadName(std::string_view s, std::size_t& i, std::string_view& name) {
  const std::size_t start = i;
  if (i < s.size() && s[i] == '<') {
    const std::size_t close = s.find('>', i);
    if (close == std::string_view::npos || close == i + 1) return false;
    for (std::size_t k = i + 1; k < close; ++k) {
      if (!IsAsciiLetter(s[k]) && !IsAsciiDigit(s[k]) && s[k] != '+' && s[k] != '-') return false;
    }
    i = close + 1;
  } else {
    while (i < s.size() && IsAsciiLetter(s[i])) ++i;
    if (i - start < 3) return false;
  }
  name = s.substr(start, i - start);
  return true;
}

// An offset: [+-]hh[:mm[:ss]].
bool ReadOffset(std::string_view s, std::size_t& i) {
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digits = i;
  while (i < s.size() && IsAsciiDigit(s[i])) ++i;
  if (i == digits || i - digits > 3) return false;
  for (int part = 0; part < 2 && i + 1 < s.size() && s[i] == ':' && IsAsciiDigit(s[i + 1]);
       ++part) {
    ++i;
    while (i < s.size() && IsAsciiDigit(s[i])) ++i;
  }
  return true;
}

// The convention's standard name is exactly three letters; its daylight name three or more.
std::string StandardName(std::string_view name) {
  return name.size() == 3 && IsAsciiLetter(name[0]) ? std::string(name) : "STD";
}

std::string DaylightName(std::string_view name) {
  return IsAsciiLetter(name[0]) ? std::string(name) : "DST";
}

}  // namespace

std::optional<std::string> ZoneFromLinkTarget(std::string_view target) {
  constexpr std::string_view kMarker = "zoneinfo/";
  const std::size_t at = target.rfind(kMarker);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view name = target.substr(at + kMarker.size());
  if (name.starts_with("posix/")) name.remove_prefix(6);
  if (!IsZoneName(name)) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> ZoneFromTimezoneText(std::string_view text) {
  std::string_view line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (!IsZoneName(line)) return std::nullopt;
  return std::string(line);
}

std::optional<std::string> ConventionFromZoneFile(std::string_view contents) {
  // Version 2 and later files end with "\n<rule>\n".
  if (contents.size() < 6 || !contents.starts_with("TZif") || contents[4] < '2' ||
      contents.back() != '\n')
    return std::nullopt;
  const std::size_t open = contents.rfind('\n', contents.size() - 2);
  if (open == std::string_view::npos) return std::nullopt;
  const std::string_view rule = contents.substr(open + 1, contents.size() - open - 2);

  std::size_t i = 0;
  std::string_view standard;
  if (!ReadName(rule, i, standard)) return std::nullopt;
  const std::size_t offsetStart = i;
  if (!ReadOffset(rule, i)) return std::nullopt;
  std::string value = StandardName(standard);
  value += rule.substr(offsetStart, i - offsetStart);
  if (i == rule.size()) return value;

  std::string_view daylightName;
  if (!ReadName(rule, i, daylightName)) return std::nullopt;
  value += DaylightName(daylightName);
  // The daylight offset and the switch rules are kept as they are.
  const std::string_view rest = rule.substr(i);
  for (char c : rest) {
    if (!IsAsciiLetter(c) && !IsAsciiDigit(c) && c != ',' && c != '.' && c != '/' && c != ':' &&
        c != '+' && c != '-')
      return std::nullopt;
  }
  value += rest;
  return value;
}

std::optional<std::string> SystemZoneName(const std::string& localtimePath,
                                          const std::string& timezonePath) {
  std::vector<char> target(4096);
  const ssize_t n = ::readlink(localtimePath.c_str(), target.data(), target.size());
  if (n > 0 && static_cast<std::size_t>(n) < target.size()) {
    if (auto name =
            ZoneFromLinkTarget(std::string_view(target.data(), static_cast<std::size_t>(n))))
      return name;
  }
  if (auto text = ReadFilePart(timezonePath, kTimezoneLimit)) {
    if (auto name = ZoneFromTimezoneText(*text)) return name;
  }
  return std::nullopt;
}

std::optional<std::string> SettingsZoneValue(const std::string& localtimePath,
                                             const std::string& timezonePath) {
  const std::optional<std::string> head = ReadFilePart(localtimePath, kZoneHeadSize);
  if (head && head->starts_with("TZif")) return ":";
  return SystemZoneValue(localtimePath, timezonePath);
}

std::optional<std::string> SystemZoneValue(const std::string& localtimePath,
                                           const std::string& timezonePath) {
  // Zone names are written with a leading ':' so that names without a '/' ("UTC") are read
  // as zone names too.
  if (auto name = SystemZoneName(localtimePath, timezonePath)) return ':' + *name;
  if (auto contents = ZoneFileHeadAndEnd(localtimePath)) return ConventionFromZoneFile(*contents);
  return std::nullopt;
}
