/*
 * Supplies the logging window procedure, the resource tables and the sequence checks that the
 * platform tests share. The fixture's constructor installs its driver and registers the resources,
 * MakeWindow creates a window whose messages go to LoggingProc, and RunLoop pumps the queue.
 * LoggingProc appends what it receives to one log, offers it to the test's hook, and otherwise
 * paints, invalidates or quits. Log, hook and driver pointer are globals that the constructor
 * resets, so only one fixture may be alive at a time. SameSequence compares logged messages with a
 * test's table and spells out both on a mismatch.
 */
#include "tests/platform/platform_fixture.h"

#include <array>
#include <cstdio>
#include <map>
#include <string>

namespace platform_test {
namespace {

// Set from the fixture's constructor to its destructor. LoggingProc reads the clock through it
// without a null check, so its windows may get messages only in that span.
HeadlessDriver* g_driver = nullptr;
std::vector<Logged> g_log;
Hook g_hook;
// The message RunLoop is dispatching, until it reaches the procedure: whatever the procedure
// gets before then, or after while that call runs, was sent.
const MSG* g_dispatching = nullptr;

const MenuItemTemplate kOptions[] = {
    {"&Checked", kCmdChecked, MF_CHECKED, nullptr, 0},
    {"&Unchecked", kCmdUnchecked, 0, nullptr, 0},
};
const MenuItemTemplate kHelp[] = {
    {"&Index", kCmdHelp, 0, nullptr, 0},
    {nullptr, 0, MF_SEPARATOR, nullptr, 0},
    {"&About...", kCmdAbout, 0, nullptr, 0},
};
// The last column counts the rows of the pop-up beside it and is kept by hand: a new row in
// kOptions or kHelp needs the 2 or the 3 raised here.
const MenuItemTemplate kBar[] = {
    {"&Bar", kCmdBar, 0, nullptr, 0},
    {"&Options", 0, MF_POPUP, kOptions, 2},
    {"&Help", 0, MF_POPUP, kHelp, 3},
};
const MenuTemplate kMenus[] = {{"MENU", kBar, 3}};

// The SS_ICON row's text is the name of an icon in kIcons, not a caption. The row count, 5, is
// repeated in kDialogs.
const DialogItemTemplate kItems[] = {
    {"BUTTON", "OK", kIdOk, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 15, 82, 32, 12},
    {"BUTTON", "Cancel", kIdCancel, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 114, 82, 32,
     12},
    {"LISTBOX", "", kIdList, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT,
     6, 6, 146, 72},
    {"STATIC", "Centred", kIdText, WS_CHILD | WS_VISIBLE | SS_CENTER, 2, 1, 174, 12},
    {"STATIC", "GLOBE", kIdIcon, WS_CHILD | WS_VISIBLE | SS_ICON, 6, 88, 0, 0},
};
const DialogTemplate kDialogs[] = {
    {"TEST", WS_POPUP | WS_CAPTION | WS_SYSMENU, 9, 36, 158, 102, "Test Dialog", kItems, 5},
};

// The icon: a monochrome image and a 16-colour one whose left half is masked out.
const COLORREF kMonoPalette[2] = {RGB(0, 0, 0), RGB(255, 255, 255)};
// Entry 9 is blue and the other fifteen stay zero, which is black.
const std::array<COLORREF, 16> kPalette16 = [] {
  std::array<COLORREF, 16> p{};
  p[9] = RGB(0, 0, 255);
  return p;
}();
const std::array<BYTE, 32 * 4> kMonoPixels = [] {
  std::array<BYTE, 32 * 4> a{};
  a.fill(0xFF);
  return a;
}();
// At 4 bits a pixel a row of 32 takes 16 bytes, and each 0x99 holds two pixels of index 9.
const std::array<BYTE, 32 * 16> kPixels16 = [] {
  std::array<BYTE, 32 * 16> a{};
  a.fill(0x99);  // palette index 9 everywhere
  return a;
}();
const std::array<BYTE, 32 * 4> kMaskLeftHalf = [] {
  std::array<BYTE, 32 * 4> a{};
  for (size_t row = 0; row < 32; ++row) {
    // A mask row is 4 bytes of 8 pixels each; bytes 2 and 3 stay 0, so pixels 16-31 are opaque.
    a[row * 4] = a[row * 4 + 1] = 0xFF;  // pixels 0-15 transparent
  }
  return a;
}();
const IconImage kImages[] = {
    {32, 32, 2, 1, kMonoPalette, kMonoPixels.data(), kMaskLeftHalf.data()},
    {32, 32, 16, 4, kPalette16.data(), kPixels16.data(), kMaskLeftHalf.data()},
};
const IconResource kIcons[] = {{"GLOBE", kImages, 2}};

const ResourceTable kResources = {kMenus, 1, kDialogs, 1, kIcons, 1};

LRESULT LoggingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  const bool queued =
      g_dispatching != nullptr && g_dispatching->hwnd == hwnd && g_dispatching->message == message;
  // Cleared on the first entry, so a message that the handling below sends to the same window is
  // logged as sent although DispatchMessage has not returned yet.
  g_dispatching = nullptr;
  // Logged before the hook runs, so a hook that counts entries with LogOf already finds the
  // current message among them.
  g_log.push_back({hwnd, message, wParam, lParam, g_driver->Now(), queued});
  LRESULT result = 0;
  // A hook that returns true without writing to its result pointer makes the procedure return 0.
  if (g_hook && g_hook(hwnd, message, wParam, lParam, &result)) return result;
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      RECT client;
      GetClientRect(hwnd, &client);
      FillRect(hdc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      // The second of the virtual clock, so tests can see which second each paint showed.
      const auto ms = g_driver->Now().time_since_epoch().count();
      char text[8];
      // At kStart, 1709294400300 / 1000 % 60 is 0, so the first paint shows "00".
      std::snprintf(text, sizeof text, "%02d", static_cast<int>((ms / 1000) % 60));
      DrawText(hdc, text, -1, &client, DT_CENTER | DT_NOCLIP);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_TIMER:
      // Only marks the window invalid; the paint arrives later as a WM_PAINT of its own, so a tick
      // and its paint are separate log entries.
      InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case WM_DESTROY:
      // RunLoop returns this 3 when the window's destruction ended the loop, which tells that
      // apart from a test's own quit value.
      PostQuitMessage(3);
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

}  // namespace

const ResourceTable* TestResources() {
  return &kResources;
}

PlatformTest::PlatformTest() {
  g_driver = &driver;
  g_log.clear();
  g_hook = nullptr;
  platform::UseDriver(&driver);
  instance = RegisterModule(&kResources);
}

// The body runs before the driver member is destroyed, so the model lets go of the driver while it
// still exists. The hook goes too, as it may refer to locals of the finished test.
PlatformTest::~PlatformTest() {
  platform::UseDriver(nullptr);
  g_hook = nullptr;
  g_driver = nullptr;
}

// Call this before MakeWindow: the module is registered anew and the instance handle replaced. The
// log and the hook are left as they are.
void PlatformTest::UseMetrics(const platform::Metrics& metrics) {
  driver.SetMetrics(metrics);
  platform::UseDriver(&driver);
  instance = RegisterModule(&kResources);
}

HWND PlatformTest::MakeWindow(UINT classStyle, int width, int height) {
  WNDCLASS wc{};
  wc.style = classStyle;
  wc.lpfnWndProc = LoggingProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(instance, "GLOBE");
  wc.hCursor = LoadCursor(0, IDC_ARROW);
  // A system colour is passed as a class brush by its index plus one.
  wc.hbrBackground = static_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszMenuName = "MENU";
  wc.lpszClassName = "Logger";
  // The first registration stands, so classStyle has no effect on a second window in the same
  // test.
  RegisterClass(&wc);  // fails harmlessly when a test makes a second window
  return CreateWindow("Logger", "Logger", WS_OVERLAPPED | WS_SYSMENU | WS_THICKFRAME, CW_USEDEFAULT,
                      0, width, height, 0, 0, instance, nullptr);
}

int PlatformTest::RunLoop() {
  MSG msg;
  while (GetMessage(&msg, 0, 0, 0)) {
    TranslateMessage(&msg);
    g_dispatching = &msg;
    DispatchMessage(&msg);
    // Needed when the message never reached LoggingProc: the pointer would otherwise still refer
    // to msg while GetMessage refills it, and a sent message could pass for a queued one.
    g_dispatching = nullptr;
  }
  // GetMessage returned 0 for WM_QUIT, whose wParam is the value given to PostQuitMessage.
  return msg.wParam;
}

std::vector<Logged> PlatformTest::LogOf(UINT message) const {
  std::vector<Logged> out;
  for (const Logged& l : g_log) {
    if (l.message == message) out.push_back(l);
  }
  return out;
}

void SetHook(Hook hook) {
  g_hook = std::move(hook);
}
// This is the live log, which grows as messages arrive. A size taken now can later serve as the
// start index for MessagesOf.
const std::vector<Logged>& Log() {
  return g_log;
}

std::vector<UINT> MessagesOf(const std::vector<Logged>& log, std::size_t from) {
  std::vector<UINT> out;
  for (std::size_t i = from; i < log.size(); ++i) out.push_back(log[i].message);
  return out;
}

namespace {

std::string NameOf(UINT message) {
  static const std::map<UINT, const char*> kNames = {
      {WM_CREATE, "WM_CREATE"},   {WM_DESTROY, "WM_DESTROY"},       {WM_SIZE, "WM_SIZE"},
      {WM_PAINT, "WM_PAINT"},     {WM_CLOSE, "WM_CLOSE"},           {WM_QUIT, "WM_QUIT"},
      {WM_COMMAND, "WM_COMMAND"}, {WM_INITDIALOG, "WM_INITDIALOG"}, {WM_TIMER, "WM_TIMER"}};
  const auto it = kNames.find(message);
  if (it != kNames.end()) return it->second;
  char hex[16];
  std::snprintf(hex, sizeof hex, "0x%04X", message);
  return hex;
}

std::string NamesOf(const std::vector<UINT>& messages) {
  std::string out = "{";
  for (UINT m : messages) {
    // The opening brace already makes the size 1, so the first name gets no comma before it.
    if (out.size() > 1) out += ", ";
    out += NameOf(m);
  }
  return out + "}";
}

std::string NamesOf(const std::vector<Logged>& got) {
  std::string out = "{";
  for (const Logged& l : got) {
    if (out.size() > 1) out += ", ";
    out += (l.queued ? "queued " : "sent ") + NameOf(l.message);
  }
  return out + "}";
}

std::string NamesOf(const std::vector<Arrival>& table) {
  std::string out = "{";
  for (const Arrival& row : table) {
    if (out.size() > 1) out += ", ";
    if (row.via == Arrival::Via::kSent) out += "sent ";
    if (row.via == Arrival::Via::kQueued) out += "queued ";
    out += NameOf(row.message);
  }
  return out + "}";
}

bool Matches(const Logged& got, const Arrival& row) {
  if (got.message != row.message) return false;
  switch (row.via) {
    case Arrival::Via::kEither:
      return true;
    case Arrival::Via::kSent:
      return !got.queued;
    case Arrival::Via::kQueued:
      return got.queued;
  }
  return false;
}

}  // namespace

::testing::AssertionResult SameSequence(const std::vector<UINT>& got,
                                        const std::vector<UINT>& table) {
  if (got == table) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "received " << NamesOf(got) << ", expected " << NamesOf(table);
}

::testing::AssertionResult SameSequence(const std::vector<Logged>& got,
                                        const std::vector<Arrival>& table) {
  bool same = got.size() == table.size();
  // Starting from the size comparison keeps table[i] in range: with unequal lengths the loop body
  // never runs.
  for (std::size_t i = 0; same && i < got.size(); ++i) same = Matches(got[i], table[i]);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "received " << NamesOf(got) << ", expected " << NamesOf(table);
}

// Returns the first text operation only, so an empty result can also mean that empty text was
// drawn.
std::string PaintedText(const HeadlessDriver::PaintRecord& paint) {
  for (const platform::DrawOp& op : paint.ops) {
    if (op.kind == platform::DrawOp::Kind::kText) return op.text;
  }
  return {};
}

}  // namespace platform_test
