#include "core/locale_date.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "base/locale_name.h"
#include "icu/icu_library.h"

using namespace std::chrono;

namespace {

constexpr const char* kWeekdays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};

// Formats are made only once ICU is loaded (Icu() is then not null).
struct FormatCloser {
  void operator()(UDateFormat* format) const { Icu()->udat_close(format); }
};
using Format = std::unique_ptr<UDateFormat, FormatCloser>;

// ICU's full date style for the locale, in the Gregorian calendar and in UTC (the day given is
// a civil day, so UTC only keeps its midnight where it is); null where ICU has no data for the
// locale's language and would fall back to its root, or cannot be loaded.
Format OpenFullDate(const std::string& icuLocale) {
  const IcuFunctions* icu = Icu();
  if (icu == nullptr) return nullptr;
  const std::string id = icuLocale + "@calendar=gregorian";
  UErrorCode status = U_ZERO_ERROR;
  const UChar utc[] = {'U', 'T', 'C', 0};
  Format format{icu->udat_open(UDAT_NONE, UDAT_FULL, id.c_str(), utc, -1, nullptr, 0, &status)};
  if (U_FAILURE(status) || !format) return nullptr;
  const char* actual = icu->udat_getLocaleByType(format.get(), ULOC_ACTUAL_LOCALE, &status);
  if (U_FAILURE(status) || actual == nullptr || *actual == '\0' ||
      std::strcmp(actual, "root") == 0) {
    return nullptr;
  }
  return format;
}

// The formatter of the locale last asked for, made again when the environment names another.
UDateFormat* FullDateFormat() {
  static std::string lastName;
  static bool made = false;
  static Format format;
  const std::string name = base::TimeLocaleName();
  if (!made || name != lastName) {
    const std::string icuLocale = base::IcuLocaleFor(name);
    format = icuLocale.empty() ? nullptr : OpenFullDate(icuLocale);
    lastName = name;
    made = true;
  }
  return format.get();
}

}  // namespace

LongDateText EnglishLongDate(sys_days day) {
  const year_month_day date{day};
  const unsigned weekday = std::chrono::weekday{day}.c_encoding();  // 0-6, Sunday 0
  const unsigned month = static_cast<unsigned>(date.month());       // 1-12
  LongDateText result{};
  std::snprintf(result.text, sizeof result.text, "%s %u %s %d", kWeekdays[weekday],
                static_cast<unsigned>(date.day()), kMonths[month - 1],
                static_cast<int>(date.year()));
  return result;
}

LongDateText LongDate(sys_days day) {
  // ICU is loaded here, the first time a date is asked for in a locale other than C.
  UDateFormat* format = FullDateFormat();
  if (format == nullptr) return EnglishLongDate(day);
  const IcuFunctions* icu = Icu();
  // ICU's dates are milliseconds from the epoch, as a double: exact for every day of the
  // calendar's range.
  const UDate at = static_cast<double>(day.time_since_epoch().count()) * 86'400'000.0;
  UChar wide[128];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t length = icu->udat_format(format, at, wide, 128, nullptr, &status);  // UTF-16 units
  LongDateText result{};
  int32_t written = 0;
  if (U_SUCCESS(status)) {
    icu->u_strToUTF8(result.text, sizeof result.text, &written, wide, length, &status);
  }
  // A date that does not fit (or that ICU could not write) is given in English, never cut.
  if (U_FAILURE(status) || written <= 0 || written >= static_cast<int32_t>(sizeof result.text)) {
    return EnglishLongDate(day);
  }
  result.text[written] = '\0';
  return result;
}
