// The user's own time zone: TZ from the environment, or from the second line of zonalume.ini.
#pragma once

// Makes sure TZ is defined before the first paint. A TZ already in the environment wins and
// the settings file is not opened. Otherwise the second line of zonalume.ini (current
// directory) is put into the environment when it is a TZ assignment. When the file cannot be
// opened it reports "Can't find file ZONALUME.INI" through the missing-file reporter and
// returns false; the caller then ends the program with status 1.
bool SetUpLocalZone();
