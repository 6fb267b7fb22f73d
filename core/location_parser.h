// Turns the text of zonalume.dat into location records. It is fed the text in chunks of any
// size and keeps only the line it is reading, so memory is fixed whatever the file's size.
#pragma once

#include <cstddef>
#include <string_view>

#include "core/location_table.h"
#include "core/offset_number.h"

// Lines are cut at line feeds (runs count as one, leading ones skipped), a line at colons in
// the same way: the first piece is the name, the second the offset text, the third the zone
// name (kept when it has at most 64 bytes; blanks and a CR after it are dropped), the rest ignored.
// A NUL ends the text. The first 100 lines become records; later lines are only counted. A name
// longer than 79 characters is cut to 79, never inside a UTF-8 sequence.
class LocationParser {
 public:
  // Empties `table` and fills it as text arrives; the table must outlive the parser.
  explicit LocationParser(LocationTable& table);

  // Returns false once no further text can change the table or the count of lines left out
  // (a NUL seen).
  bool Feed(const char* data, std::size_t size);
  // Ends the text: whatever follows the last line feed is a line too.
  void Finish();
  // The lines after the table was full, which it does not hold.
  long long LeftOut() const { return leftOut_; }

 private:
  void FeedChar(char c);
  void EndLine();
  void AppendToName(char c);
  void AppendToZone(char c);

  LocationTable& table_;
  bool stopped_ = false;
  long long leftOut_ = 0;
  bool inLine_ = false;
  bool inPiece_ = false;
  int piecesStarted_ = 0;  // pieces of the current line begun so far (counts up to 4)
  char name_[kLocationNameSize] = {};
  int nameLength_ = 0;  // 0-79
  bool nameCut_ = false;
  OffsetNumberReader offset_;
  char zone_[kZoneNameSize] = {};
  int zoneLength_ = 0;         // 0-64
  bool zoneEnded_ = false;     // a blank or CR followed the name
  bool zoneRejected_ = false;  // too long, or text after its blanks
};

// The table a whole text gives.
void ParseLocationText(std::string_view text, LocationTable& table);
