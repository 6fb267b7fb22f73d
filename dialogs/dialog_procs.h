// The two dialog procedures, called by the dialog manager of DialogBox.
#pragma once

#include "platform/api/win_api.h"

// The "LOCATION" dialog: lists the locations sorted and makes the chosen one current.
BOOL LOCATIONDLGPROC(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam);

// The "ABOUT" dialog: the program's name, version and credits; closes on OK.
BOOL ABOUTDLGPROC(HWND hdlg, UINT message, WPARAM wParam, LPARAM lParam);
