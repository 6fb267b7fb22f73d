// The program's entry: start-up, the main window and the message loop.
#pragma once

#include "platform/api/win_api.h"

// Registers the class, creates the main window and its timer, loads the locations and the
// local zone, applies the command-line letters, shows the window and runs the message loop.
// Returns the exit status: 0 after a normal close; 1 when the class cannot be registered, the
// window cannot be created, no timer is free, or a data file is missing.
int WinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
