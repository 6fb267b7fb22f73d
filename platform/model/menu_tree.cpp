#include "platform/model/menu_tree.h"

namespace platform::model {
namespace {

// Copies template items; a pop-up's items are followed only while the template nests, and a
// negative count or a missing array gives an empty pop-up instead of a bad read.
std::vector<MenuEntry> Convert(const MenuItemTemplate* items, int count) {
  std::vector<MenuEntry> out;
  if (items == nullptr || count <= 0) return out;
  for (int i = 0; i < count; ++i) {
    const MenuItemTemplate& t = items[i];
    MenuEntry e;
    e.separator = (t.flags & MF_SEPARATOR) != 0;
    if (!e.separator && t.text != nullptr) e.text = t.text;
    e.checked = (t.flags & MF_CHECKED) != 0;
    if (t.flags & MF_POPUP) {
      e.items = Convert(t.popupItems, t.popupCount);
    } else if (!e.separator) {
      e.id = t.id;
    }
    out.push_back(std::move(e));
  }
  return out;
}

// Depth-first search for the command `id`; works on const and mutable trees alike.
template <typename Entries>
auto Find(Entries& entries, UINT id) -> decltype(&entries[0]) {
  for (auto& e : entries) {
    if (!e.items.empty()) {
      if (auto* found = Find(e.items, id)) return found;
    } else if (!e.separator && e.id == id) {
      return &e;
    }
  }
  return nullptr;
}

}  // namespace

MenuTree::MenuTree(const MenuTemplate& tmpl) : bar_(Convert(tmpl.items, tmpl.count)) {}

UINT MenuTree::Check(UINT id, bool checked) {
  MenuEntry* e = Find(bar_, id);
  if (e == nullptr) return static_cast<UINT>(-1);
  const UINT previous = e->checked ? MF_CHECKED : MF_UNCHECKED;
  e->checked = checked;
  return previous;
}

UINT MenuTree::State(UINT id) const {
  const MenuEntry* e = Find(bar_, id);
  if (e == nullptr) return static_cast<UINT>(-1);
  return e->checked ? MF_CHECKED : MF_UNCHECKED;
}

bool MenuTree::HasCommand(UINT id) const {
  return Find(bar_, id) != nullptr;
}

}  // namespace platform::model
