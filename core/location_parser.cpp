#include "core/location_parser.h"

#include <cstring>

#include "base/utf8.h"

namespace {

constexpr int kMaxNameLength = kLocationNameSize - 1;
constexpr int kMaxZoneLength = kZoneNameSize - 1;

// What may follow a zone name on its line: blanks, and the CR of a CR LF file.
bool IsTrailingBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

}  // namespace

LocationParser::LocationParser(LocationTable& table) : table_(table) {
  std::memset(&table_, 0, sizeof table_);
}

bool LocationParser::Feed(const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size && !stopped_; ++i) FeedChar(data[i]);
  return !stopped_;
}

void LocationParser::Finish() {
  if (inLine_) EndLine();
  stopped_ = true;
}

void LocationParser::FeedChar(char c) {
  if (c == '\0') {
    Finish();
    return;
  }
  if (c == '\n') {
    if (inLine_) EndLine();
    return;
  }
  if (table_.count >= kMaxLocations) {  // full: lines are only counted
    if (!inLine_) ++leftOut_;
    inLine_ = true;
    return;
  }
  if (!inLine_) {
    inLine_ = true;
    inPiece_ = false;
    piecesStarted_ = 0;
    nameLength_ = 0;
    nameCut_ = false;
    offset_ = OffsetNumberReader{};
    zoneLength_ = 0;
    zoneEnded_ = false;
    zoneRejected_ = false;
  }
  if (c == ':') {
    inPiece_ = false;
    return;
  }
  if (!inPiece_) {
    inPiece_ = true;
    if (piecesStarted_ < 4) ++piecesStarted_;
  }
  if (piecesStarted_ == 1) {
    AppendToName(c);
  } else if (piecesStarted_ == 2) {
    offset_.Feed(c);
  } else if (piecesStarted_ == 3) {
    AppendToZone(c);
  }
}

// Only the third piece is the zone: once a fourth begins, the third is over. Blanks and a CR
// end the name; anything else after them, or a name longer than 64 bytes, makes it no zone
// name. Its bytes are then dropped as they come, so a long line costs no memory.
void LocationParser::AppendToZone(char c) {
  if (zoneRejected_) return;
  if (IsTrailingBlank(c)) {
    zoneEnded_ = true;
  } else if (zoneEnded_ || zoneLength_ == kMaxZoneLength) {
    zoneRejected_ = true;
  } else {
    zone_[zoneLength_++] = c;
  }
}

void LocationParser::AppendToName(char c) {
  if (nameCut_) return;
  if (nameLength_ < kMaxNameLength) {
    name_[nameLength_++] = c;
    return;
  }
  nameCut_ = true;
  if (!base::IsUtf8Continuation(c)) return;
  // The cut falls inside a character: drop its first bytes too, when they form the start of
  // a UTF-8 sequence that does not fit.
  int start = nameLength_;
  while (start > 0 && nameLength_ - start < 3 && base::IsUtf8Continuation(name_[start - 1])) {
    --start;
  }
  if (start == 0) return;
  int lead = start - 1;
  const auto length = static_cast<int>(base::Utf8LeadLength(name_[lead]));
  if (length > nameLength_ - lead) nameLength_ = lead;
}

void LocationParser::EndLine() {
  inLine_ = false;
  if (table_.count >= kMaxLocations) return;  // a line counted as left out
  LocationRecord& record = table_.records[table_.count];
  std::memcpy(record.name, name_, static_cast<std::size_t>(nameLength_));
  record.name[nameLength_] = '\0';
  record.offsetHours = piecesStarted_ >= 2 ? offset_.Value() : 0.0f;
  const int zoneLength = zoneRejected_ ? 0 : zoneLength_;
  std::memcpy(record.zoneName, zone_, static_cast<std::size_t>(zoneLength));
  record.zoneName[zoneLength] = '\0';
  ++table_.count;
}

void ParseLocationText(std::string_view text, LocationTable& table) {
  LocationParser parser(table);
  parser.Feed(text.data(), text.size());
  parser.Finish();
}
