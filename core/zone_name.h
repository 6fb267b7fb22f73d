// The names of the time-zone database's zones: the one rule for a name a place gives
// (zonalume.dat) and for the system's zone the launcher reads (/etc/localtime, /etc/timezone).
#pragma once

#include <string_view>

// Whether `name` is a zone the database may hold, so that looking it up can only read a zone
// file below the database's directory: 1 to 64 bytes (what a place keeps; no zone's name is
// half as long); pieces of ASCII letters, digits and "._+-" between single slashes, none
// beginning with '.' or '-' (no "..", no option); and none of the pieces the directory holds
// that are no zones of a place: "posix..." (the copies under posix/, posixrules), "right" (the
// copies that count leap seconds; a place shows civil time), "Factory", zone.tab, tzdata.zi...
bool IsZoneName(std::string_view name);
