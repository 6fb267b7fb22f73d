// The system's own time zone, written as the value of a TZ line for zonalume.ini.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The zone name in a link target such as "/usr/share/zoneinfo/Europe/Berlin" (the part after
// "zoneinfo/", without a "posix/" prefix); nothing when that is no zone name (core/zone_name.h).
std::optional<std::string> ZoneFromLinkTarget(std::string_view target);

// The zone name on the first line of /etc/timezone's text.
std::optional<std::string> ZoneFromTimezoneText(std::string_view text);

// The name of the system's zone ("Europe/Berlin"): the link /etc/localtime's, else the one in
// /etc/timezone; nothing when neither names one. The paths are parameters for the tests.
std::optional<std::string> SystemZoneName(const std::string& localtimePath,
                                          const std::string& timezonePath);

// The TZ value for the zonalume.ini the launcher writes: ":" (the system's own zone, so that a
// later change of the machine's zone shows without editing the file; the clock reads that
// file, its rule for the years after its last switch included) when /etc/localtime is a zone
// file, else SystemZoneValue's.
std::optional<std::string> SettingsZoneValue(const std::string& localtimePath,
                                             const std::string& timezonePath);

// The TZ value that names the system's zone: ':' and the link /etc/localtime's zone name, else
// the name in /etc/timezone; nothing when neither names one. The paths are parameters for the
// tests.
std::optional<std::string> SystemZoneValue(const std::string& localtimePath,
                                           const std::string& timezonePath);
