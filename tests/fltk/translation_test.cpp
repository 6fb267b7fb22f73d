// The program's menu and dialogs in each shipped language, as the FLTK driver shows them: the
// translated captions and menu texts, the menu bar within the first place's clock window, and
// every dialog label within its control as the toolkit measures it (wrapped where the control
// wraps), so that no label is cut.
#include "tests/fltk/api_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include <string>
#include <vector>

#include "base/translation.h"
#include "platform/api/resources.h"
#include "platform/api/win_api.h"
#include "resources/resource_parts.h"
#include "resources/translated_resources.h"
#include "tests/support/scoped_env.h"

namespace platform::fltk::testing {
namespace {

struct Language {
  const char* locale;
  const char* locationCaption;
  const char* aboutCaption;
  const char* optionsMenu;  // the bar's second item
};

const Language kLanguages[] = {
    {"C", "Select a Location", "About Zonalume...", "&Options"},
    {"de_DE.UTF-8", "Ort auswählen", "Über Zonalume...", "O&ptionen"},
    {"fr_FR.UTF-8", "Choisir un lieu", "À propos de Zonalume...", "O&ptions"},
    {"es_ES.UTF-8", "Seleccione un lugar", "Acerca de Zonalume...", "&Opciones"},
    {"pt_BR.UTF-8", "Selecione um local", "Sobre o Zonalume...", "&Opções"},
    {"ja_JP.UTF-8", "場所の選択", "Zonalume について...", "設定(&O)"},
    {"zh_CN.UTF-8", "选择位置", "关于 Zonalume...", "选项(&O)"},
    {"ar_EG.UTF-8", "اختيار موقع", "حول Zonalume...", "&خيارات"},
};

// What the open dialog showed: its caption, and each label that did not fit its control.
struct Seen {
  std::string caption;
  std::vector<std::string> cut;
};
Seen gSeen;
int gTicks = 0;

// The labels of the dialog's widgets, each measured in its own font as the toolkit lays it out:
// within the widget, less 3 pixels each side for a label aligned left or right.
void MeasureLabels(const Fl_Window* window) {
  for (int i = 0; i < window->children(); ++i) {
    const Fl_Widget* w = window->child(i);
    if (w->label() == nullptr || *w->label() == '\0') continue;
    const bool inset = w->w() > 11 && (w->align() & (FL_ALIGN_LEFT | FL_ALIGN_RIGHT)) != 0;
    const int room = inset ? w->w() - 6 : w->w();
    fl_font(w->labelfont(), w->labelsize());
    int width = (w->align() & FL_ALIGN_WRAP) != 0 ? room : 0;
    int height = 0;
    fl_measure(w->label(), width, height, 0);
    if (width > room || height > w->h()) {
      gSeen.cut.push_back(std::string(w->label()) + ": " + std::to_string(width) + "x" +
                          std::to_string(height) + " in " + std::to_string(w->w()) + "x" +
                          std::to_string(w->h()));
    }
  }
}

// Polls, once a tick, until the window manager has framed the dialog (at most 20 ticks),
// reads it, and closes it.
BOOL LookProc(HWND hdlg, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    gTicks = 0;
    SetTimer(hdlg, 1, 1000, nullptr);  // the only period the platform has
    return TRUE;
  }
  if (message != WM_TIMER) return FALSE;
  Fl_Window* window = DisplayTest::WindowFor(static_cast<WindowHandle>(hdlg));
  const bool framed = window != nullptr && window->shown() && !WindowName(window).empty();
  if (!framed && ++gTicks < 20) return TRUE;
  if (window != nullptr) {
    gSeen.caption = WindowName(window);
    MeasureLabels(window);
  }
  KillTimer(hdlg, 1);
  EndDialog(hdlg, IDOK);
  return TRUE;
}

class TranslationTest : public ApiDisplayTest, public ::testing::WithParamInterface<Language> {
 protected:
  // The language is the process's before the display opens: the toolkit's fonts are chosen
  // for it then, as the program's are.
  TranslationTest() : all_("LC_ALL", GetParam().locale), languages_("LANGUAGE", {}) {}

 private:
  ScopedEnv all_, languages_;
};

TEST_P(TranslationTest, MenuAndDialogsShowTheLanguageWithNoLabelCut) {
  const Language& language = GetParam();
  base::StartTranslation(ZL_TEST_LOCALE_DIR);
  static const MenuTemplate menus[] = {kMainMenu};
  static const DialogTemplate dialogs[] = {kLocationDialog, kAboutDialog};
  static const ResourceTable source = {menus, 1, dialogs, 2, &kGlobeIcon, 1};
  const TranslatedResources translated(source, base::Translate);
  const HINSTANCE instance = RegisterModule(translated.Table());

  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.hInstance = instance;
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszMenuName = "MENU";
  wc.lpszClassName = "TranslationTest";
  ASSERT_NE(RegisterClass(&wc), 0);
  const HWND hwnd = CreateWindow("TranslationTest", "Zonalume",
                                 WS_OVERLAPPED | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
                                 CW_USEDEFAULT, 0, 340, 65, 0, 0, instance, nullptr);
  ASSERT_NE(hwnd, 0);
  ShowWindow(hwnd, SW_SHOW);
  Fl_Window* window = WindowFor(static_cast<WindowHandle>(hwnd));
  ASSERT_NE(window, nullptr);
  Fl_Menu_Bar* bar = MenuBarOf(window);
  ASSERT_NE(bar, nullptr);
  const Fl_Menu_Item* options = bar->menu() != nullptr ? bar->menu()->next(1) : nullptr;
  ASSERT_NE(options, nullptr);
  EXPECT_STREQ(options->label(), language.optionsMenu);
  // The bar's items as the toolkit lays them out (6 pixels in, each item its label and 16
  // pixels) fit the window the caption rule gives the first shipped place: the title
  // "Zonalume - Singapore", 20 characters, and the three caption buttons. (Japanese needs 16
  // pixels more than a title of 15 characters gives, the narrowest a shipped place makes.)
  const Metrics& m = DisplayMetrics();
  int barWidth = 6;
  for (const Fl_Menu_Item* item = bar->menu(); item != nullptr && item->label() != nullptr;
       item = item->next()) {
    barWidth += item->measure(nullptr, bar) + 16;
  }
  EXPECT_LE(barWidth, 3 * m.captionButtonWidth + 20 * m.aveCharWidth);

  struct Dialog {
    const char* name;
    const char* caption;
  };
  for (const Dialog& d :
       {Dialog{"LOCATION", language.locationCaption}, Dialog{"ABOUT", language.aboutCaption}}) {
    gSeen = Seen{};
    EXPECT_EQ(DialogBox(instance, d.name, hwnd, LookProc), IDOK);
    EXPECT_EQ(gSeen.caption, d.caption) << d.name;
    EXPECT_TRUE(gSeen.cut.empty()) << d.name << ": " << ::testing::PrintToString(gSeen.cut);
  }
  DestroyWindow(hwnd);
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& p) {
                           std::string name = p.param.locale;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
}  // namespace platform::fltk::testing
