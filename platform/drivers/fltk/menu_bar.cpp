#include "platform/drivers/fltk/menu_bar.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <cstdint>
#include <utility>

#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk {
namespace {

// The label type of an unchecked item that can be checked: its text starts where FLTK starts
// the text of a toggle item, after the check box, but no box is drawn.
constexpr Fl_Labeltype kCheckColumnLabel = FL_FREE_LABELTYPE;

// The width FLTK 1.3 gives a toggle item's check box and its gap, for an item `h` high.
int CheckColumnWidth(int h) {
  const int margin = (h - FL_NORMAL_SIZE + 1) / 2;
  return h - 2 * margin + 3;
}

void DrawInCheckColumn(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
  const int indent = CheckColumnWidth(h);
  fl_font(label->font, label->size);
  fl_color(label->color);
  fl_draw(label->value, x + indent, y, w > indent ? w - indent : 0, h, align, label->image);
}

void MeasureInCheckColumn(const Fl_Label* label, int& w, int& h) {
  fl_font(label->font, label->size);
  fl_measure(label->value, w, h);
  w += FL_NORMAL_SIZE;  // what FLTK adds to the width of a toggle item
}

}  // namespace

int MenuBar::tracking_ = 0;

MenuBar::MenuBar(int x, int y, int w, int h, const std::vector<MenuEntry>& entries,
                 CommandHandler onCommand)
    : Fl_Menu_Bar(x, y, w, h), onCommand_(std::move(onCommand)) {
  Fl::set_labeltype(kCheckColumnLabel, DrawInCheckColumn, MeasureInCheckColumn);
  textfont(TheSystemFont().face);
  textsize(TheSystemFont().size);
  box(FL_FLAT_BOX);
  AddEntries(entries, false);
  EndList();
  menu(items_.data());
  ApplyChecks();
  callback(&MenuBar::Picked, this);
}

void MenuBar::AddEntries(const std::vector<MenuEntry>& entries, bool inPopup) {
  for (const MenuEntry& entry : entries) {
    if (entry.separator) {
      // FLTK draws a divider below an item: mark the item before the separator.
      if (!items_.empty() && items_.back().text != nullptr) {
        items_.back().flags |= FL_MENU_DIVIDER;
      }
      continue;
    }
    if (!entry.items.empty()) {
      AddItem(entry.text, 0, FL_SUBMENU);
      AddEntries(entry.items, true);
      EndList();
      continue;
    }
    AddItem(entry.text, entry.id, 0);
    checkable_.back() = inPopup;
    checked_.back() = entry.checked;
  }
}

void MenuBar::AddItem(const std::string& text, unsigned commandId, int flags) {
  labels_.push_back(text);
  Fl_Menu_Item item{};
  item.text = labels_.back().c_str();
  item.user_data_ = reinterpret_cast<void*>(static_cast<std::uintptr_t>(commandId));
  item.flags = flags;
  items_.push_back(item);
  checkable_.push_back(false);
  checked_.push_back(false);
}

void MenuBar::EndList() {
  items_.push_back(Fl_Menu_Item{});
  checkable_.push_back(false);
  checked_.push_back(false);
}

void MenuBar::ApplyChecks() {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (!checkable_[i]) continue;
    // Only a checked item is a toggle: FLTK draws an empty box beside an unchecked toggle,
    // where an unchecked item shows nothing but keeps the column.
    Fl_Menu_Item& item = items_[i];
    if (checked_[i]) {
      item.flags |= FL_MENU_TOGGLE | FL_MENU_VALUE;
      item.labeltype_ = FL_NORMAL_LABEL;
    } else {
      item.flags &= ~(FL_MENU_TOGGLE | FL_MENU_VALUE);
      item.labeltype_ = kCheckColumnLabel;
    }
  }
}

void MenuBar::SetCheck(unsigned commandId, bool checked) {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const Fl_Menu_Item& item = items_[i];
    if (item.text == nullptr || (item.flags & FL_SUBMENU)) continue;
    if (reinterpret_cast<std::uintptr_t>(item.user_data_) == commandId) checked_[i] = checked;
  }
  ApplyChecks();
  redraw();
}

int MenuBar::handle(int event) {
  if (event == FL_SHORTCUT && visible_r() && active_r()) {
    const Fl_Menu_Item* item = menu()->find_shortcut(nullptr, true);
    if (item != nullptr && !item->submenu()) {
      picked(item);
      return 1;
    }
    // A pop-up opened by its mnemonic shows its first item highlighted, so that Enter chooses
    // it. FLTK 1.3 opens a menu-bar pop-up with nothing highlighted (and ignores an initial
    // item given for it); the Down key, sent once its tracking loop runs, highlights the first.
    if (item != nullptr && (item->flags & FL_SUBMENU)) Fl::add_timeout(0.0, HighlightFirstItem);
  }
  // A click, or Alt with a pop-up's mnemonic, opens the menu and tracks it in here.
  const TrackingScope tracking;
  return Fl_Menu_Bar::handle(event);
}

void MenuBar::HighlightFirstItem(void*) {
  Fl_Window* menu = Fl::grab();
  if (!Tracking() || menu == nullptr) return;
  const int key = Fl::e_keysym;
  Fl::e_keysym = FL_Down;
  Fl::handle_(FL_KEYBOARD, menu);
  Fl::e_keysym = key;
}

void MenuBar::SelectFromKeyboard() {
  const Fl_Menu_Item* first = menu();
  if (first == nullptr || first->text == nullptr) return;
  // FLTK's own menu-bar tracking, started on the first item as a click on it would be.
  const Fl_Menu_Item* chosen = nullptr;
  {
    const TrackingScope tracking;
    chosen = first->pulldown(x(), y(), w(), h(), first, this, nullptr, 1);
  }
  picked(chosen);
}

void MenuBar::Picked(Fl_Widget* widget, void* data) {
  auto* bar = static_cast<MenuBar*>(data);
  (void)widget;
  const Fl_Menu_Item* item = bar->mvalue();
  bar->ApplyChecks();
  if (item == nullptr || (item->flags & FL_SUBMENU)) return;
  const auto id = static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(item->user_data_));
  if (id != 0 && bar->onCommand_) bar->onCommand_(id);
}

}  // namespace platform::fltk
