// Finds and loads the text module (text_module.h) the first time it is needed.
#pragma once

#include <string>

struct ZlTextModule;  // text_module.h

namespace platform::fltk {

// The module, loaded on the first call; null when it cannot be loaded (then the toolkit's own
// drawing is used, and a message says why, once).
const ZlTextModule* TheTextModule();

// Whether the module has been loaded (it is not, until text that needs it appears).
bool TextModuleLoaded();

// Loads the module from `path` instead of looking beside the program (tests).
void SetTextModulePath(const std::string& path);

}  // namespace platform::fltk
