// ICU's functions, loaded from the build's library when first needed. The C library's own
// collation for the locale (strcoll) is the oracle for the functions found doing ICU's work.
#include "icu/icu_library.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/locale_date.h"
#include "tests/support/scoped_env.h"

namespace {

using namespace std::chrono;

bool IcuIsLoaded() {
  void* library = ::dlopen(IcuLibraryName(), RTLD_LAZY | RTLD_NOLOAD);
  if (library != nullptr) ::dlclose(library);
  return library != nullptr;
}

// The build's library has every function of the table, and they do ICU's work: its root
// collation sorts as the C library's does in en_US.UTF-8.
TEST(IcuLibrary, TheBuildsLibraryHasEveryFunction) {
  const char* why = nullptr;
  const std::unique_ptr<const IcuFunctions> icu = LoadIcu(IcuLibraryName(), &why);
  ASSERT_NE(icu, nullptr) << why;
  UErrorCode status = U_ZERO_ERROR;
  UCollator* collator = icu->ucol_open("", &status);
  ASSERT_TRUE(U_SUCCESS(status)) << status;
  icu->ucol_setStrength(collator, UCOL_SECONDARY);
  std::vector<std::string> ours = {"Zurich",
                                   "\xC3\x89vora",
                                   "\xC3\xA9"
                                   "cija",
                                   "apple",
                                   "\xC3\x85rhus",
                                   "Lima"};
  std::vector<std::string> libc = ours;
  std::sort(ours.begin(), ours.end(), [&](const std::string& a, const std::string& b) {
    UErrorCode s = U_ZERO_ERROR;
    return icu->ucol_strcollUTF8(collator, a.c_str(), -1, b.c_str(), -1, &s) == UCOL_LESS;
  });
  icu->ucol_close(collator);
  const locale_t english = ::newlocale(LC_COLLATE_MASK, "en_US.UTF-8", nullptr);
  ASSERT_NE(english, nullptr) << "en_US.UTF-8 is not installed";
  std::sort(libc.begin(), libc.end(), [&](const std::string& a, const std::string& b) {
    return ::strcoll_l(a.c_str(), b.c_str(), english) < 0;
  });
  ::freelocale(english);
  EXPECT_EQ(ours, libc);
}

// A library that is not there, and one without ICU's functions, give none and say why.
TEST(IcuLibrary, RefusesALibraryWithoutTheFunctions) {
  struct Case {
    const char* soname;
    const char* why;
  };
  for (const Case& c : {Case{"libzonalume-no-such-library.so.1", "libzonalume-no-such-library"},
                        Case{"libc.so.6", "a function is missing: udat_open"}}) {
    const char* why = nullptr;
    EXPECT_EQ(LoadIcu(c.soname, &why), nullptr) << c.soname;
    ASSERT_NE(why, nullptr) << c.soname;
    EXPECT_NE(std::string(why).find(c.why), std::string::npos) << why;
  }
}

// In a process of its own: ICU is not loaded at start, nor by a date in the C locale, and is
// by the first date in another.
TEST(IcuLibrary, IsLoadedByTheFirstDateInALocale) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const sys_days day{2026y / December / 21};
        if (IcuIsLoaded()) std::_Exit(1);
        ::setenv("LC_ALL", "C", 1);
        LongDate(day);
        if (IcuIsLoaded()) std::_Exit(2);
        ::setenv("LC_ALL", "de_DE.UTF-8", 1);
        const bool german = std::strcmp(LongDate(day).text, EnglishLongDate(day).text) != 0;
        std::_Exit(!IcuIsLoaded() ? 3 : german ? 0 : 4);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
