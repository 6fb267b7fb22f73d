// The program's compiled-in resources: the menu "MENU", the dialogs "LOCATION" and "ABOUT",
// and the icon "GLOBE", their texts in the user's language (base::StartTranslation before the
// first call). Hand the table to RegisterModule to get the program's instance.
#pragma once

#include "platform/api/resources.h"

const ResourceTable* ZonalumeResources();
