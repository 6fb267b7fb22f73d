// Menus: each window's copy of its class menu, and the check marks the program sets.
#include "platform/model/internal.h"

namespace platform::model {

HMENU LoadMenuFrom(HINSTANCE instance, const std::string& name) {
  const ResourceTable* table = FindModule(instance);
  if (table == nullptr) return 0;
  const MenuTemplate* t = FindNamed(table->menus, table->menuCount, name);
  if (t == nullptr) return 0;
  const HMENU h = NewHandle();
  // When handles run out nothing is stored, and the caller gets the same 0 as for a missing menu.
  if (h != 0) State().menus[h] = Menu{MenuTree(*t)};
  return h;
}

// The pointer is into the shared menu map and is good only until FreeMenu erases that entry.
const Menu* FindMenu(HMENU menu) {
  auto it = State().menus.find(menu);
  return it == State().menus.end() ? nullptr : &it->second;
}

void FreeMenu(HMENU menu) {
  // A handle that names no menu releases nothing, so a number in use by another object stays
  // reserved.
  if (State().menus.erase(menu) != 0) FreeHandle(menu);
}

}  // namespace platform::model

using namespace platform::model;

HMENU GetMenu(HWND hwnd) {
  const Window* w = FindTopLevelOrDialog(hwnd);
  return w != nullptr ? w->menu : 0;
}

UINT CheckMenuItem(HMENU menu, UINT id, UINT flags) {
  auto it = State().menus.find(menu);
  if (it == State().menus.end()) return static_cast<UINT>(-1);
  const bool checked = (flags & MF_CHECKED) != 0;
  const UINT previous = it->second.tree.Check(id, checked);
  if (previous == static_cast<UINT>(-1)) return previous;
  // The tree holds the state the program reads back; the driver is told separately, once for each
  // window using this menu. A menu no window uses changes only in the model.
  for (auto& [hwnd, w] : State().windows) {
    if (w->menu == menu) State().driver->SetMenuCheck(hwnd, id, checked);
  }
  return previous;
}

UINT GetMenuState(HMENU menu, UINT id, UINT) {
  const Menu* m = FindMenu(menu);
  return m != nullptr ? m->tree.State(id) : static_cast<UINT>(-1);
}
