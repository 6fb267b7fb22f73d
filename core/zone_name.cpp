/*
 * Splits a name at its slashes and accepts it only if every piece passes the same tests, wherever
 * it stands.
 */
#include "core/zone_name.h"

#include <array>

#include "base/ascii.h"
#include "core/location_table.h"

namespace {

// Files of the directory that are no zones of the database, or not of this one.
constexpr std::array<std::string_view, 11> kNotZones = {
    "Factory",      "iso3166.tab", "right",     "+VERSION",    "version",          "zone.tab",
    "zone1970.tab", "zonenow.tab", "tzdata.zi", "leapseconds", "leap-seconds.list"};

bool IsNameByte(char c) {
  return base::IsAsciiLetter(c) || base::IsAsciiDigit(c) || c == '.' || c == '_' || c == '+' ||
         c == '-';
}

bool IsZonePiece(std::string_view piece) {
  // The empty test comes first because front() needs a byte; a leading or doubled slash gives such
  // a piece.
  if (piece.empty() || piece.front() == '.' || piece.front() == '-') return false;
  if (piece.starts_with("posix")) return false;
  for (const std::string_view other : kNotZones) {
    if (piece == other) return false;
  }
  for (char c : piece) {
    if (!IsNameByte(c)) return false;
  }
  return true;
}

}  // namespace

bool IsZoneName(std::string_view name) {
  if (name.empty() || name.size() >= static_cast<std::size_t>(kZoneNameSize)) return false;
  std::size_t start = 0;
  // The bound is <= so that a final slash still yields its empty piece: "Asia/" comes back with
  // start 5, equal to its size, and is refused, while "Asia/Tokyo" leaves with start 11, past its
  // 10.
  while (start <= name.size()) {
    std::size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    if (!IsZonePiece(name.substr(start, end - start))) return false;
    start = end + 1;
  }
  return true;
}
