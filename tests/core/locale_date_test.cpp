// The tooltip's date in the user's language. ICU writes it; the C library's own data for the
// locale (nl_langinfo) is the oracle for its names and for the order of day, month and year.
#include "core/locale_date.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "core/place_date.h"
#include "tests/core/core_test_support.h"

namespace {

using namespace std::chrono;

// Whether `text` is well-formed UTF-8, as the C library's converter reads it.
bool IsUtf8(const std::string& text) {
  iconv_t cd = ::iconv_open("UTF-32LE", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return false;
  std::string in = text;
  std::vector<char> out(4 * in.size() + 4);
  char* inp = in.data();
  char* outp = out.data();
  size_t inLeft = in.size(), outLeft = out.size();
  const size_t done = ::iconv(cd, &inp, &inLeft, &outp, &outLeft);
  ::iconv_close(cd);
  return done != static_cast<size_t>(-1) && inLeft == 0;
}

// The C library's locale `name`, closed with the guard.
class CLocale {
 public:
  explicit CLocale(const char* name)
      : locale_(::newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr))) {}
  ~CLocale() {
    if (held()) ::freelocale(locale_);
  }
  CLocale(const CLocale&) = delete;
  CLocale& operator=(const CLocale&) = delete;
  bool held() const { return locale_ != static_cast<locale_t>(nullptr); }
  std::string Info(nl_item item) const { return ::nl_langinfo_l(item, locale_); }

 private:
  locale_t locale_;
};

constexpr nl_item kDays[] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
constexpr nl_item kMonthNames[] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                   MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
constexpr nl_item kAltMonthNames[] = {ALTMON_1, ALTMON_2,  ALTMON_3,  ALTMON_4,
                                      ALTMON_5, ALTMON_6,  ALTMON_7,  ALTMON_8,
                                      ALTMON_9, ALTMON_10, ALTMON_11, ALTMON_12};

class LocaleDateTable : public ::testing::TestWithParam<const char*> {};

// Every weekday and month name in the date is the C library's name for it in that locale (the
// month in either of its forms: some languages name a month one way in a date and another on
// its own); the date is valid UTF-8 and holds the day and the year.
TEST_P(LocaleDateTable, NamesEveryWeekdayAndMonthAsTheCLibraryDoes) {
  const char* name = GetParam();
  const CLocale c{name};
  ASSERT_TRUE(c.held()) << name << " is not installed (Debian package locales-all)";
  ScopedEnv all{"LC_ALL", name};
  // Sunday 13 to Saturday 19 December 2026.
  for (unsigned i = 0; i < 7; ++i) {
    const sys_days day = sys_days{2026y / December / 13} + days{i};
    const std::string date = LongDate(day).text;
    EXPECT_TRUE(IsUtf8(date)) << date;
    EXPECT_NE(date.find(c.Info(kDays[i])), std::string::npos)
        << name << ": " << date << " lacks " << c.Info(kDays[i]);
    EXPECT_NE(date.find(std::to_string(13 + i)), std::string::npos) << date;
  }
  for (unsigned m = 1; m <= 12; ++m) {
    const std::string date = LongDate(sys_days{2026y / month{m} / 17}).text;
    EXPECT_TRUE(IsUtf8(date)) << date;
    const bool named = date.find(c.Info(kMonthNames[m - 1])) != std::string::npos ||
                       date.find(c.Info(kAltMonthNames[m - 1])) != std::string::npos;
    EXPECT_TRUE(named) << name << ": " << date << " lacks " << c.Info(kMonthNames[m - 1]);
    EXPECT_NE(date.find("2026"), std::string::npos) << date;
  }
}

// Day, month and year come in the order of the locale's own numeric date (D_FMT: "%d.%m.%Y"
// in German, "%Y年%m月%d日" in Japanese).
class LocaleOrderTable : public ::testing::TestWithParam<const char*> {};

TEST_P(LocaleOrderTable, DayMonthAndYearInTheLocalesOrder) {
  const char* name = GetParam();
  const CLocale c{name};
  ASSERT_TRUE(c.held()) << name << " is not installed (Debian package locales-all)";
  ScopedEnv all{"LC_ALL", name};
  const std::string date = LongDate(sys_days{2026y / December / 21}).text;
  const std::string format = c.Info(D_FMT);
  // Where each part is: in the date, the day "21", the month's name and the year "2026"; in
  // the format, %d (or %e), %m and %Y (or %y).
  const auto at = [](const std::string& s, std::initializer_list<std::string> any) {
    for (const std::string& one : any) {
      if (const size_t found = s.find(one); found != std::string::npos) return found;
    }
    return std::string::npos;
  };
  const size_t day = at(date, {"21"}), year = at(date, {"2026"});
  const size_t month = at(date, {c.Info(MON_12), c.Info(ALTMON_12)});
  const size_t dayF = at(format, {"%d", "%e", "%-d"}), monthF = at(format, {"%m", "%b", "%B"});
  const size_t yearF = at(format, {"%Y", "%y", "%EY"});
  ASSERT_NE(day, std::string::npos) << date;
  ASSERT_NE(month, std::string::npos) << date;
  ASSERT_NE(year, std::string::npos) << date;
  ASSERT_NE(dayF, std::string::npos) << format;
  ASSERT_NE(monthF, std::string::npos) << format;
  ASSERT_NE(yearF, std::string::npos) << format;
  EXPECT_EQ(day < month, dayF < monthF) << date << " against " << format;
  EXPECT_EQ(month < year, monthF < yearF) << date << " against " << format;
  EXPECT_EQ(day < year, dayF < yearF) << date << " against " << format;
}

std::string LocaleCaseName(const ::testing::TestParamInfo<const char*>& param) {
  return CaseName(param.param, param.index);
}

// A script modifier names the script the names are written in.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleDateTable,
                         ::testing::Values("de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "C",
                                           "sr_RS.UTF-8", "sr_RS.UTF-8@latin"),
                         LocaleCaseName);
// The C locale's numeric date is American (%m/%d/%y); its long date stays the English one
// (LocaleDate.TheCLocaleAndNoneGiveTheEnglishDate).
INSTANTIATE_TEST_SUITE_P(Locales, LocaleOrderTable,
                         ::testing::Values("de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8"),
                         LocaleCaseName);

// A script modifier picks the script, the other way round too (the C library writes Uzbek's
// Cyrillic names capitalised, ICU in lower case: the table above cannot take them).
TEST(LocaleDate, ScriptModifiersPickTheScript) {
  const auto cyrillic = [](const std::string& text) {
    return text.find_first_of("\xD0\xD1\xD2\xD3") != std::string::npos;  // U+0400-U+04FF
  };
  const auto latin = [](const std::string& text) {
    return text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos;
  };
  const sys_days day = sys_days{2026y / December / 17};
  for (const auto& [name, isCyrillic] :
       {std::pair{"uz_UZ.UTF-8", false}, std::pair{"uz_UZ.UTF-8@cyrillic", true},
        std::pair{"sr_RS.UTF-8", true}, std::pair{"sr_RS.UTF-8@latin", false}}) {
    ASSERT_TRUE(CLocale{name}.held()) << name << " is not installed (Debian package locales-all)";
    ScopedEnv all{"LC_ALL", name};
    const std::string date = LongDate(day).text;
    EXPECT_EQ(cyrillic(date), isCyrillic) << name << ": " << date;
    EXPECT_EQ(latin(date), !isCyrillic) << name << ": " << date;
  }
}

TEST(LocaleDate, TheCLocaleAndNoneGiveTheEnglishDate) {
  const sys_days monday{2026y / December / 21};
  EXPECT_STREQ(EnglishLongDate(monday).text, "Monday 21 December 2026");
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    ScopedEnv all{"LC_ALL", name};
    EXPECT_STREQ(LongDate(monday).text, "Monday 21 December 2026") << name;
  }
  ScopedEnv all{"LC_ALL", std::nullopt}, time{"LC_TIME", std::nullopt}, lang{"LANG", std::nullopt};
  EXPECT_STREQ(LongDate(monday).text, "Monday 21 December 2026");
}

// Which variable names the locale: LC_ALL, then LC_TIME, then LANG, an empty one skipped; a
// name the C library does not hold, or no name, gives English.
struct ChoiceCase {
  const char* all;
  const char* time;
  const char* lang;
  const char* shownAs;  // the locale whose date shows, or null for English
};

class LocaleChoiceTable : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(LocaleChoiceTable, FollowsTheCLibrarysOrder) {
  const ChoiceCase& c = GetParam();
  const sys_days day{2026y / December / 21};
  std::string expected = EnglishLongDate(day).text;
  if (c.shownAs != nullptr) {
    ScopedEnv all{"LC_ALL", c.shownAs};
    expected = LongDate(day).text;
    ASSERT_NE(expected, EnglishLongDate(day).text) << c.shownAs;
  }
  const auto value = [](const char* v) {
    return v == nullptr ? std::nullopt : std::optional<std::string>(v);
  };
  ScopedEnv all{"LC_ALL", value(c.all)}, time{"LC_TIME", value(c.time)},
      lang{"LANG", value(c.lang)};
  EXPECT_EQ(LongDate(day).text, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LocaleChoiceTable,
    ::testing::Values(ChoiceCase{nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE.UTF-8"},
                      ChoiceCase{"fr_FR.UTF-8", "de_DE.UTF-8", nullptr, "fr_FR.UTF-8"},
                      ChoiceCase{"", "", "ja_JP.UTF-8", "ja_JP.UTF-8"},
                      ChoiceCase{nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
                      ChoiceCase{"C", "de_DE.UTF-8", nullptr, nullptr},
                      // Not installed, or no locale at all: English.
                      ChoiceCase{nullptr, "xx_YY.UTF-8", nullptr, nullptr},
                      ChoiceCase{nullptr, "de_XX.UTF-8", nullptr, nullptr},
                      ChoiceCase{nullptr, "../../etc/passwd", nullptr, nullptr},
                      ChoiceCase{"", "", "", nullptr}));

// Languages with long names, other scripts and other calendars: each date is valid UTF-8,
// written in the language (not the English fallback) and in the Gregorian year, and the
// tooltip's text holds it whole with the zone after it.
TEST(LocaleDate, OtherScriptsFitTheTooltipWhole) {
  int n = 0;
  for (const char* name :
       {"ru_RU.UTF-8", "el_GR.UTF-8", "ar_EG.UTF-8", "th_TH.UTF-8", "zh_CN.UTF-8", "ko_KR.UTF-8",
        "fa_IR.UTF-8", "hi_IN.UTF-8", "pt_BR.UTF-8", "uk_UA.UTF-8"}) {
    ASSERT_TRUE(CLocale{name}.held()) << name << " is not installed (Debian package locales-all)";
    ScopedEnv all{"LC_ALL", name};
    // The longest month name in many languages, on a Wednesday; a new day for each locale, as
    // the place's text is made again only when its day changes.
    const sys_days day = sys_days{2030y / September / 4} + days{7 * n++};
    const std::string date = LongDate(day).text;
    EXPECT_TRUE(IsUtf8(date)) << name << ": " << date;
    EXPECT_NE(date, EnglishLongDate(day).text) << name;
    const minutes offset{5 * 60 + 45};
    const std::string text =
        PlaceDate({sys_seconds{day.time_since_epoch()} + hours{12}, offset, {}, {}}).text;
    EXPECT_EQ(text, date + ", UTC+05:45") << name;
  }
}

}  // namespace
