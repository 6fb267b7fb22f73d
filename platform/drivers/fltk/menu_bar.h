// A window's menu bar, built from the model's MenuEntry tree.
//
// Commands directly on the bar are plain items; pop-ups are FLTK submenus whose leaf items can
// each carry a check mark (a checked item is an FLTK toggle; an unchecked one keeps the empty
// check column, so the texts of a pop-up line up). The marks show the model's state only: FLTK
// flips a toggle when it is chosen, and the bar puts the model's mark back before it reports
// the choice.
#pragma once

#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/drivers/driver.h"

namespace platform::fltk {

class MenuBar : public Fl_Menu_Bar {
 public:
  using CommandHandler = std::function<void(unsigned commandId)>;

  MenuBar(int x, int y, int w, int h, const std::vector<MenuEntry>& entries,
          CommandHandler onCommand);

  // Sets the mark of every item with `commandId`; unknown ids are ignored.
  void SetCheck(unsigned commandId, bool checked);

  // Alt with the mnemonic of a command on the bar itself chooses it (FLTK 1.3 only opens
  // pop-ups that way); a pop-up opened so shows its first item highlighted.
  int handle(int event) override;

  // Selects the bar from the keyboard (F10, Alt): its first item is highlighted, Left and
  // Right move along the bar, Down or Enter opens, Escape leaves. Returns when the menu is
  // left, after reporting a chosen command.
  void SelectFromKeyboard();

  // True while a menu bar tracks an open menu in FLTK's own event loop.
  static bool Tracking() { return tracking_ > 0; }

 private:
  // Counts the menu loops running, for Tracking(), while it lives.
  class TrackingScope {
   public:
    TrackingScope() { ++tracking_; }
    ~TrackingScope() { --tracking_; }
    TrackingScope(const TrackingScope&) = delete;
    TrackingScope& operator=(const TrackingScope&) = delete;
  };
  static int tracking_;

  void AddEntries(const std::vector<MenuEntry>& entries, bool inPopup);
  void AddItem(const std::string& text, unsigned commandId, int flags);
  void EndList();
  void ApplyChecks();
  static void Picked(Fl_Widget* widget, void* data);
  // Highlights the first item of the pop-up the open menu loop shows (a timeout's callback).
  static void HighlightFirstItem(void*);

  CommandHandler onCommand_;
  std::deque<std::string> labels_;   // the items' label storage; never reallocates
  std::vector<Fl_Menu_Item> items_;  // FLTK's menu array, null-terminated lists
  std::vector<bool> checkable_;      // a leaf item of a pop-up, per entry of items_
  std::vector<bool> checked_;        // the model's mark, per entry of items_
};

}  // namespace platform::fltk
