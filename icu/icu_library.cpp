#include "icu/icu_library.h"

#include <dlfcn.h>

#include <cstdio>

// The versioned symbol of an ICU function: stringized after the header's renaming macro has
// made `udat_open` into `udat_open_72`.
#define ZL_ICU_STRING(text) #text
#define ZL_ICU_SYMBOL(name) ZL_ICU_STRING(name)

const char* IcuLibraryName() {
  return ZL_ICU_I18N_SONAME;
}

std::unique_ptr<const IcuFunctions> LoadIcu(const char* soname, const char** why) {
  *why = nullptr;
  void* library = ::dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) {
    *why = ::dlerror();
    return nullptr;
  }
  auto functions = std::make_unique<IcuFunctions>();
  // dlsym searches the library and those it needs (the collator and the date formats are in
  // the i18n library, the locale and string functions in the common one it loads).
#define ZL_ICU_RESOLVE(name)                                                                    \
  functions->name = reinterpret_cast<decltype(&::name)>(::dlsym(library, ZL_ICU_SYMBOL(name))); \
  if (functions->name == nullptr) {                                                             \
    *why = "a function is missing: " ZL_ICU_SYMBOL(name);                                       \
    ::dlclose(library);                                                                         \
    return nullptr;                                                                             \
  }
  ZL_ICU_FUNCTIONS(ZL_ICU_RESOLVE)
#undef ZL_ICU_RESOLVE
  return functions;
}

const IcuFunctions* Icu() {
  // Loaded once and never given back: objects that ICU made may be closed as late as the
  // destructors of other statics.
  static const IcuFunctions* const functions = [] {
    const char* why = nullptr;
    std::unique_ptr<const IcuFunctions> loaded = LoadIcu(IcuLibraryName(), &why);
    if (loaded == nullptr) {
      std::fprintf(stderr, "zonalume: %s could not be loaded (%s); dates are in English\n",
                   IcuLibraryName(), why != nullptr ? why : "no reason given");
    }
    return loaded.release();
  }();
  return functions;
}
