#include "base/locale_name.h"

#include <locale.h>

#include <cstdlib>
#include <string_view>
#include <utility>

namespace base {
namespace {

// The C library's script modifiers, and the ISO 15924 codes ICU names the scripts by.
constexpr std::pair<std::string_view, std::string_view> kScripts[] = {
    {"latin", "Latn"},
    {"cyrillic", "Cyrl"},
    {"devanagari", "Deva"},
    {"arabic", "Arab"},
};

// "sr_RS" with script "Latn": "sr_Latn_RS"; the language alone: "sr_Latn".
std::string WithScript(const std::string& base, std::string_view script) {
  const std::size_t underscore = base.find('_');
  const std::string language = base.substr(0, underscore);
  std::string result = language + "_" + std::string(script);
  if (underscore != std::string::npos) result += base.substr(underscore);
  return result;
}

}  // namespace

std::string TimeLocaleName() {
  for (const char* name : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

std::string IcuLocaleFor(const std::string& name) {
  const std::string base = name.substr(0, name.find_first_of(".@"));
  if (base.empty() || base == "C" || base == "POSIX") return "";
  // The C library's own test of the name: a locale that is not installed gives English, as
  // every other program's dates are then in the C locale.
  const locale_t held = ::newlocale(LC_TIME_MASK, name.c_str(), static_cast<locale_t>(nullptr));
  if (held == static_cast<locale_t>(nullptr)) return "";
  ::freelocale(held);
  const std::size_t at = name.find('@');
  if (at == std::string::npos) return base;
  const std::string_view modifier = std::string_view(name).substr(at + 1);
  for (const auto& [glibc, script] : kScripts) {
    if (modifier == glibc) return WithScript(base, script);
  }
  return base;
}

}  // namespace base
