// The resource table the program registers its module with.
#include "resources/resources.h"

#include <iterator>

#include "resources/resource_parts.h"

namespace {

const MenuTemplate kMenus[] = {kMainMenu};
const DialogTemplate kDialogs[] = {kLocationDialog, kAboutDialog};
const IconResource kIcons[] = {kGlobeIcon};

const ResourceTable kTable = {kMenus, std::size(kMenus), kDialogs, std::size(kDialogs),
                              kIcons, std::size(kIcons)};

}  // namespace

const ResourceTable* ZonalumeResources() {
  return &kTable;
}
