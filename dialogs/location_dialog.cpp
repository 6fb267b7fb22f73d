// The Location dialog: every location in a sorted list; OK (or a double-click) makes the
// selected one current, and the main window re-fits itself at its next paint.
#include <cstring>

#include "core/clock_state.h"
#include "core/location_table.h"
#include "dialogs/dialog_procs.h"
#include "resources/resource_ids.h"

namespace {

void FillLocationList(HWND hdlg) {
  for (int i = 0; i < g_locationTable.count; ++i) {
    SendDlgItemMessage(hdlg, IDC_LOC_LIST, LB_ADDSTRING, 0,
                       reinterpret_cast<LPARAM>(g_locationTable.records[i].name));
  }
  // The first name beginning with "A" (either case) is preselected; the current location is
  // not. With no such name nothing is selected.
  SendDlgItemMessage(hdlg, IDC_LOC_LIST, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>("A"));
}

// Takes the selected text into chosenName (with no selection the previous choice stays) and
// makes every record of that exact name current in turn, so the last duplicate wins.
void ChooseSelectedLocation(HWND hdlg) {
  LRESULT sel = SendDlgItemMessage(hdlg, IDC_LOC_LIST, LB_GETCURSEL, 0, 0);
  SendDlgItemMessage(hdlg, IDC_LOC_LIST, LB_GETTEXT, static_cast<WPARAM>(sel),
                     reinterpret_cast<LPARAM>(g_clockState.chosenName));
  for (int i = 0; i < g_locationTable.count; ++i) {
    if (std::strcmp(g_clockState.chosenName, g_locationTable.records[i].name) == 0) {
      g_clockState.currentOffset = g_locationTable.records[i].offsetHours;
      std::memcpy(g_clockState.currentZone, g_locationTable.records[i].zoneName,
                  sizeof g_clockState.currentZone);
      g_clockState.currentIndex = static_cast<std::int16_t>(i);
      g_clockState.relayoutPending = 1;
    }
  }
}

}  // namespace

BOOL LOCATIONDLGPROC(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      FillLocationList(hdlg);
      return TRUE;
    case WM_COMMAND:
      switch (wParam) {
        case IDC_LOC_LIST:
          if (HIWORD(lParam) == LBN_DBLCLK) {
            SendMessage(hdlg, WM_COMMAND, IDC_LOC_OK, 0);
          }
          return TRUE;
        case IDC_LOC_OK:
          ChooseSelectedLocation(hdlg);
          EndDialog(hdlg, 0);
          return TRUE;
        case IDC_LOC_CANCEL:
          EndDialog(hdlg, 0);
          return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      SendMessage(hdlg, WM_COMMAND, IDC_LOC_CANCEL, 0);
      return TRUE;
  }
  return FALSE;
}
