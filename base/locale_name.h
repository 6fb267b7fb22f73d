// The user's locale as the C library names it, and ICU's name for it.
#pragma once

#include <string>

namespace base {

// The locale that names the time's conventions, as the C library chooses it: LC_ALL, then
// LC_TIME, then LANG; an empty value counts as unset.
std::string TimeLocaleName();

// ICU's name for a locale the C library holds ("de_DE" for "de_DE.UTF-8", "sr_Latn_RS" for
// "sr_RS@latin", "uz_Cyrl_UZ" for "uz_UZ@cyrillic"), or empty for none, C, POSIX or a locale the
// C library does not know. A modifier that names no script ("@euro") is dropped.
std::string IcuLocaleFor(const std::string& name);

}  // namespace base
