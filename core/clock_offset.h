// A place's offset as the clock applies it.
#pragma once

// The offset in minutes east of UTC: reduced modulo 24 hours (a non-finite one counts as 0),
// its minutes the truncated fraction of the hours. -1439..1439.
int OffsetMinutes(float offsetHours);
