/*
 * Runs a program's user interface in memory, turning queued script steps into input events and
 * keeping what the program shows for tests to read. The script methods queue a Step through
 * Append; each Wait takes at most one from the front, and Perform turns it into events for windows
 * the program has created. The window calls fill windows_, openOrder_ and boxesShown_, and these
 * same records tell Perform and Active where input goes. So a step's target is looked up when the
 * step runs, not when it is written, and calls about a window have no effect on its record until
 * CreateTopLevel or ShowMessageBox has made one.
 */
#include "platform/drivers/headless/headless_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/mnemonic.h"
#include "base/utf8.h"
#include "platform/drivers/window_metrics.h"

namespace platform {
namespace {

// A program that keeps running long after the run limit (it ignores every close request)
// would otherwise spin for ever in a test; this many wake-ups past the limit end the test.
constexpr long kMaxWakeupsPastLimit = 100000;

// Walks submenus recursively into one flat map. An entry with items is not recorded itself, nor
// are separators and entries with id 0. If a command id occurs twice, the later entry's check
// stands.
void RecordChecks(const std::vector<MenuEntry>& entries, std::map<unsigned, bool>* checks) {
  for (const MenuEntry& e : entries) {
    if (!e.items.empty()) {
      RecordChecks(e.items, checks);
    } else if (!e.separator && e.id != 0) {
      (*checks)[e.id] = e.checked;
    }
  }
}

// The names stand in the order of Step::Kind, which is the index here: a new kind needs its name
// at the same place. A typed character is a kKey step too, so its errors read "PressKey".
const char* StepName(int kind) {
  static const char* const kNames[] = {
      "ChooseMenu", "ClickControl",      "SelectListItem",   "DoubleClickListItem",
      "PressKey",   "CloseActiveWindow", "ResizeMainWindow", "DismissMessageBox",
      "SetClock",   "OpenMenuFor",       "PointAtMainClient"};
  return kNames[kind];
}

}  // namespace

HeadlessDriver::HeadlessDriver(TimePoint start)
    : now_(start), runLimit_(start + std::chrono::hours{1}), nextStepAt_(start) {}

// Takes a point in virtual time, not a duration. A SetClock step performed later moves this limit
// along with the clock.
void HeadlessDriver::SetRunLimit(TimePoint end) {
  runLimit_ = end;
}

// ---- The script ------------------------------------------------------------------------------

void HeadlessDriver::Append(Step step) {
  // Steps with no Pause between them get the same time and still run in order, one per Wait. With
  // a click, Pause(500ms) and a key, the click is due at the start and the key 500 ms after it.
  step.at = nextStepAt_;
  script_.push_back(step);
}

void HeadlessDriver::Pause(std::chrono::milliseconds duration) {
  nextStepAt_ += duration;
}

void HeadlessDriver::ChooseMenu(unsigned commandId) {
  Append({.kind = Step::Kind::kMenu, .commandId = commandId});
}

void HeadlessDriver::ClickControl(int dialogItemId) {
  Append({.kind = Step::Kind::kClick, .itemId = dialogItemId});
}

void HeadlessDriver::SelectListItem(int dialogItemId, int index) {
  Append({.kind = Step::Kind::kSelect, .itemId = dialogItemId, .index = index});
}

void HeadlessDriver::DoubleClickListItem(int dialogItemId, int index) {
  Append({.kind = Step::Kind::kDoubleClick, .itemId = dialogItemId, .index = index});
}

void HeadlessDriver::PressKey(InputEvent::Key key) {
  Append({.kind = Step::Kind::kKey, .key = key});
}

void HeadlessDriver::TypeCharacter(const std::string& character) {
  Append({.kind = Step::Kind::kKey, .key = InputEvent::Key::kCharacter, .text = character});
}

void HeadlessDriver::CloseActiveWindow() {
  Append({.kind = Step::Kind::kClose});
}

void HeadlessDriver::ResizeMainWindow(int width, int height) {
  Append({.kind = Step::Kind::kResize, .width = width, .height = height});
}

void HeadlessDriver::PointAtMainClient(bool over) {
  Append({.kind = Step::Kind::kPointer, .over = over});
}

void HeadlessDriver::DismissMessageBox() {
  Append({.kind = Step::Kind::kDismiss});
}

void HeadlessDriver::SetClock(std::chrono::milliseconds change) {
  Append({.kind = Step::Kind::kSetClock, .clockChange = change});
}

void HeadlessDriver::OpenMenuFor(std::chrono::milliseconds duration) {
  Append({.kind = Step::Kind::kOpenMenu, .menuOpenFor = duration});
}

void HeadlessDriver::SetAutoDismissMessageBoxes(bool on) {
  autoDismiss_ = on;
}

// Goes from the newest dialog or message box to the oldest and skips hidden ones, such as a dialog
// created but not yet shown. The main window is the fallback whether or not it is visible; the
// result is 0 when none was ever created.
WindowHandle HeadlessDriver::Active() const {
  for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it) {
    const WindowRecord* w = Window(*it);
    if (w != nullptr && w->visible) return *it;
  }
  return mainWindow_;
}

// Goes by kind and not by visibility, unlike Active: a dialog that is not shown yet can already be
// clicked.
WindowHandle HeadlessDriver::ActiveDialog() const {
  for (auto it = openOrder_.rbegin(); it != openOrder_.rend(); ++it) {
    const WindowRecord* w = Window(*it);
    if (w != nullptr && w->desc.kind == TopLevelKind::kDialog) return *it;
  }
  return 0;
}

// Wait has already taken the step off the script, so a step that fails is noted in scriptErrors_
// and not tried again.
std::vector<InputEvent> HeadlessDriver::Perform(const Step& step) {
  auto fail = [&](const std::string& why) {
    scriptErrors_.push_back(std::string(StepName(static_cast<int>(step.kind))) + ": " + why);
    return std::vector<InputEvent>{};
  };
  InputEvent e;
  switch (step.kind) {
    case Step::Kind::kMenu:
      if (mainWindow_ == 0) return fail("no main window");
      e.kind = InputEvent::Kind::kMenuCommand;
      e.window = mainWindow_;
      e.commandId = step.commandId;
      return {e};
    case Step::Kind::kClick:
    case Step::Kind::kSelect:
    case Step::Kind::kDoubleClick: {
      const WindowHandle dialog = ActiveDialog();
      if (dialog == 0) return fail("no dialog is open");
      // at() finds the record because openOrder_ gets an id only together with an entry in
      // windows_, and entries there are marked destroyed, not erased.
      const WindowRecord& w = windows_.at(dialog);
      // The script names a control by its dialog item id, while the event must carry the window
      // handle, c->id. With duplicate item ids the control created first is taken.
      auto c = std::find_if(w.controls.begin(), w.controls.end(),
                            [&](const ControlDesc& s) { return s.controlId == step.itemId; });
      if (c == w.controls.end()) return fail("no control " + std::to_string(step.itemId));
      e.window = dialog;
      e.control = c->id;
      e.index = step.index;
      e.kind = step.kind == Step::Kind::kClick    ? InputEvent::Kind::kButtonClicked
               : step.kind == Step::Kind::kSelect ? InputEvent::Kind::kListSelect
                                                  : InputEvent::Kind::kListDoubleClick;
      return {e};
    }
    case Step::Kind::kKey:
    case Step::Kind::kClose:
      if (Active() == 0) return fail("no window");
      e.kind = step.kind == Step::Kind::kKey ? InputEvent::Kind::kKey
                                             : InputEvent::Kind::kCloseRequested;
      e.key = step.key;
      e.text = step.text;
      e.window = Active();
      return {e};
    case Step::Kind::kResize: {
      auto it = windows_.find(mainWindow_);
      if (it == windows_.end()) return fail("no main window");
      // The window manager changes the frame; the main window has a caption.
      TopLevelDesc& desc = it->second.desc;
      // The record is changed before the event goes out, so the program and the tests find the new
      // size in it. The frame's position stays as it was.
      desc.frame.width = step.width;
      desc.frame.height = step.height;
      desc.client = ClientWithin(desc.frame, metrics_, true, !desc.menuBar.empty());
      e.kind = InputEvent::Kind::kResized;
      e.window = mainWindow_;
      e.frame = desc.frame;
      return {e};
    }
    case Step::Kind::kDismiss:
      // With auto-dismissal on, Wait clears the open boxes before it takes a step, so this step
      // then ends here as an error. It is for tests that turn auto-dismissal off.
      if (boxesShown_.empty()) return fail("no message box is open");
      return {DismissNewestBox()};
    case Step::Kind::kSetClock:
      // Clock, limit and remaining steps shift together. At 10:00 with a step at 10:05 and the
      // limit at 11:00, a change of -1 hour gives 9:00, 9:05 and 10:00: still 5 and 60 minutes
      // away. No event reports the change; the program sees it in Now().
      now_ += step.clockChange;
      runLimit_ += step.clockChange;
      for (Step& later : script_) later.at += step.clockChange;
      return {};
    case Step::Kind::kOpenMenu:
      return {};  // Wait tracks the menu
    case Step::Kind::kPointer:
      if (mainWindow_ == 0) return fail("no main window");
      e.kind = step.over ? InputEvent::Kind::kPointerEntered : InputEvent::Kind::kPointerLeft;
      e.window = mainWindow_;
      return {e};
  }
  return {};
}

// The first pump call is due at the deadline the program gave to Wait. Take a menu open for 100 ms
// from time 0, deadline 30, and a pump that returns 60, 90 and 120: it runs at 30, 60 and 90, then
// 120 lies past the closing time and the clock goes to 100.
void HeadlessDriver::TrackMenu(const Step& step, TimePoint deadline) {
  if (mainWindow_ == 0) {
    scriptErrors_.push_back("OpenMenuFor: no main window");
    return;
  }
  const TimePoint closed = now_ + step.menuOpenFor;
  while (pump_ != nullptr && deadline <= closed) {
    // A deadline already past runs the pump at the present time instead of turning the clock back.
    now_ = std::max(now_, deadline);
    const TimePoint next = pump_();
    // A pump's next deadline is later than the time it ran at; one that is not would hold
    // virtual time still, so it ends the menu.
    if (next <= now_) break;
    deadline = next;
  }
  // Covers the time left after the last pump call, also when there is no pump or the loop broke
  // off.
  now_ = closed;
}

// ---- Time -------------------------------------------------------------------------------------

TimePoint HeadlessDriver::Now() {
  return now_;
}

// Takes the box off boxesShown_ so that it is dismissed once. Its window record stays visible, and
// can stay the active window, until the program destroys it.
InputEvent HeadlessDriver::DismissNewestBox() {
  InputEvent e;
  e.kind = InputEvent::Kind::kMessageBoxDismissed;
  e.window = boxesShown_.back();
  boxesShown_.pop_back();
  return e;
}

std::vector<InputEvent> HeadlessDriver::Wait(TimePoint deadline) {
  // Boxes go before script steps, newest first, one per Wait, and take no virtual time. A step
  // that is due waits until the last box is gone.
  if (autoDismiss_ && !boxesShown_.empty()) return {DismissNewestBox()};
  if (!script_.empty()) {
    // A copy, because pop_front destroys the queued step before it is performed.
    const Step step = script_.front();
    // The step is not due yet: the clock moves to the deadline, and the empty result tells the
    // program that its wait ran out.
    if (step.at > deadline) {
      now_ = std::max(now_, deadline);
      return {};
    }
    now_ = std::max(now_, step.at);
    script_.pop_front();
    if (step.kind == Step::Kind::kOpenMenu) {
      TrackMenu(step, deadline);
      return {};
    }
    return Perform(step);
  }
  // Reached when the script is used up; until then the limit is not looked at, so steps timed past
  // it still run. With the limit at 11:00, a deadline of 10:30 moves the clock to 10:30 and
  // returns nothing, while one of 12:00 stops at 11:00 and asks for a close.
  now_ = std::max(now_, std::min(deadline, runLimit_));
  if (now_ < runLimit_) return {};
  if (++wakeupsPastLimit_ > kMaxWakeupsPastLimit) {
    std::fprintf(stderr, "headless driver: the program did not end after the run limit\n");
    std::abort();
  }
  InputEvent e;
  e.kind = InputEvent::Kind::kCloseRequested;
  // Asked anew on each wake-up, so as the program destroys its dialogs the request passes to the
  // window below and finally to the main window.
  e.window = Active();
  return {e};
}

// ---- Windows ----------------------------------------------------------------------------------

void HeadlessDriver::CreateTopLevel(const TopLevelDesc& desc) {
  WindowRecord r;
  r.desc = desc;
  RecordChecks(desc.menuBar, &r.menuChecks);
  windows_[desc.id] = r;
  // A second window of kind kMain does not take the place of the first.
  if (desc.kind == TopLevelKind::kMain && mainWindow_ == 0) mainWindow_ = desc.id;
  if (desc.kind == TopLevelKind::kDialog) {
    openOrder_.push_back(desc.id);
    // The size before the push is the index the new record will have: with two dialogs so far, the
    // third gets 2. dialogsOpened_ and listsAtOpen_ grow together, so one index serves both.
    dialogsNotShown_[desc.id] = dialogsOpened_.size();
    dialogsOpened_.push_back(r);
    listsAtOpen_.emplace_back();
  }
}

// Keeps the record for tests and takes the window out of the lists that direct input. Leaving
// dialogsNotShown_ fixes the snapshot of a dialog that was never shown at its last state.
void HeadlessDriver::DestroyTopLevel(WindowHandle window) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second.destroyed = true;
  it->second.visible = false;
  std::erase(openOrder_, window);
  std::erase(boxesShown_, window);
  dialogsNotShown_.erase(window);
}

// Copies the dialog's present record over its entry in dialogsOpened_ as long as it has not been
// shown; after that, and for other windows, it does nothing. List items are stored under the
// dialog item id, since tests ask by that and not by handle.
void HeadlessDriver::SnapshotDialog(WindowHandle dialog) {
  auto at = dialogsNotShown_.find(dialog);
  if (at == dialogsNotShown_.end()) return;
  WindowRecord& snapshot = dialogsOpened_[at->second];
  snapshot = windows_.at(dialog);
  auto& lists = listsAtOpen_[at->second];
  lists.clear();
  for (const ControlDesc& c : snapshot.controls) {
    if (c.kind == ControlKind::kListBox) lists[c.controlId] = ListItems(c.id);
  }
}

void HeadlessDriver::ShowTopLevel(WindowHandle window, bool visible) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second.visible = visible;
  if (visible) {
    // The order matters: visible is set first so that the snapshot has it, and the dialog leaves
    // dialogsNotShown_ last, because SnapshotDialog finds its entry there.
    SnapshotDialog(window);
    dialogsNotShown_.erase(window);
  }
}

void HeadlessDriver::SetTitle(WindowHandle window, const std::string& title) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.desc.title = title;
}

void HeadlessDriver::SetTooltip(WindowHandle window, const std::string& text) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.tooltips.push_back(text);
}

void HeadlessDriver::SetGeometry(WindowHandle window, const Rect& frame, const Rect& client) {
  if (auto it = windows_.find(window); it != windows_.end()) {
    it->second.desc.frame = frame;
    it->second.desc.client = client;
  }
}

// Counts the call and leaves openOrder_ alone, so raising a window does not change which one gets
// scripted input.
void HeadlessDriver::RaiseAndActivate(WindowHandle window) {
  if (auto it = windows_.find(window); it != windows_.end()) ++it->second.raiseCount;
}

// Recorded for tests; Perform does not look at it, so scripted input reaches a disabled window
// too.
void HeadlessDriver::SetEnabled(WindowHandle window, bool enabled) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.enabled = enabled;
}

void HeadlessDriver::SetMenuCheck(WindowHandle window, unsigned commandId, bool checked) {
  if (auto it = windows_.find(window); it != windows_.end()) {
    it->second.menuChecks[commandId] = checked;
  }
}

void HeadlessDriver::CreateControl(WindowHandle window, const ControlDesc& desc) {
  auto it = windows_.find(window);
  if (it == windows_.end()) return;
  it->second.controls.push_back(desc);
  // Keeps the snapshot current in case the dialog is destroyed before it is shown.
  SnapshotDialog(window);
}

void HeadlessDriver::SetListItems(WindowHandle control, const std::vector<std::string>& items,
                                  int selected) {
  // Replaces items and selection together, the selection as given, with no range check. A scripted
  // list click does not change it: the program gets the event and must set the selection itself.
  lists_[control] = {items, selected};
}

void HeadlessDriver::ShowListItem(WindowHandle control, int index) {
  listItemsShown_[control] = index;
}

void HeadlessDriver::SetFocus(WindowHandle window, WindowHandle control) {
  if (auto it = windows_.find(window); it != windows_.end()) it->second.focus = control;
  SnapshotDialog(window);
}

void HeadlessDriver::PresentClient(WindowHandle window, const std::vector<DrawOp>& ops) {
  paints_.push_back(PaintRecord{window, now_, ops});
}

void HeadlessDriver::ShowMessageBox(const TopLevelDesc& desc, const std::string& text,
                                    MessageBoxIcon icon) {
  messageBoxes_.push_back(MessageBoxRecord{desc.owner, desc.title, text, icon, now_});
  WindowRecord r;
  r.desc = desc;
  // A box counts as shown from the start, so Active finds it for keys and close requests at once.
  r.visible = true;
  windows_[desc.id] = r;
  openOrder_.push_back(desc.id);
  boxesShown_.push_back(desc.id);
}

// A push button whose shown label is "OK" counts 1 + 2 = 3 characters, so 18 at an average width
// of 6.
int HeadlessDriver::LabelWidth(ControlKind kind, const std::string& text) {
  int characters =
      kind == ControlKind::kPushButton || kind == ControlKind::kDefaultPushButton ? 1 : 0;
  for (char c : base::ShownLabel(text)) {
    // Counts characters and not bytes: a two-byte UTF-8 letter adds one.
    if (!base::IsUtf8Continuation(c)) ++characters;
  }
  return characters * metrics_.aveCharWidth;
}

void HeadlessDriver::Beep() {
  beeps_.push_back(now_);
}

bool HeadlessDriver::ShowHelp(const HelpRequest& request) {
  if (!helpViewerStarts_) return false;
  helpShown_.push_back(request);
  return true;
}

void HeadlessDriver::CloseHelp(const std::string& requested) {
  helpClosed_.push_back(requested);
}

// ---- Records ----------------------------------------------------------------------------------

WindowHandle HeadlessDriver::MainWindow() const {
  return mainWindow_;
}

// The pointer stays good while other windows come and go, as map entries do not move and are not
// erased here; what it points to changes with later calls.
const HeadlessDriver::WindowRecord* HeadlessDriver::Window(WindowHandle id) const {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

// The empty list is static because the result is a reference and must outlive the call.
const std::vector<std::string>& HeadlessDriver::ListItems(WindowHandle control) const {
  static const std::vector<std::string> kNone;
  auto it = lists_.find(control);
  return it == lists_.end() ? kNone : it->second.first;
}

// -1 stands for a control whose list was never set, and equally for a list set with -1 as its
// selection.
int HeadlessDriver::ListSelection(WindowHandle control) const {
  auto it = lists_.find(control);
  return it == lists_.end() ? -1 : it->second.second;
}

int HeadlessDriver::ListItemShown(WindowHandle control) const {
  auto it = listItemsShown_.find(control);
  return it == listItemsShown_.end() ? -1 : it->second;
}

// dialogIndex counts as in DialogsOpened(), from 0. An index out of range, an unknown item id and
// a control that is not a list box all give an empty list.
std::vector<std::string> HeadlessDriver::ListItemsAtOpen(int dialogIndex, int dialogItemId) const {
  if (dialogIndex < 0 || static_cast<size_t>(dialogIndex) >= listsAtOpen_.size()) return {};
  const auto& lists = listsAtOpen_[static_cast<size_t>(dialogIndex)];
  auto it = lists.find(dialogItemId);
  return it == lists.end() ? std::vector<std::string>{} : it->second;
}

}  // namespace platform
