// Our own addition to the platform: a module's resources (menu, dialog templates, icons) are
// tables compiled into the program and found by name, so no resource compiler is needed.
// resources/ defines the program's tables; tests may build their own. RegisterModule hands a
// table to the platform and gives back the instance in which a class's menu name, LoadIcon
// and DialogBox are looked up.
#pragma once

#include "platform/api/win_api.h"

struct MenuItemTemplate {
  LPCSTR text;                         // "&" marks the mnemonic; null for a separator
  UINT id;                             // command id (0 for pop-ups and separators)
  UINT flags;                          // MF_POPUP, MF_SEPARATOR, MF_CHECKED
  const MenuItemTemplate* popupItems;  // the pop-up's items when flags has MF_POPUP
  int popupCount;
};

struct MenuTemplate {
  LPCSTR name;
  const MenuItemTemplate* items;  // the menu bar, left to right
  int count;
};

struct DialogItemTemplate {
  LPCSTR className;  // "BUTTON", "STATIC" or "LISTBOX"
  LPCSTR text;       // caption, or the icon's resource name for SS_ICON
  int id;
  DWORD style;         // WS_* in the high word, the control style in the low word
  short x, y, cx, cy;  // dialog units
};

struct DialogTemplate {
  LPCSTR name;
  DWORD style;
  short x, y, cx, cy;  // dialog units, relative to the owner's client area
  LPCSTR caption;
  const DialogItemTemplate* items;  // template order
  int count;
};

// One image of an icon. Pixels are packed at bitsPerPixel (1 or 4), rows top to bottom,
// each row padded to a whole byte; the mask is 1 bit per pixel, 1 meaning transparent.
struct IconImage {
  int width;
  int height;
  int colorCount;           // colours the image is listed for: 2, 8 or 16
  int bitsPerPixel;         // 1 or 4
  const COLORREF* palette;  // colorCount entries (at least 2^bitsPerPixel for 4 bpp)
  const BYTE* pixels;
  const BYTE* mask;
};

// The icon at full colour, size x size pixels of four bytes each (red, green, blue, alpha; alpha
// 0 is transparent), rows top to bottom: the window manager shows a window's icon at several
// sizes (title bar, task bar, switcher), and is given these.
struct IconRgbaImage {
  int size;
  const BYTE* rgba;  // size * size * 4 bytes
};

struct IconResource {
  LPCSTR name;
  const IconImage* images;
  int count;
  const IconRgbaImage* rgbaImages = nullptr;  // none, or the sizes of the window icon
  int rgbaCount = 0;
};

struct ResourceTable {
  const MenuTemplate* menus;
  int menuCount;
  const DialogTemplate* dialogs;
  int dialogCount;
  const IconResource* icons;
  int iconCount;
};

// Makes a module instance whose resources are `resources` (which must outlive it).
HINSTANCE RegisterModule(const ResourceTable* resources);
