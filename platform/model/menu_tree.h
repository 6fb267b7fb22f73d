// A window's menu: the items of a menu template with their check marks. Built from the
// compiled-in template; each window gets its own copy, as each loads its class menu.
#pragma once

#include <vector>

#include "platform/api/resources.h"
#include "platform/api/win_api.h"
#include "platform/drivers/driver.h"

namespace platform::model {

class MenuTree {
 public:
  MenuTree() = default;
  explicit MenuTree(const MenuTemplate& tmpl);

  // Sets or clears the check mark of the command `id`; returns the previous state
  // (MF_CHECKED or MF_UNCHECKED), or -1 when the menu has no such command.
  UINT Check(UINT id, bool checked);
  // MF_CHECKED or MF_UNCHECKED for the command `id`, or -1 when there is none.
  UINT State(UINT id) const;
  bool HasCommand(UINT id) const;

  const std::vector<MenuEntry>& Bar() const { return bar_; }

 private:
  std::vector<MenuEntry> bar_;
};

}  // namespace platform::model
