// Picks the TZ assignment out of the text of zonalume.ini, fed in chunks of any size, with
// memory fixed whatever the file's size.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Lines are cut at line feeds as in the data file (runs count as one, leading ones skipped;
// a line of one CR counts) and a NUL ends the text. The first line is not interpreted; the
// first 127 characters of the second line are kept; later lines are ignored.
class SettingsReader {
 public:
  static constexpr std::size_t kMaxLineLength = 127;

  // Returns false once no further text can change the result.
  bool Feed(const char* data, std::size_t size);

  // The TZ value of the second line: the text after "TZ=" when the line starts with exactly
  // that, otherwise nothing (no second line, another name, no "=").
  std::optional<std::string> TzValue() const;

 private:
  bool stopped_ = false;
  bool inLine_ = false;
  int linesStarted_ = 0;  // counts up to 2
  char line_[kMaxLineLength] = {};
  std::size_t lineLength_ = 0;
};

// The TZ value a whole settings text gives.
std::optional<std::string> TzValueFromSettings(std::string_view text);
