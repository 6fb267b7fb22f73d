// What a display does for the platform model: top-level windows with a title, a menu bar and
// child controls, a presented client area, a bell, a help viewer, and a wait for user input
// or a deadline. The model holds all behaviour (which message comes when, focus, sorting,
// default buttons); a driver only shows what the model tells it and reports what the user did.
//
// Two drivers implement this: drivers/fltk (real X11 windows) and drivers/headless (no display,
// virtual time, scripted input, a record of everything shown; used by tests).
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

using Clock = std::chrono::system_clock;
using TimePoint = std::chrono::time_point<Clock, std::chrono::milliseconds>;

// The model's handle (HWND) of a top-level window or a control: how the model and a driver
// name a window to each other. It is not the toolkit's or the X server's window.
using WindowHandle = std::uint16_t;

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Window icons (TopLevelDesc::iconRgba, ControlDesc::iconRgba) are kIconSize x kIconSize pixels.
inline constexpr int kIconSize = 32;

// The system font and the non-client parts of a window as the display shows them, in whole
// pixels. A window's rectangle is its client area plus a border on each side, the caption above
// and the menu bar below the caption (window_metrics.h holds that arithmetic). The values here
// are those of a 96-dpi display; ScaledMetrics gives them at another resolution.
struct Metrics {
  // The system font: every window and dialog uses it.
  int fontAscent = 13;
  int fontDescent = 4;
  int fontHeight = 17;   // tmHeight: ascent + descent
  int aveCharWidth = 8;  // tmAveCharWidth
  int maxCharWidth = 14;
  // Non-client parts.
  int borderWidth = 1;          // SM_CXBORDER
  int borderHeight = 1;         // SM_CYBORDER
  int captionHeight = 19;       // SM_CYCAPTION
  int captionButtonWidth = 34;  // SM_CXSIZE
  int menuHeight = 25;          // SM_CYMENU
};

// A menu as the driver shows it. Check marks change through SetMenuCheck.
struct MenuEntry {
  std::string text;  // with "&" before the mnemonic letter
  unsigned id = 0;   // command id; 0 for pop-ups and separators
  bool separator = false;
  bool checked = false;
  std::vector<MenuEntry> items;  // non-empty for a pop-up
};

enum class TopLevelKind { kMain, kDialog, kMessageBox };

// A full-colour size of a window icon, for the window manager: size x size pixels of four
// bytes (red, green, blue, alpha), rows top to bottom. The bytes are the resources' own,
// compiled into the program and there for the whole run, so no copy of them is made or kept.
struct IconRgbaSize {
  int size = 0;
  std::span<const std::uint8_t> rgba;
};

struct TopLevelDesc {
  WindowHandle id = 0;
  WindowHandle owner = 0;  // 0: none
  TopLevelKind kind = TopLevelKind::kMain;
  std::string title;
  Rect frame;                         // outer rectangle in screen pixels, as the model counts it
  Rect client;                        // client area, relative to the frame's top-left corner
  bool placeByWindowManager = false;  // the frame's x and y are not to be used
  bool resizable = false;
  bool minimizable = false;
  std::vector<MenuEntry> menuBar;  // empty: no menu bar
  // The window icon: 32 x 32 RGBA pixels (empty: none), rows top to bottom, each pixel
  // 0xRRGGBBAA (red in the high byte, alpha in the low byte; alpha 0 is transparent).
  std::vector<std::uint32_t> iconRgba;
  // The same icon at full colour in the sizes the resources hold (16, 32 and 48 for the
  // program's windows); a driver that can, gives the window manager these instead.
  std::vector<IconRgbaSize> iconSizes;
};

enum class ControlKind {
  kPushButton,
  kDefaultPushButton,
  kStaticCenter,
  kStaticLeft,
  kIcon,
  kListBox
};

struct ControlDesc {
  WindowHandle id = 0;  // the control's window handle
  int controlId = 0;    // the dialog item id
  ControlKind kind = ControlKind::kPushButton;
  std::string text;  // caption; unused for icons and list boxes
  Rect rect;         // pixels, relative to the client area
  bool border = false;
  bool verticalScroll = false;
  int itemHeight = 0;                   // kListBox: the height of one row in pixels
  std::vector<std::uint32_t> iconRgba;  // 32 x 32 RGBA for kIcon, packed as TopLevelDesc's
};

// Where a text operation puts its one line across its rectangle.
enum class TextAlign { kLeft, kCenter };

// One drawing operation of a paint, in client coordinates.
struct DrawOp {
  enum class Kind { kFillRect, kText } kind = Kind::kFillRect;
  Rect rect;
  std::uint32_t color = 0xFFFFFF;       // fill colour, or text colour (0xRRGGBB)
  std::uint32_t background = 0xFFFFFF;  // text background when opaque
  bool opaque = true;
  std::string text;  // UTF-8 or 8-bit text, drawn as the toolkit shows it
  TextAlign align = TextAlign::kLeft;
  bool clipToRect = false;  // text: nothing outside rect is drawn (else only the client area)
};

// The icon a message box shows beside its text.
enum class MessageBoxIcon { kNone, kExclamation };

struct InputEvent {
  enum class Kind {
    kMenuCommand,          // a menu item was chosen: commandId
    kButtonClicked,        // control was clicked
    kListSelect,           // control's item `index` was selected by a click or a drag
    kListDoubleClick,      // control's item `index` was double-clicked
    kFocusControl,         // the user gave control the focus (a click)
    kKey,                  // a key pressed in window (kSpace: released); kCharacter: `text`
    kCloseRequested,       // the window's Close (title-bar button or system menu)
    kResized,              // the user resized window; frame holds its new outer rectangle
    kMoved,                // the window manager moved window; frame holds its new rectangle
    kMessageBoxDismissed,  // the message box window was dismissed
    kPointerEntered,       // the pointer came over window's client area (its tooltip to open)
    kPointerLeft,          // the pointer left window's client area
  } kind = Kind::kMenuCommand;
  enum class Key {
    kNone,
    kEnter,
    kEscape,
    kTab,
    kShiftTab,
    kSpace,
    kUp,
    kDown,
    kLeft,
    kRight,
    kPageUp,
    kPageDown,
    kHome,
    kEnd,
    kCharacter,  // a typed character without Ctrl or Alt, as UTF-8 in `text`
  } key = Key::kNone;
  std::string text;
  WindowHandle window = 0;
  WindowHandle control = 0;
  unsigned commandId = 0;
  int index = -1;
  Rect frame;
};

struct HelpRequest {
  std::string requested;                // the name the program asked for, as given to WinHelp
  std::string path;                     // the file to show, already found on disk
  std::vector<std::uint32_t> iconRgba;  // the viewer's window icon, packed as TopLevelDesc's
};

// While the toolkit runs a loop of its own (a menu of a window is open and tracks the input),
// the driver calls the model's pump each time a deadline given to Wait passes or the clock is
// set. The pump delivers what the system delivers behind an open menu, due timers and the
// paints they cause (user input waits until the menu closes), and returns the next deadline,
// which the driver then waits for instead.
using ModalPump = TimePoint (*)();

class Driver {
 public:
  virtual ~Driver() = default;

  // The system font's and the window frame's sizes on this display; constant while the
  // driver is open.
  virtual Metrics SystemMetrics() const = 0;
  // The width in pixels a control of `kind` needs to show `text` whole on one line in the
  // system font, its own insets and room included; a single "&" marks the mnemonic and takes no
  // room ("&&" is one "&").
  virtual int LabelWidth(ControlKind kind, const std::string& text) = 0;

  // The current wall-clock time (virtual in the headless driver).
  virtual TimePoint Now() = 0;

  // Blocks until there is user input, `deadline` passes or the wall clock is set, whichever
  // comes first, and returns the input (possibly none); after a clock change the caller takes
  // its deadlines from the new time. An early return with no input is harmless (the caller
  // reads the clock and waits again). Sleeps in between: no polling.
  virtual std::vector<InputEvent> Wait(TimePoint deadline) = 0;
  // Installs the pump (nullptr: none) that Wait calls while a menu is open.
  virtual void SetModalPump(ModalPump pump) = 0;

  virtual void CreateTopLevel(const TopLevelDesc& desc) = 0;
  virtual void DestroyTopLevel(WindowHandle window) = 0;
  virtual void ShowTopLevel(WindowHandle window, bool visible) = 0;
  virtual void SetTitle(WindowHandle window, const std::string& title) = 0;
  // The text shown while the pointer rests over the window's client area (empty: none). A
  // tooltip open at the time shows the new text.
  virtual void SetTooltip(WindowHandle window, const std::string& text) = 0;
  // Moves or resizes the window; `client` is relative to the frame's top-left.
  virtual void SetGeometry(WindowHandle window, const Rect& frame, const Rect& client) = 0;
  virtual void RaiseAndActivate(WindowHandle window) = 0;
  virtual void SetEnabled(WindowHandle window, bool enabled) = 0;
  virtual void SetMenuCheck(WindowHandle window, unsigned commandId, bool checked) = 0;

  virtual void CreateControl(WindowHandle window, const ControlDesc& desc) = 0;
  // Replaces a list box's items and selection (`selected` -1: none). The list keeps its
  // scroll position: a selection made by a click stays under the pointer.
  virtual void SetListItems(WindowHandle control, const std::vector<std::string>& items,
                            int selected) = 0;
  // Scrolls the list box as little as needed to show item `index` whole.
  virtual void ShowListItem(WindowHandle control, int index) = 0;
  virtual void SetFocus(WindowHandle window, WindowHandle control) = 0;

  // Replaces what the window's client area shows with the result of one paint.
  virtual void PresentClient(WindowHandle window, const std::vector<DrawOp>& ops) = 0;

  // Shows a message box with an OK button as a modal window, sized to its text and centred on
  // its owner (or the screen); of desc, only id, owner and title count. The user's OK comes
  // back as kMessageBoxDismissed for desc.id.
  virtual void ShowMessageBox(const TopLevelDesc& desc, const std::string& text,
                              MessageBoxIcon icon) = 0;

  virtual void Beep() = 0;
  // Shows the file in the help viewer (started when none runs); false when no viewer can be
  // started.
  virtual bool ShowHelp(const HelpRequest& request) = 0;
  // The program released the help engine (WinHelp HELP_QUIT with `requested` as the file).
  virtual void CloseHelp(const std::string& requested) = 0;
};

}  // namespace platform
