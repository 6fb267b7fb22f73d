/*
 * Works out a TZ value from the localtime link and the timezone file. The two text functions cut a
 * candidate out of a path or a line and give it back only if IsZoneName accepts it. SystemZoneName
 * tries the link first and the file second, SystemZoneValue adds the colon, and SettingsZoneValue
 * looks at the first bytes of the localtime file before it asks for a name.
 */
#include "launcher/system_zone_name.h"

#include <unistd.h>

#include <vector>

#include "base/file_read.h"
#include "core/zone_name.h"

namespace {

// /etc/timezone holds one short line; a zone file's first four bytes say what it is.
constexpr std::size_t kTimezoneLimit = 4096;
constexpr std::size_t kZoneHeadSize = 4;

}  // namespace

std::optional<std::string> ZoneFromLinkTarget(std::string_view target) {
  constexpr std::string_view kMarker = "zoneinfo/";
  // The last marker counts, so a directory of the same name higher up is no part of the zone:
  // "/zoneinfo/zoneinfo/UTC" gives "UTC".
  const std::size_t at = target.rfind(kMarker);
  if (at == std::string_view::npos) return std::nullopt;
  std::string_view name = target.substr(at + kMarker.size());
  if (name.starts_with("posix/")) name.remove_prefix(6);
  if (!IsZoneName(name)) return std::nullopt;
  return std::string(name);
}

std::optional<std::string> ZoneFromTimezoneText(std::string_view text) {
  // Without a line break, find gives npos and substr takes the whole text.
  std::string_view line = text.substr(0, text.find('\n'));
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
    line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  if (!IsZoneName(line)) return std::nullopt;
  return std::string(line);
}

std::optional<std::string> SystemZoneName(const std::string& localtimePath,
                                          const std::string& timezonePath) {
  std::vector<char> target(4096);
  const ssize_t n = ::readlink(localtimePath.c_str(), target.data(), target.size());
  // readlink adds no terminating zero and cuts a long target silently, so a result that fills the
  // buffer may be incomplete and is passed over for the timezone file.
  if (n > 0 && static_cast<std::size_t>(n) < target.size()) {
    if (auto name =
            ZoneFromLinkTarget(std::string_view(target.data(), static_cast<std::size_t>(n))))
      return name;
  }
  const base::FileText text = base::ReadFile(timezonePath, kTimezoneLimit, base::FilePart::kStart);
  if (text.error == base::ReadError::kNone) {
    if (auto name = ZoneFromTimezoneText(text.text)) return name;
  }
  return std::nullopt;
}

std::optional<std::string> SettingsZoneValue(const std::string& localtimePath,
                                             const std::string& timezonePath) {
  const base::FileText head = base::ReadFile(localtimePath, kZoneHeadSize, base::FilePart::kStart);
  // A file shorter than four bytes cannot match and falls through to the names.
  if (head.error == base::ReadError::kNone && head.text.starts_with("TZif")) return ":";
  return SystemZoneValue(localtimePath, timezonePath);
}

std::optional<std::string> SystemZoneValue(const std::string& localtimePath,
                                           const std::string& timezonePath) {
  // Zone names are written with a leading ':' so that names without a '/' ("UTC") are read
  // as zone names too.
  if (auto name = SystemZoneName(localtimePath, timezonePath)) return ':' + *name;
  return std::nullopt;
}
