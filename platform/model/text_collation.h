// The order of user text (place names in a sorted list box) as the user's language sorts it:
// ICU's collator for the locale the date uses (the root collation in the C locale), without
// case. Made when first asked for, again when the environment names another locale.
#pragma once

#include <string>

namespace platform::model {

struct Collators;

// The user's language's order as the environment names it when this is made: make one for a
// sort or a search, so that the environment is read once for all its comparisons, not at each.
class TextCollation {
 public:
  TextCollation();

  // Whether `a` sorts before `b`: letters with their accents (É after E, before F), case aside.
  bool Before(const std::string& a, const std::string& b) const;

  // Whether `text` begins with `prefix` by base letters alone: case and accents aside, so that
  // typing "e" reaches "Évora" among the other names under E.
  bool BeginsWith(const std::string& text, const std::string& prefix) const;

 private:
  const Collators& collators_;
};

}  // namespace platform::model
