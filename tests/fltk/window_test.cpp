// Top-level windows on the real display: title, class, icon, geometry in model coordinates,
// and what the user does to the window.
#include "tests/fltk/display_fixture.h"  // before the X headers, whose macros clash with it

#include <FL/Fl.H>
#include <FL/Fl_PNG_Image.H>
#include <FL/x.H>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <utility>
#include <vector>

#include "platform/api/resources.h"
#include "platform/drivers/fltk/rgba_image.h"
#include "resources/resources.h"

namespace platform::fltk::testing {
namespace {

using std::chrono::milliseconds;

std::vector<std::uint32_t> BlueIcon() {
  return std::vector<std::uint32_t>(32 * 32, 0x0080FFFFu);
}

class WindowTest : public DisplayTest {};

TEST_F(WindowTest, TitleAndSizeFollowTheModel) {
  TopLevelDesc desc = MainWindowDesc(1, "Zonalume", Rect{0, 0, 340, 65});
  desc.placeByWindowManager = true;
  desc.iconRgba = BlueIcon();
  driver_->CreateTopLevel(desc);
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);

  driver_->SetTitle(1, "Zonalume - Marquesas Islands");
  const Rect frame{40, 60, 304, 96};
  driver_->SetGeometry(1, frame, Rect{DisplayMetrics().borderWidth, 0, 302, 50});
  ASSERT_TRUE(PumpUntil([&] {
    const Rect r = RootGeometry(window);
    return r.width == 304 - 2 * DisplayMetrics().borderWidth &&
           r.height == 96 - 2 * DisplayMetrics().borderHeight - DisplayMetrics().captionHeight;
  })) << "size "
      << RootGeometry(window).width << "x" << RootGeometry(window).height;
  EXPECT_EQ(WindowName(window), "Zonalume - Marquesas Islands");
  // The desktop entry's StartupWMClass names this class.
  EXPECT_EQ(WindowClass(window), "zonalume.Zonalume");
  EXPECT_TRUE(HasIconProperty(window));
}

// The program's full-colour icon sizes, as the model hands them on.
std::vector<IconRgbaSize> ProgramIconSizes() {
  const IconResource& globe = ZonalumeResources()->icons[0];
  std::vector<IconRgbaSize> sizes;
  for (int i = 0; i < globe.rgbaCount; ++i) {
    const IconRgbaImage& image = globe.rgbaImages[i];
    sizes.push_back(IconRgbaSize{
        image.size, {image.rgba, static_cast<std::size_t>(image.size) * image.size * 4}});
  }
  return sizes;
}

// The build decodes the desktop icon's PNG files with libpng: each size gives the pixels FLTK's
// own PNG image reads from the same file.
TEST_F(WindowTest, IconSizesAreThePixelsTheToolkitsReaderReadsFromThePngFiles) {
  const std::vector<IconRgbaSize> sizes = ProgramIconSizes();
  const std::vector<std::unique_ptr<Fl_RGB_Image>> ours = MakeSizeIconImages(sizes);
  const std::pair<int, const char*> files[] = {
      {16, ZL_TEST_ICON_PNG_16}, {32, ZL_TEST_ICON_PNG_32}, {48, ZL_TEST_ICON_PNG_48}};
  ASSERT_EQ(ours.size(), std::size(files));
  for (std::size_t i = 0; i < std::size(files); ++i) {
    ASSERT_EQ(sizes[i].size, files[i].first);
    Fl_PNG_Image toolkit(files[i].second);
    ASSERT_EQ(toolkit.fail(), 0) << files[i].second;
    ASSERT_EQ(toolkit.w(), ours[i]->w());
    ASSERT_EQ(toolkit.h(), ours[i]->h());
    ASSERT_EQ(ours[i]->d(), 4);
    const auto* theirs = reinterpret_cast<const unsigned char*>(toolkit.data()[0]);
    const auto* mine = reinterpret_cast<const unsigned char*>(ours[i]->data()[0]);
    int differ = 0;
    for (int p = 0; p < toolkit.w() * toolkit.h(); ++p) {
      for (int c = 0; c < 4; ++c) {
        // A PNG without alpha is opaque.
        const int expected = c < toolkit.d() ? theirs[p * toolkit.d() + c] : 255;
        differ += mine[p * 4 + c] != expected;
      }
    }
    EXPECT_EQ(differ, 0) << "the " << sizes[i].size << " px size";
  }
}

TEST_F(WindowTest, NetWmIconHoldsEachFullColourSizeOrElseThe32PixelIcon) {
  static const std::uint8_t kTooFew[16 * 16 * 4 - 1] = {};
  const struct {
    const char* name;
    std::vector<IconRgbaSize> given;
    std::vector<std::pair<long, long>> sizes;
  } cases[] = {
      {"the program's sizes", ProgramIconSizes(), {{16, 16}, {32, 32}, {48, 48}}},
      {"too few bytes for the size", {IconRgbaSize{16, kTooFew}}, {{32, 32}}},
      {"another size than the bytes hold",
       {IconRgbaSize{24, ProgramIconSizes()[0].rgba}},
       {{32, 32}}},
      {"no size", {IconRgbaSize{0, {}}}, {{32, 32}}},
  };
  WindowHandle id = 1;
  for (const auto& c : cases) {
    TopLevelDesc desc = MainWindowDesc(id, "Icons", Rect{0, 0, 340, 65});
    desc.placeByWindowManager = true;
    desc.iconRgba = BlueIcon();
    desc.iconSizes = c.given;
    driver_->CreateTopLevel(desc);
    Fl_Window* window = ShowAndMap(id);
    ASSERT_NE(window, nullptr) << c.name;
    EXPECT_EQ(IconPropertySizes(window), c.sizes) << c.name;
    driver_->DestroyTopLevel(id);
    ++id;
  }
}

TEST_F(WindowTest, PlacedWindowSitsInsideTheModelFrame) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Placed", Rect{200, 150, 300, 100}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);
  const Rect r = RootGeometry(window);
  EXPECT_EQ(r.x, 200 + DisplayMetrics().borderWidth);
  EXPECT_EQ(r.y, 150 + DisplayMetrics().borderHeight + DisplayMetrics().captionHeight);
}

// WM_NAME as a window manager that reads only it sees it: the property's type and the text it
// decodes to, in UTF-8.
struct LegacyName {
  std::string type;
  std::string utf8;
};

LegacyName ReadLegacyName(const Fl_Window* window) {
  XTextProperty property{};
  if (!XGetWMName(fl_display, fl_xid(window), &property) || property.value == nullptr) return {};
  LegacyName name;
  if (char* type = XGetAtomName(fl_display, property.encoding)) {
    name.type = type;
    XFree(type);
  }
  char** list = nullptr;
  int count = 0;
  if (Xutf8TextPropertyToTextList(fl_display, &property, &list, &count) >= Success && count > 0) {
    name.utf8 = list[0];
  }
  if (list != nullptr) XFreeStringList(list);
  XFree(property.value);
  return name;
}

TEST_F(WindowTest, WmNameHoldsTheTitleInTheXConventionAndNetWmNameInUtf8) {
  const struct {
    const char* title;
    const char* type;
  } table[] = {
      {"Zonalume - Kathmandu", "STRING"},
      {"Zonalume - Z\xC3\xBCrich", "STRING"},  // Zürich: Latin-1 holds it
      {"Zonalume - \xC5\x81\xC3\xB3"
       "d\xC5\xBA",
       "COMPOUND_TEXT"},  // Łódź: outside Latin-1
  };
  driver_->CreateTopLevel(MainWindowDesc(1, table[0].title, Rect{100, 100, 300, 80}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);
  for (const auto& c : table) {
    SCOPED_TRACE(c.title);
    driver_->SetTitle(1, c.title);
    Settle();
    EXPECT_EQ(WindowName(window), c.title) << "_NET_WM_NAME";
    const LegacyName legacy = ReadLegacyName(window);
    EXPECT_EQ(legacy.type, c.type);
    EXPECT_EQ(legacy.utf8, c.title);
  }
  // A window shown with a title outside Latin-1 has it right from the start.
  driver_->CreateTopLevel(MainWindowDesc(2, table[2].title, Rect{100, 300, 300, 80}));
  Fl_Window* second = ShowAndMap(2);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ReadLegacyName(second).type, "COMPOUND_TEXT");
  EXPECT_EQ(ReadLegacyName(second).utf8, table[2].title);
}

// A title from an old 8-bit data file: the label keeps its bytes, and the bytes that are not
// UTF-8 are taken as Latin-1 in _NET_WM_NAME (which a window manager that prefers it would
// otherwise cut at the first bad byte) and in WM_NAME, from the start and after a change.
TEST_F(WindowTest, TitleBytesThatAreNotUtf8AreTakenAsLatin1InTheNameProperties) {
  const struct {
    const char* title;
    const char* utf8;
  } table[] = {
      {"Zonalume - Z\xFCrich", "Zonalume - Z\xC3\xBCrich"},
      {"Zonalume - S\xE3o Paulo", "Zonalume - S\xC3\xA3o Paulo"},
      // UTF-8 sequences are kept beside a Latin-1 byte; a cut sequence is two Latin-1 bytes.
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA \xB0 \xC3",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA \xC2\xB0 \xC3\x83"},
      // An overlong "/" and a surrogate are not UTF-8: each byte is a Latin-1 character.
      {"\xC0\xAF \xED\xA0\x80", "\xC3\x80\xC2\xAF \xC3\xAD\xC2\xA0\xC2\x80"},
  };
  driver_->CreateTopLevel(MainWindowDesc(1, table[0].title, Rect{100, 100, 300, 80}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(window->label(), table[0].title);
  EXPECT_EQ(WindowName(window), table[0].utf8) << "_NET_WM_NAME at show";
  for (const auto& c : table) {
    SCOPED_TRACE(c.utf8);
    driver_->SetTitle(1, c.title);
    Settle();
    EXPECT_STREQ(window->label(), c.title);
    EXPECT_EQ(WindowName(window), c.utf8) << "_NET_WM_NAME";
    EXPECT_EQ(Utf8Property(window, "_NET_WM_ICON_NAME"), c.utf8);
    EXPECT_EQ(ReadLegacyName(window).utf8, c.utf8) << "WM_NAME";
  }
}

TEST_F(WindowTest, UserResizeIsReportedAsTheOuterFrame) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Resize me", Rect{100, 100, 300, 100}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);
  events_.clear();
  RequestResize(window, 400, 150);
  InputEvent event;
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kResized, &event));
  EXPECT_EQ(event.window, 1);
  EXPECT_EQ(event.frame.width, 400 + 2 * DisplayMetrics().borderWidth);
  EXPECT_EQ(event.frame.height,
            150 + 2 * DisplayMetrics().borderHeight + DisplayMetrics().captionHeight);
  const Rect r = RootGeometry(window);
  EXPECT_EQ(event.frame.x, r.x - DisplayMetrics().borderWidth);
  EXPECT_EQ(event.frame.y, r.y - DisplayMetrics().borderHeight - DisplayMetrics().captionHeight);
}

TEST_F(WindowTest, CloseAndEscapeAreReportedAndTheWindowStays) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Stay", Rect{100, 100, 300, 100}));
  Fl_Window* window = ShowAndMap(1);
  ASSERT_NE(window, nullptr);

  SendDeleteWindow(window);
  InputEvent event;
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kCloseRequested, &event));
  EXPECT_EQ(event.window, 1);

  SendKey(window, XK_Escape);
  ASSERT_TRUE(TakeEvent(InputEvent::Kind::kKey, &event));
  EXPECT_EQ(event.key, InputEvent::Key::kEscape);
  Settle();
  EXPECT_TRUE(window->shown());
  EXPECT_EQ(WindowFor(1), window);
}

TEST_F(WindowTest, WaitWithoutInputDoesNotReturnBeforeTheDeadline) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Idle", Rect{100, 100, 300, 100}));
  ASSERT_NE(ShowAndMap(1), nullptr);
  Settle();  // drain the events of mapping
  int idleRounds = 0;
  for (int round = 0; round < 5; ++round) {
    const TimePoint deadline = driver_->Now() + milliseconds(60);
    const auto events = driver_->Wait(deadline);
    if (events.empty()) {
      ++idleRounds;
      EXPECT_GE(Clock::now(), deadline);
    }
  }
  EXPECT_GT(idleRounds, 0) << "every Wait returned input: nothing was checked";
}

TEST_F(WindowTest, DestroyRemovesTheWindow) {
  driver_->CreateTopLevel(MainWindowDesc(1, "Gone", Rect{100, 100, 300, 100}));
  ASSERT_NE(ShowAndMap(1), nullptr);
  driver_->DestroyTopLevel(1);
  EXPECT_TRUE(PumpUntil([] { return WindowFor(1) == nullptr; })) << "the window is still there";
  // Calls for a window that is gone are ignored.
  driver_->SetTitle(1, "x");
  driver_->PresentClient(1, {});
  driver_->SetMenuCheck(1, 2001, true);
}

}  // namespace
}  // namespace platform::fltk::testing
