// A sorted list's order as the user's language sorts, checked against the C library's own
// collation (strcoll) of the same locale: an oracle apart from ICU.
#include <gtest/gtest.h>
#include <locale.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/model/list_box.h"
#include "tests/support/scoped_env.h"

namespace platform_test {
namespace {

using platform::model::ListBox;

// Names whose order differs by language; no two differ by case alone (where strcoll breaks the
// tie by case and the list keeps the order of addition) and none holds a space or punctuation
// (which the C library's tables set aside at the first level, and ICU does not).
const std::vector<std::string> kNames = {
    "Zurich",  "Évora",     "écija",  "Århus",   "Ödeshög", "Aachen",  "Eindhoven",
    "Oslo",    "Ñuñoa",     "Nantes", "Nuuk",    "Lübeck",  "Lund",    "Zaragoza",
    "ostrava", "Ängelholm", "Cádiz",  "Chicago", "Czech",   "Ålesund",
};

std::vector<std::string> SortedByList(const std::vector<std::string>& names) {
  ListBox list;
  list.SetSorted(true);
  for (const std::string& name : names) list.Add(name);
  return list.Items();
}

std::vector<std::string> SortedByStrcoll(std::vector<std::string> names, const char* locale) {
  const locale_t held = ::newlocale(LC_COLLATE_MASK, locale, static_cast<locale_t>(nullptr));
  EXPECT_NE(held, static_cast<locale_t>(nullptr)) << locale << " is not installed";
  if (held == static_cast<locale_t>(nullptr)) return {};
  std::stable_sort(names.begin(), names.end(), [held](const std::string& a, const std::string& b) {
    return ::strcoll_l(a.c_str(), b.c_str(), held) < 0;
  });
  ::freelocale(held);
  return names;
}

struct OrderCase {
  const char* locale;  // the program's
  const char* oracle;  // the C library's collation it is checked against
};

class ListOrderTable : public ::testing::TestWithParam<OrderCase> {};

// The C locale takes the root collation, where É sorts with E; the C library's C locale compares
// bytes, so its oracle there is English, whose order is the root's.
TEST_P(ListOrderTable, SortsAsTheCLibrarysCollation) {
  ScopedEnv all{"LC_ALL", GetParam().locale};
  EXPECT_EQ(SortedByList(kNames), SortedByStrcoll(kNames, GetParam().oracle));
}

INSTANTIATE_TEST_SUITE_P(Locales, ListOrderTable,
                         ::testing::Values(OrderCase{"C", "en_US.UTF-8"},
                                           OrderCase{"en_US.UTF-8", "en_US.UTF-8"},
                                           OrderCase{"de_DE.UTF-8", "de_DE.UTF-8"},
                                           OrderCase{"fr_FR.UTF-8", "fr_FR.UTF-8"},
                                           OrderCase{"sv_SE.UTF-8", "sv_SE.UTF-8"},
                                           OrderCase{"es_ES.UTF-8", "es_ES.UTF-8"}));

struct PrefixCase {
  const char* locale;
  const char* prefix;
  const char* selected;  // nullptr: none
};

class ListPrefixByLanguage : public ::testing::TestWithParam<PrefixCase> {};

// The prefix matches base letters: case and accents aside, as the language counts letters (in
// Swedish Å is a letter of its own, after Z).
TEST_P(ListPrefixByLanguage, MatchesBaseLetters) {
  ScopedEnv all{"LC_ALL", GetParam().locale};
  ListBox list;
  list.SetSorted(true);
  for (const char* name : {"Berlin", "Évora", "Århus", "Zurich"}) list.Add(name);
  const int at = list.SelectPrefix(-1, GetParam().prefix);
  if (GetParam().selected == nullptr) {
    EXPECT_EQ(at, -1);
  } else {
    ASSERT_GE(at, 0);
    EXPECT_EQ(list.Item(at), GetParam().selected);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListPrefixByLanguage,
    ::testing::Values(PrefixCase{"C", "e", "Évora"}, PrefixCase{"C", "EV", "Évora"},
                      PrefixCase{"C", "a", "Århus"}, PrefixCase{"C", "é", "Évora"},
                      PrefixCase{"sv_SE.UTF-8", "a", nullptr},
                      PrefixCase{"sv_SE.UTF-8", "å", "Århus"}, PrefixCase{"C", "Évoras", nullptr}));

}  // namespace
}  // namespace platform_test
