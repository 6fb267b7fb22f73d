// The order of user text (place names in a sorted list box) as the user's language sorts it:
// ICU's collator for the locale the date uses (the root collation in the C locale), without
// case. Made when first asked for, again when the environment names another locale.
#pragma once

#include <string>

namespace platform::model {

// Whether `a` sorts before `b`: letters with their accents (É after E, before F), case aside.
bool CollatesBefore(const std::string& a, const std::string& b);

// Whether `text` begins with `prefix` by base letters alone: case and accents aside, so that
// typing "e" reaches "Évora" among the other names under E.
bool CollatesAsPrefix(const std::string& text, const std::string& prefix);

}  // namespace platform::model
