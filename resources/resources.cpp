// The resource table the program registers its module with.
#include "resources/resources.h"

#include <iterator>

#include "base/translation.h"
#include "resources/resource_parts.h"
#include "resources/translated_resources.h"

namespace {

const MenuTemplate kMenus[] = {kMainMenu};
const DialogTemplate kDialogs[] = {kLocationDialog, kAboutDialog};
const IconResource kIcons[] = {kGlobeIcon};

const ResourceTable kTable = {kMenus, std::size(kMenus), kDialogs, std::size(kDialogs),
                              kIcons, std::size(kIcons)};

}  // namespace

// Translated once, at the first call: the menu and dialogs then speak the user's language.
const ResourceTable* ZonalumeResources() {
  static const TranslatedResources translated(kTable, base::Translate);
  return translated.Table();
}
