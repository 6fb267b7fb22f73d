/*
 * Finds a place in a parsed table by its name or its zone, and rewrites the table's text so that
 * one place's line leads. The searches return a record index or -1, and WithPlaceFirst takes such
 * an index, so the table and the text must hold the same contents. A name that finds no single
 * place yields similar names instead, which PlaceNotFoundMessage prints.
 */
#include "launcher/place_order.h"

#include <algorithm>

#include "base/ascii.h"
#include "base/text_format.h"
#include "base/translation.h"
#include "core/text_lines.h"
#include "launcher/system_zone_name.h"

namespace {

// Edits (insert, delete, replace) from `a` to `b`, counted up to `limit` + 1.
std::size_t EditDistance(const std::string& a, const std::string& b, std::size_t limit) {
  // Each insert or delete changes the length by one, so the difference in length is the least
  // distance possible: with limit 2, lengths 4 and 9 give 3 at once.
  if ((a.size() > b.size() ? a.size() - b.size() : b.size() - a.size()) > limit) return limit + 1;
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      // One row serves the whole table: row[j] still holds the value for i - 1 here, and must be
      // saved before it is overwritten, as the next column needs it as its diagonal.
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

constexpr std::size_t kMaxClose = 10;

}  // namespace

PlaceSearch FindPlace(const LocationTable& table, std::string_view name) {
  PlaceSearch search;
  for (int i = 0; i < table.count; ++i) {
    if (name == table.records[i].name) {
      search.record = i;
      return search;
    }
  }
  const std::string wanted = base::AsciiLowered(name);
  std::vector<int> matches;
  for (int i = 0; i < table.count; ++i) {
    if (base::AsciiLowered(table.records[i].name) == wanted) matches.push_back(i);
  }
  if (matches.size() == 1) {
    search.record = matches.front();
    return search;
  }
  // With "Springfield" and "SPRINGFIELD" in the table, "springfield" matches both: record stays -1
  // and the loop below offers both spellings.
  search.ambiguous = matches.size() > 1;
  // The names like it: those that match without case, contain it or are contained in it, or
  // are a typing slip or two away.
  for (int i = 0; i < table.count && search.close.size() < kMaxClose; ++i) {
    const std::string candidate = base::AsciiLowered(table.records[i].name);
    // An empty string is found in every string, so without the two guards an empty name would be
    // like every place.
    const bool like = candidate == wanted ||
                      (!wanted.empty() && candidate.find(wanted) != std::string::npos) ||
                      (!candidate.empty() && wanted.find(candidate) != std::string::npos) ||
                      EditDistance(candidate, wanted, 2) <= 2;
    const std::string shown = table.records[i].name;
    if (like && std::find(search.close.begin(), search.close.end(), shown) == search.close.end()) {
      search.close.push_back(shown);
    }
  }
  return search;
}

std::string PlaceNotFoundMessage(std::string_view name, const PlaceSearch& search,
                                 const std::string& file) {
  const std::string wanted(name);
  const char* format =
      search.ambiguous
          ? base::Translate("\"%s\" names several places in %s; give one exactly as it is written:")
      : search.close.empty() ? base::Translate("no place is named \"%s\" in %s")
                             : base::Translate("no place is named \"%s\" in %s; close matches:");
  std::string message = base::Format(format, wanted.c_str(), file.c_str()) + "\n";
  for (const std::string& n : search.close) message += "  " + n + "\n";
  return message;
}

int FindPlaceOfZone(const LocationTable& table, std::string_view zoneName) {
  // An empty name would otherwise match a record whose zone is empty.
  if (zoneName.empty()) return -1;
  for (int i = 0; i < table.count; ++i) {
    if (zoneName == table.records[i].zoneName) return i;
  }
  return -1;
}

int FindPlaceOfSystemZone(const LocationTable& table, const std::string& localtimePath,
                          const std::string& timezonePath) {
  const std::optional<std::string> zone = SystemZoneName(localtimePath, timezonePath);
  return zone ? FindPlaceOfZone(table, *zone) : -1;
}

std::string WithPlaceFirst(std::string_view text, int record) {
  // The n-th place is the n-th line the clock reads.
  const std::optional<TextLine> line = LineOfText(text, record);
  if (!line) return std::string(text);
  const auto [start, end] = *line;
  if (text.substr(0, start).find_first_not_of('\n') == std::string_view::npos) {
    return std::string(text);  // already the first place
  }
  std::string rest(text.substr(0, start));
  if (end < text.size()) {
    rest += text.substr(end + 1);  // the line and its line feed go
  } else {
    // The check above has returned when nothing precedes the line, so rest is not empty here. For
    // "A\nB\nC" and the line "C", rest goes from "A\nB\n" to "A\nB" and the result is "C\nA\nB",
    // still without a final line feed.
    rest.pop_back();  // the last line: the line feed before it goes with it
  }
  return std::string(text.substr(start, end - start)) + "\n" + rest;
}
