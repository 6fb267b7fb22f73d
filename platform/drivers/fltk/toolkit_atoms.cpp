#include "platform/drivers/fltk/toolkit_atoms.h"

#include <iterator>

namespace platform::fltk {
namespace {

// The names fl_open_display (FLTK 1.3.8) interns, in its order, then the driver's own at start
// (display_metrics.cpp, window_hints.cpp). A name missing here costs a round trip, no more.
const char* const kAtomNames[] = {
    "WM_DELETE_WINDOW",
    "WM_PROTOCOLS",
    "_MOTIF_WM_HINTS",
    "TARGETS",
    "CLIPBOARD",
    "TIMESTAMP",
    "PRIMARY_TIMESTAMP",
    "CLIPBOARD_TIMESTAMP",
    "XdndAware",
    "XdndSelection",
    "XdndEnter",
    "XdndTypeList",
    "XdndPosition",
    "XdndLeave",
    "XdndDrop",
    "XdndStatus",
    "XdndActionCopy",
    "XdndFinished",
    "text/uri-list",
    "text/plain;charset=UTF-8",
    "text/plain;charset=utf-8",
    "text/plain",
    "TEXT",
    "COMPOUND_TEXT",
    "UTF8_STRING",
    "image/bmp",
    "image/png",
    "INCR",
    "_NET_WM_PID",
    "_NET_WM_NAME",
    "_NET_WM_ICON_NAME",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_FULLSCREEN_MONITORS",
    "_NET_WORKAREA",
    "_NET_WM_ICON",
    "_NET_ACTIVE_WINDOW",
    "_NET_SUPPORTED",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_FRAME_EXTENTS",
};

}  // namespace

std::span<const char* const> ToolkitAtomNames() {
  return kAtomNames;
}

void InternToolkitAtoms(Display* display) {
  constexpr int kCount = static_cast<int>(std::size(kAtomNames));
  Atom atoms[kCount];
  // The atoms themselves are not needed here: Xlib's cache keeps them for the later calls.
  XInternAtoms(display, const_cast<char**>(kAtomNames), kCount, False, atoms);
}

}  // namespace platform::fltk
