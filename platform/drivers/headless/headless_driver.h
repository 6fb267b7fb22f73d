// The headless driver: no display. Time is virtual and moves only when the program waits;
// user input comes from a script that tests write; everything shown or sounded is recorded.
//
// A script step happens at the first Wait() at or after its time: Wait() moves virtual time
// forward to the earlier of its deadline and the next step's time. Message boxes are dismissed
// at the next Wait() unless auto-dismissal is turned off. When the script is used up and
// virtual time reaches the run limit, every further Wait() reports a close request for the
// active top-level window (a dialog when one is open, else the main window), so a program
// under test always comes to an end.
#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform {

class HeadlessDriver : public Driver {
 public:
  // Virtual time starts at `start`; the run limit is `start` + 1 hour unless set.
  explicit HeadlessDriver(TimePoint start);

  // ---- Virtual time and the run limit
  void SetRunLimit(TimePoint end);

  // ---- The display's metrics (96 dpi unless set); set them before platform::UseDriver.
  void SetMetrics(const Metrics& metrics) { metrics_ = metrics; }

  // ---- The script. Each call appends one step; its time is the time of the step before
  // (the start for the first), plus whatever Pause() added since.
  void Pause(std::chrono::milliseconds duration);         // later steps happen this much later
  void ChooseMenu(unsigned commandId);                    // a menu command of the main window
  void ClickControl(int dialogItemId);                    // in the active dialog
  void SelectListItem(int dialogItemId, int index);       // a single click on an item
  void DoubleClickListItem(int dialogItemId, int index);  // in the active dialog
  void PressKey(InputEvent::Key key);                     // in the active top-level window
  void TypeCharacter(const std::string& character);       // a typed character, UTF-8
  void CloseActiveWindow();                               // its Close command
  void ResizeMainWindow(int width, int height);           // a user resize of the outer frame
  void DismissMessageBox();                               // the active message box's OK
  void PointAtMainClient(bool over);  // the pointer comes over the main client area (or leaves)
  // The user opens a menu of the main window and closes it `duration` later without choosing:
  // meanwhile virtual time moves from deadline to deadline through the model's pump, as a
  // toolkit's menu loop does, and steps that fall due are performed after the menu closes.
  // Later steps keep their times (add a Pause for steps after the menu).
  void OpenMenuFor(std::chrono::milliseconds duration);
  // The wall clock is set by `change` (negative: back), as by the user or NTP. The wait in
  // progress ends, as a real one does; later steps and the run limit keep their distance in
  // elapsed time, so they move with the clock.
  void SetClock(std::chrono::milliseconds change);
  void SetAutoDismissMessageBoxes(bool on);  // default on
  // Steps that found nothing to act on when their time came (no dialog open, no control
  // with that id, no message box), one line each; a test can assert that this is empty.
  const std::vector<std::string>& ScriptErrors() const { return scriptErrors_; }

  // ---- What was shown and sounded
  struct PaintRecord {
    WindowHandle window;
    TimePoint at;
    std::vector<DrawOp> ops;
  };
  struct MessageBoxRecord {
    WindowHandle owner;
    std::string caption;
    std::string text;
    MessageBoxIcon icon;
    TimePoint at;
  };
  struct WindowRecord {
    TopLevelDesc desc;  // title, frame and client kept up to date
    bool visible = false;
    bool enabled = true;
    bool destroyed = false;
    int raiseCount = 0;
    std::vector<std::string> tooltips;    // every text SetTooltip gave, in order
    std::map<unsigned, bool> menuChecks;  // command id -> checked
    std::vector<ControlDesc> controls;    // template order
    WindowHandle focus = 0;
  };
  const std::vector<PaintRecord>& Paints() const { return paints_; }
  const std::vector<TimePoint>& Beeps() const { return beeps_; }
  const std::vector<MessageBoxRecord>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<HelpRequest>& HelpShown() const { return helpShown_; }
  const std::vector<std::string>& HelpClosed() const { return helpClosed_; }
  // With false, ShowHelp records nothing and fails, as when no viewer can be started.
  void SetHelpViewerStarts(bool starts) { helpViewerStarts_ = starts; }
  // Every top-level window ever created, by id (destroyed ones stay, marked).
  const std::map<WindowHandle, WindowRecord>& Windows() const { return windows_; }
  // The first kMain window created (0 when none).
  WindowHandle MainWindow() const;
  const WindowRecord* Window(WindowHandle id) const;
  // The dialogs opened so far, in order, as they were when first shown (one that ended
  // before it was shown: as it stood then).
  const std::vector<WindowRecord>& DialogsOpened() const { return dialogsOpened_; }
  // A list box's items and selection as last set (by its window handle).
  const std::vector<std::string>& ListItems(WindowHandle control) const;
  int ListSelection(WindowHandle control) const;
  // The item the list box was last asked to scroll into view (-1: never).
  int ListItemShown(WindowHandle control) const;
  // The list box items as they were when the dialog first showed them.
  std::vector<std::string> ListItemsAtOpen(int dialogIndex, int dialogItemId) const;

  // ---- Driver
  Metrics SystemMetrics() const override { return metrics_; }
  // aveCharWidth for each character, and one more for a push button's room.
  int LabelWidth(ControlKind kind, const std::string& text) override;
  TimePoint Now() override;
  std::vector<InputEvent> Wait(TimePoint deadline) override;
  void SetModalPump(ModalPump pump) override { pump_ = pump; }
  void CreateTopLevel(const TopLevelDesc& desc) override;
  void DestroyTopLevel(WindowHandle window) override;
  void ShowTopLevel(WindowHandle window, bool visible) override;
  void SetTitle(WindowHandle window, const std::string& title) override;
  void SetTooltip(WindowHandle window, const std::string& text) override;
  void SetGeometry(WindowHandle window, const Rect& frame, const Rect& client) override;
  void RaiseAndActivate(WindowHandle window) override;
  void SetEnabled(WindowHandle window, bool enabled) override;
  void SetMenuCheck(WindowHandle window, unsigned commandId, bool checked) override;
  void CreateControl(WindowHandle window, const ControlDesc& desc) override;
  void SetListItems(WindowHandle control, const std::vector<std::string>& items,
                    int selected) override;
  void ShowListItem(WindowHandle control, int index) override;
  void SetFocus(WindowHandle window, WindowHandle control) override;
  void PresentClient(WindowHandle window, const std::vector<DrawOp>& ops) override;
  void ShowMessageBox(const TopLevelDesc& desc, const std::string& text,
                      MessageBoxIcon icon) override;
  void Beep() override;
  bool ShowHelp(const HelpRequest& request) override;
  void CloseHelp(const std::string& requested) override;

 private:
  TimePoint now_;
  TimePoint runLimit_;
  Metrics metrics_;
  std::vector<PaintRecord> paints_;
  std::vector<TimePoint> beeps_;
  std::vector<MessageBoxRecord> messageBoxes_;
  std::vector<HelpRequest> helpShown_;
  bool helpViewerStarts_ = true;
  std::vector<std::string> helpClosed_;
  std::map<WindowHandle, WindowRecord> windows_;
  std::vector<WindowRecord> dialogsOpened_;

  struct Step {
    enum class Kind {
      kMenu,
      kClick,
      kSelect,
      kDoubleClick,
      kKey,
      kClose,
      kResize,
      kDismiss,
      kSetClock,
      kOpenMenu,
      kPointer
    };
    Kind kind = Kind::kMenu;
    TimePoint at{};  // set by Append
    unsigned commandId = 0;
    int itemId = 0;
    int index = -1;
    InputEvent::Key key = InputEvent::Key::kNone;
    std::string text = {};
    int width = 0;
    int height = 0;
    bool over = false;                         // kPointer
    std::chrono::milliseconds clockChange{0};  // kSetClock
    std::chrono::milliseconds menuOpenFor{0};  // kOpenMenu: how long the menu stays open
  };
  void Append(Step step);
  std::vector<InputEvent> Perform(const Step& step);
  void TrackMenu(const Step& step, TimePoint deadline);
  WindowHandle Active() const;        // the top-level that input goes to
  WindowHandle ActiveDialog() const;  // 0 when no dialog is open
  void SnapshotDialog(WindowHandle dialog);
  InputEvent DismissNewestBox();  // the OK of the newest box shown; boxesShown_ not empty

  std::deque<Step> script_;
  TimePoint nextStepAt_;
  ModalPump pump_ = nullptr;
  bool autoDismiss_ = true;
  long wakeupsPastLimit_ = 0;
  WindowHandle mainWindow_ = 0;
  std::vector<WindowHandle> openOrder_;   // dialogs and message boxes not yet destroyed
  std::vector<WindowHandle> boxesShown_;  // message boxes not yet dismissed
  std::map<WindowHandle, std::pair<std::vector<std::string>, int>> lists_;
  std::map<WindowHandle, int> listItemsShown_;
  std::map<WindowHandle, size_t> dialogsNotShown_;  // dialog -> index in dialogsOpened_
  std::vector<std::map<int, std::vector<std::string>>> listsAtOpen_;
  std::vector<std::string> scriptErrors_;
};

}  // namespace platform
