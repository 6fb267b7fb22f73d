#include "base/translation.h"

#include <libintl.h>

#include <clocale>
#include <string>

#include "base/program_directory.h"

namespace base {
namespace {

constexpr char kDomain[] = "zonalume";

// Whether the messages' locale is one a catalogue may serve: not C, POSIX or C.<codeset>,
// which are the English texts and look nothing up.
bool g_active = false;

}  // namespace

void StartTranslation(const char* localeDir) {
  std::string dir = localeDir != nullptr ? localeDir : "";
  if (!dir.empty()) {
    dir = InstalledDirectory(dir);
    if (dir.empty()) return;
  }
  // Only the messages' category: numbers, classes of characters and the rest stay C.
  const char* locale = std::setlocale(LC_MESSAGES, "");
  if (locale == nullptr) return;
  const std::string name = locale;
  g_active = name != "C" && name != "POSIX" && !name.starts_with("C.");
  if (!g_active) return;
  bindtextdomain(kDomain, dir.c_str());
  bind_textdomain_codeset(kDomain, "UTF-8");
}

const char* Translate(const char* text) {
  if (!g_active || text == nullptr || *text == '\0') return text;  // "": the catalogue's header
  return dgettext(kDomain, text);
}

const char* TranslatePlural(const char* one, const char* many, unsigned long n) {
  if (!g_active) return n == 1 ? one : many;
  return dngettext(kDomain, one, many, n);
}

}  // namespace base
