// The main window's class menu "MENU". The initial check marks match the initial ClockState:
// seconds shown, chime off. N_ marks the texts the catalogues translate.
#include <iterator>

#include "base/translation.h"
#include "resources/resource_ids.h"
#include "resources/resource_parts.h"

namespace {

const MenuItemTemplate kOptionsItems[] = {
    {N_("&Show Seconds"), IDM_SHOW_SECONDS, MF_CHECKED, nullptr, 0},
    {N_("&Chime"), IDM_CHIME, MF_UNCHECKED, nullptr, 0},
};

const MenuItemTemplate kHelpItems[] = {
    {N_("&Index"), IDM_HELP_INDEX, 0, nullptr, 0},
    {N_("&Using Help"), IDM_HELP_USING, 0, nullptr, 0},
    {nullptr, 0, MF_SEPARATOR, nullptr, 0},
    {N_("&About Zonalume..."), IDM_ABOUT, 0, nullptr, 0},
};

// "&Location" is a command on the bar itself, not a pop-up.
const MenuItemTemplate kBarItems[] = {
    {N_("&Location"), IDM_LOCATION, 0, nullptr, 0},
    {N_("&Options"), 0, MF_POPUP, kOptionsItems, std::size(kOptionsItems)},
    {N_("&Help"), 0, MF_POPUP, kHelpItems, std::size(kHelpItems)},
};

}  // namespace

const MenuTemplate kMainMenu = {"MENU", kBarItems, std::size(kBarItems)};
