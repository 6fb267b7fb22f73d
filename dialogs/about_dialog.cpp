// The About box: the program's name, version and credits between two globes; OK closes it.
// Escape (the standard cancel id) is not handled, so it leaves the box open.
#include "dialogs/dialog_procs.h"
#include "resources/resource_ids.h"

BOOL ABOUTDLGPROC(HWND hdlg, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;  // the dialog manager focuses the first tab stop, OK
    case WM_COMMAND:
      if (wParam == IDC_ABOUT_OK) {
        EndDialog(hdlg, 0);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      SendMessage(hdlg, WM_COMMAND, IDC_ABOUT_OK, 0);
      return TRUE;
  }
  return FALSE;
}
