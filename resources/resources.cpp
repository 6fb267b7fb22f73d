// The resource table the program registers its module with.
#include "resources/resources.h"

#include "resources/resource_parts.h"

namespace {

const MenuTemplate kMenus[] = {kMainMenu};
const DialogTemplate kDialogs[] = {kLocationDialog, kAboutDialog};
const IconResource kIcons[] = {kGlobeIcon};

const ResourceTable kTable = {kMenus, 1, kDialogs, 2, kIcons, 1};

}  // namespace

const ResourceTable* ZonalumeResources() {
  return &kTable;
}
