// The pieces that make up the resource table, each defined in its own file.
#pragma once

#include "platform/api/resources.h"

extern const MenuTemplate kMainMenu;          // menu.cpp
extern const DialogTemplate kLocationDialog;  // dialogs.cpp
extern const DialogTemplate kAboutDialog;     // dialogs.cpp
extern const IconResource kGlobeIcon;         // generated from globe.icon
