// ICU's C functions, taken from Debian's shared library the first time they are needed rather
// than linked: ICU's libraries and data cost megabytes of memory and time before main, and most
// runs never call them (the C locale never does; under another locale only the tooltip's date
// and the Location list's sort do).
//
// The names are ICU's own (udat_open, ucol_strcoll, ...): ICU's headers rename each to its
// versioned symbol (udat_open_72), and the loader looks up exactly that name in the library
// the build was configured with, so headers and library are always of one version.
#pragma once

#include <unicode/ucol.h>
#include <unicode/udat.h>
#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <memory>

// Every function the program calls, as X(name).
#define ZL_ICU_FUNCTIONS(X) \
  X(udat_open)              \
  X(udat_close)             \
  X(udat_format)            \
  X(udat_getLocaleByType)   \
  X(u_strToUTF8)            \
  X(ucol_open)              \
  X(ucol_close)             \
  X(ucol_setStrength)       \
  X(ucol_setAttribute)      \
  X(ucol_strcoll)           \
  X(ucol_strcollUTF8)

struct IcuFunctions {
#define ZL_ICU_MEMBER(name) decltype(&::name) name = nullptr;
  ZL_ICU_FUNCTIONS(ZL_ICU_MEMBER)
#undef ZL_ICU_MEMBER
};

// The functions of the ICU the program was built with, loaded at the first call and kept for
// the life of the process; null when that library cannot be loaded or lacks one of them (a
// line on stderr then says why, once).
const IcuFunctions* Icu();

// The shared library Icu() loads ("libicui18n.so.72").
const char* IcuLibraryName();

// The functions loaded from the library `soname`, or null (and the reason in `why`, valid
// until the next call) when it cannot be loaded or lacks one of them. The library stays
// loaded; Icu() calls this once.
std::unique_ptr<const IcuFunctions> LoadIcu(const char* soname, const char** why);
