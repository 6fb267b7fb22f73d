// The dialog templates "LOCATION" and "ABOUT", in dialog units, items in template order.
// N_ marks the texts the catalogues translate.
#include <iterator>

#include "base/translation.h"
#include "resources/resource_ids.h"
#include "resources/resource_parts.h"

namespace {

// Lays out two fixed dialogs as constant data. The style constants gather the flags that controls
// of one kind share, the item arrays use them, and each template at the end points to its array.
// Everything has static storage, so those pointers hold for the whole run.
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kDefButton = BS_DEFPUSHBUTTON | WS_TABSTOP | kChild;
constexpr DWORD kButton = BS_PUSHBUTTON | WS_TABSTOP | kChild;
constexpr DWORD kCentredText = SS_CENTER | kChild;
constexpr DWORD kLeftText = SS_LEFT | kChild;
constexpr DWORD kIcon = SS_ICON | kChild;
// The list box takes the focus only by a click: no tab stop.
constexpr DWORD kListBox = WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT | kChild;

const DialogItemTemplate kLocationItems[] = {
    {"BUTTON", N_("OK"), IDC_LOC_OK, kDefButton, 15, 82, 32, 12},
    {"BUTTON", N_("Cancel"), IDC_LOC_CANCEL, kButton, 114, 82, 32, 12},
    {"LISTBOX", "Location", IDC_LOC_LIST, kListBox, 6, 6, 146, 72},
};

// An icon control sizes itself to its icon, so its template size is 0 x 0.
const DialogItemTemplate kAboutItems[] = {
    {"STATIC", N_("Zonalume Version 1.1"), IDC_ABOUT_TITLE, kCentredText, 2, 1, 174, 12},
    {"STATIC", N_("A world clock for the desktop, 2026"), IDC_ABOUT_CREDIT, kCentredText, 1, 9, 175,
     9},
    {"STATIC", N_("Report problems in the issue tracker"), IDC_ABOUT_CONTACT, kCentredText, 2, 33,
     175, 12},
    {"BUTTON", N_("OK"), IDC_ABOUT_OK, kDefButton, 69, 88, 37, 15},
    {"STATIC", N_("Made by the Zonalume project"), IDC_ABOUT_MAKER, kCentredText, 7, 17, 164, 16},
    {"STATIC", N_("of the Zonalume project."), IDC_ABOUT_CONTACT2, kLeftText, 66, 41, 102, 12},
    {"STATIC", "GLOBE", IDC_ABOUT_ICON_LEFT, kIcon, 6, 88, 0, 0},
    {"STATIC", "GLOBE", IDC_ABOUT_ICON_RIGHT, kIcon, 153, 88, 0, 0},
};

}  // namespace

const DialogTemplate kLocationDialog = {"LOCATION",
                                        kDialogStyle,
                                        9,
                                        36,
                                        158,
                                        102,
                                        N_("Select a Location"),
                                        kLocationItems,
                                        std::size(kLocationItems)};

const DialogTemplate kAboutDialog = {
    "ABOUT",     kDialogStyle,          47, 49, 177, 109, N_("About Zonalume..."),
    kAboutItems, std::size(kAboutItems)};
