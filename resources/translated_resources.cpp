/*
 * Builds a second resource table whose menus and dialogs are copies with translated texts, while
 * the icon array stays the source's. Menu trees are copied recursively, and dialogs together with
 * their controls. The table is then pointed at the copies.
 */
#include "resources/translated_resources.h"

#include <strings.h>

#include <utility>

const MenuItemTemplate* TranslatedResources::CopyItems(const MenuItemTemplate* items, int count,
                                                       Translator translate) {
  std::vector<MenuItemTemplate> copy(items, items + count);
  for (MenuItemTemplate& item : copy) {
    if (item.text != nullptr) item.text = translate(item.text);
    if ((item.flags & MF_POPUP) != 0 && item.popupItems != nullptr) {
      item.popupItems = CopyItems(item.popupItems, item.popupCount, translate);
    }
  }
  // The recursion has already stored any submenus, so a menu with one popup adds two lists, the
  // popup's first.
  menuItems_.push_back(std::move(copy));
  return menuItems_.back().data();
}

TranslatedResources::TranslatedResources(const ResourceTable& source, Translator translate) {
  for (int i = 0; i < source.menuCount; ++i) {
    MenuTemplate menu = source.menus[i];
    menu.items = CopyItems(menu.items, menu.count, translate);
    menus_.push_back(menu);
  }
  for (int i = 0; i < source.dialogCount; ++i) {
    DialogTemplate dialog = source.dialogs[i];
    if (dialog.caption != nullptr) dialog.caption = translate(dialog.caption);
    std::vector<DialogItemTemplate> items(dialog.items, dialog.items + dialog.count);
    for (DialogItemTemplate& item : items) {
      // The low style bits mean different things for different control classes, so the class name
      // must match too, in any letter case.
      const bool iconName = (item.style & 0xFFFF) == SS_ICON && item.className != nullptr &&
                            strcasecmp(item.className, "STATIC") == 0;
      if (item.text != nullptr && !iconName) item.text = translate(item.text);
    }
    dialogItems_.push_back(std::move(items));
    dialog.items = dialogItems_.back().data();
    dialogs_.push_back(dialog);
  }
  // Filled last, because a later push_back could reallocate menus_ or dialogs_ and leave these
  // pointers dangling.
  table_ = ResourceTable{menus_.data(),   static_cast<int>(menus_.size()),
                         dialogs_.data(), static_cast<int>(dialogs_.size()),
                         source.icons,    source.iconCount};
}
