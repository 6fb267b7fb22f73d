/*
 * Steps through the text by character, keeping its state between calls so a line may span chunks.
 */
#include "core/settings_reader.h"

bool SettingsReader::Feed(const char* data, std::size_t size) {
  for (std::size_t i = 0; i < size && !stopped_; ++i) {
    char c = data[i];
    if (c == '\0') {
      stopped_ = true;
    } else if (c == '\n') {
      if (inLine_ && linesStarted_ == 2) stopped_ = true;  // the second line is complete
      inLine_ = false;
    } else {
      // A line counts from its first character, so in "A\n\nTZ=B" the second line is "TZ=B".
      if (!inLine_) {
        inLine_ = true;
        ++linesStarted_;
      }
      if (linesStarted_ == 2 && lineLength_ < kMaxLineLength) line_[lineLength_++] = c;
    }
  }
  return !stopped_;
}

std::optional<std::string> SettingsReader::TzValue() const {
  // The line needs no closing line feed; "TZ=" alone gives an empty value, not nullopt.
  std::string_view line(line_, lineLength_);
  if (linesStarted_ < 2 || !line.starts_with("TZ=")) return std::nullopt;
  return std::string(line.substr(3));
}

std::optional<std::string> TzValueFromSettings(std::string_view text) {
  SettingsReader reader;
  reader.Feed(text.data(), text.size());
  return reader.TzValue();
}
