// The compiled-in resources' texts: English under the C locale and for a language without a
// catalogue, each shipped language's own through its catalogue, with a mnemonic of its own for
// every item of a menu.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/translation.h"
#include "base/utf8.h"
#include "core/clock_state.h"
#include "core/own_zone_note.h"
#include "core/place_clock.h"
#include "core/place_date.h"
#include "core/place_zone.h"
#include "platform/api/resources.h"
#include "resources/resource_parts.h"
#include "resources/translated_resources.h"
#include "tests/support/scoped_env.h"

namespace {

const ResourceTable& Source() {
  static const MenuTemplate menus[] = {kMainMenu};
  static const DialogTemplate dialogs[] = {kLocationDialog, kAboutDialog};
  static const ResourceTable table = {menus, 1, dialogs, 2, nullptr, 0};
  return table;
}

void AddMenuTexts(const MenuItemTemplate* items, int count, std::vector<std::string>* out) {
  for (int i = 0; i < count; ++i) {
    if (items[i].text != nullptr) out->push_back(items[i].text);
    if (items[i].popupItems != nullptr) AddMenuTexts(items[i].popupItems, items[i].popupCount, out);
  }
}

// An icon control, whose text names its icon resource.
bool IsIcon(const DialogItemTemplate& item) {
  return std::string(item.className) == "STATIC" && (item.style & 0xFFFF) == SS_ICON;
}

// Every text of the table a user reads, menus first, in template order.
std::vector<std::string> Texts(const ResourceTable& t) {
  std::vector<std::string> out;
  for (int m = 0; m < t.menuCount; ++m) AddMenuTexts(t.menus[m].items, t.menus[m].count, &out);
  for (int d = 0; d < t.dialogCount; ++d) {
    out.push_back(t.dialogs[d].caption);
    for (int i = 0; i < t.dialogs[d].count; ++i) {
      const DialogItemTemplate& item = t.dialogs[d].items[i];
      if (!IsIcon(item)) out.push_back(item.text);
    }
  }
  return out;
}

// The messages' language of `locale`, with the catalogues the build made.
class InLocale {
 public:
  explicit InLocale(const char* locale) : all_("LC_ALL", locale), language_("LANGUAGE", {}) {
    base::StartTranslation(ZL_TEST_LOCALE_DIR);
  }

 private:
  ScopedEnv all_, language_;
};

TEST(Translation, TheCAndEnglishLocalesShowTheEnglishTexts) {
  const std::vector<std::string> english = {"&Location",
                                            "&Options",
                                            "&Show Seconds",
                                            "&Chime",
                                            "&Help",
                                            "&Index",
                                            "&Using Help",
                                            "&About Zonalume...",
                                            "Select a Location",
                                            "OK",
                                            "Cancel",
                                            "Location",
                                            "About Zonalume...",
                                            "Zonalume Version 1.1",
                                            "A world clock for the desktop, 2026",
                                            "Report problems in the issue tracker",
                                            "OK",
                                            "Made by the Zonalume project",
                                            "of the Zonalume project."};
  for (const char* locale : {"C", "POSIX", "C.UTF-8", "en_US.UTF-8", "en_GB.UTF-8"}) {
    InLocale in(locale);
    const TranslatedResources translated(Source(), base::Translate);
    EXPECT_EQ(Texts(*translated.Table()), english) << locale;
    EXPECT_STREQ(base::TranslatePlural("%lld day", "%lld days", 4), "%lld days") << locale;
  }
}

// The mnemonic of a menu item: the character after its one "&" ("&&" is a literal "&"), folded
// to lower case when it is ASCII; empty when it has none.
std::string Mnemonic(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    const std::size_t length = base::Utf8SequenceLength(std::string_view(text).substr(i + 1));
    std::string m = text.substr(i + 1, length);
    if (m.size() == 1) m[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(m[0])));
    return m;
  }
  return "";
}

// Each menu level's items (the bar, each pop-up) have a mnemonic each, none shared.
void ExpectMnemonicsApart(const MenuItemTemplate* items, int count, const std::string& where) {
  std::set<std::string> seen;
  for (int i = 0; i < count; ++i) {
    if (items[i].text == nullptr) continue;
    const std::string m = Mnemonic(items[i].text);
    EXPECT_FALSE(m.empty()) << where << ": \"" << items[i].text << "\" has no mnemonic";
    EXPECT_TRUE(seen.insert(m).second) << where << ": \"" << items[i].text << "\" repeats " << m;
    if (items[i].popupItems != nullptr) {
      ExpectMnemonicsApart(items[i].popupItems, items[i].popupCount, where + " > " + items[i].text);
    }
  }
}

struct Language {
  const char* locale;
  const char* caption;   // the Location dialog's
  const char* location;  // the bar's first item
};

const Language kLanguages[] = {
    {"de_DE.UTF-8", "Ort auswählen", "&Ort"},
    {"fr_FR.UTF-8", "Choisir un lieu", "&Lieu"},
    {"es_ES.UTF-8", "Seleccione un lugar", "&Lugar"},
    {"pt_BR.UTF-8", "Selecione um local", "&Local"},
    {"ja_JP.UTF-8", "場所の選択", "場所(&L)"},
    {"zh_CN.UTF-8", "选择位置", "位置(&L)"},
    {"ar_EG.UTF-8", "اختيار موقع", "ال&موقع"},
};

TEST(Translation, EachLanguageHasItsOwnTextsAndMnemonicsApartInEveryMenu) {
  for (const Language& language : kLanguages) {
    InLocale in(language.locale);
    const TranslatedResources translated(Source(), base::Translate);
    const ResourceTable& t = *translated.Table();
    EXPECT_STREQ(t.dialogs[0].caption, language.caption) << language.locale;
    EXPECT_STREQ(t.menus[0].items[0].text, language.location) << language.locale;
    ExpectMnemonicsApart(t.menus[0].items, t.menus[0].count, language.locale);
  }
}

TEST(Translation, PluralsFollowTheLanguagesRule) {
  struct Case {
    const char* locale;
    unsigned long n;
    const char* form;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", 1, "%lld Tag"},   {"de_DE.UTF-8", 4, "%lld Tage"},
      {"fr_FR.UTF-8", 1, "%lld jour"},  {"fr_FR.UTF-8", 4, "%lld jours"},
      {"ar_EG.UTF-8", 2, "%lld يومان"}, {"ar_EG.UTF-8", 5, "%lld أيام"},
      {"ar_EG.UTF-8", 11, "%lld يومًا"}, {"ar_EG.UTF-8", 100, "%lld يوم"},
      {"ja_JP.UTF-8", 4, "%lld 日"},
  };
  for (const Case& c : cases) {
    InLocale in(c.locale);
    EXPECT_STREQ(base::TranslatePlural("%lld day", "%lld days", c.n), c.form)
        << c.locale << " " << c.n;
  }
}

// The tooltip's lines on a zone that cannot be used, in the user's language, the zone's name as
// it is written.
TEST(Translation, TheZoneNotesSpeakTheLanguage) {
  struct Case {
    const char* locale;
    const char* zone;  // a place's zone, or TZ for the user's own (":...")
    const char* note;
  };
  const Case cases[] = {
      {"C", "Pacific/Aukland", "Zone \"Pacific/Aukland\" is not in the time-zone database"},
      {"C", ":Europe/Berln", "Your zone \"Europe/Berln\" is not in the time-zone database"},
      {"de_DE.UTF-8", "Pacific/Aukland",
       "Die Zone „Pacific/Aukland“ ist nicht in der Zeitzonendatenbank"},
      {"de_DE.UTF-8", ":/etc/hostname", "Ihre Zone „/etc/hostname“ ist keine gültige Zonendatei"},
      {"fr_FR.UTF-8", "right/Europe/Paris",
       "La zone « right/Europe/Paris » compte les secondes intercalaires, ce que l'horloge ne fait "
       "pas : indiquez « Europe/Paris »"},
      {"ja_JP.UTF-8", ":Europe/Berln",
       "お使いのタイムゾーン「Europe/Berln」はタイムゾーン データベースにありません"},
      {"zh_CN.UTF-8", "Pacific/Aukland", "时区“Pacific/Aukland”不在时区数据库中"},
      {"ar_EG.UTF-8", "Pacific/Aukland",
       "المنطقة الزمنية \"Pacific/Aukland\" غير موجودة في قاعدة بيانات المناطق الزمنية"},
  };
  for (const Case& c : cases) {
    InLocale in(c.locale);
    const std::string note = c.zone[0] == ':' ? OwnZoneProblemOf(c.zone).note
                                              : PlaceZoneNote(c.zone, FindPlaceZone(c.zone));
    EXPECT_EQ(note, c.note) << c.locale << " " << c.zone;
  }
}

// Both notes in a language of longer texts are more than the tooltip holds: the text is cut
// before a whole character, and stays UTF-8.
TEST(Translation, ALongTooltipIsCutBetweenCharacters) {
  InLocale in("ja_JP.UTF-8");
  const ScopedEnv tz("TZ", ":Asia/Tokio");
  std::strcpy(g_clockState.currentZone, "Asia/Tokio");
  const PlaceDateText date =
      PlaceDate(PlaceClockAt(std::chrono::sys_days{std::chrono::year{2026} / 7 / 1}).date);
  g_clockState.currentZone[0] = '\0';
  EXPECT_NE(std::strstr(date.text, "タイムゾーン「Asia/Tokio」"), nullptr) << date.text;
  EXPECT_GT(std::strlen(date.text), sizeof date.text - 5) << "the notes were cut";
  EXPECT_TRUE(base::IsUtf8(date.text)) << date.text;
}

// A translation that marks each text it is given, to see which texts pass through it.
const char* Marked(const char* text) {
  static std::set<std::string> marked;
  return marked.insert(std::string("~") + text).first->c_str();
}

TEST(TranslatedResources, TranslatesEveryTextAndKeepsNamesIdsAndSizes) {
  const TranslatedResources translated(Source(), Marked);
  const ResourceTable& t = *translated.Table();
  for (const std::string& text : Texts(t)) EXPECT_EQ(text.front(), '~') << text;
  ASSERT_EQ(t.dialogCount, Source().dialogCount);
  for (int d = 0; d < t.dialogCount; ++d) {
    EXPECT_STREQ(t.dialogs[d].name, Source().dialogs[d].name);
    EXPECT_EQ(t.dialogs[d].cx, Source().dialogs[d].cx);
    for (int i = 0; i < t.dialogs[d].count; ++i) {
      const DialogItemTemplate& item = t.dialogs[d].items[i];
      const DialogItemTemplate& source = Source().dialogs[d].items[i];
      EXPECT_EQ(item.id, source.id);
      EXPECT_EQ(item.x, source.x);
      EXPECT_EQ(item.cx, source.cx);
      if (IsIcon(item)) {
        EXPECT_STREQ(item.text, source.text);
      }
    }
  }
  EXPECT_STREQ(t.menus[0].name, "MENU");
  EXPECT_EQ(t.menus[0].items[1].popupItems[0].id, Source().menus[0].items[1].popupItems[0].id);
  // The source is left as it was.
  EXPECT_STREQ(Source().dialogs[0].caption, "Select a Location");
}

}  // namespace
