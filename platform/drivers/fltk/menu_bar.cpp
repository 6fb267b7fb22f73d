#include "platform/drivers/fltk/menu_bar.h"

#include <cstdint>
#include <utility>

#include "platform/drivers/fltk/system_font.h"

namespace platform::fltk {

MenuBar::MenuBar(int x, int y, int w, int h, const std::vector<MenuEntry>& entries,
                 CommandHandler onCommand)
    : Fl_Menu_Bar(x, y, w, h), onCommand_(std::move(onCommand)) {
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
    // where an unchecked item should show nothing.
    Fl_Menu_Item& item = items_[i];
    if (checked_[i]) {
      item.flags |= FL_MENU_TOGGLE | FL_MENU_VALUE;
    } else {
      item.flags &= ~(FL_MENU_TOGGLE | FL_MENU_VALUE);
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
  }
  return Fl_Menu_Bar::handle(event);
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
