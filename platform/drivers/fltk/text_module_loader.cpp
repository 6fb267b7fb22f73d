#include "platform/drivers/fltk/text_module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

#include "platform/drivers/fltk/helper_path.h"
#include "platform/drivers/fltk/text_module.h"

namespace platform::fltk {
namespace {

constexpr const char* kModuleName = "zonalume-text.so";

std::string& PathOverride() {
  static std::string path;
  return path;
}

bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// Beside the program (the build tree), else in the helper directory it is installed in; the
// bare name (the loader's own search, and its error) when neither has it.
std::string ModulePath() {
  if (!PathOverride().empty()) return PathOverride();
  const std::string path = HelperPath(kModuleName, IsFile);
  return path.empty() ? kModuleName : path;
}

const ZlTextModule* Load() {
  const std::string path = ModulePath();
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    std::fprintf(stderr, "zonalume: text in other scripts is drawn without fallback fonts: %s\n",
                 dlerror());
    return nullptr;
  }
  auto entry = reinterpret_cast<ZlTextModuleEntry>(dlsym(handle, "zl_text_module"));
  if (entry == nullptr) {
    std::fprintf(stderr, "zonalume: %s is not a text module\n", path.c_str());
    return nullptr;
  }
  Loaded() = true;
  return entry();
}

}  // namespace

const ZlTextModule* TheTextModule() {
  static const ZlTextModule* module = Load();
  return module;
}

bool TextModuleLoaded() {
  return Loaded();
}

void SetTextModulePath(const std::string& path) {
  PathOverride() = path;
}

}  // namespace platform::fltk
