/*
 * Holds the single ClockState instance, starting from its in-class default values.
 */
#include "core/clock_state.h"

ClockState g_clockState;
