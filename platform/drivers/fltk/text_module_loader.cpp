#include "platform/drivers/fltk/text_module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>

#include "platform/drivers/fltk/text_module.h"

namespace platform::fltk {
namespace {

namespace fs = std::filesystem;

constexpr const char* kModuleName = "zonalume-text.so";

std::string& PathOverride() {
  static std::string path;
  return path;
}

bool& Loaded() {
  static bool loaded = false;
  return loaded;
}

// Beside the program (the build tree), else in the helper directory it is installed in.
std::string ModulePath() {
  if (!PathOverride().empty()) return PathOverride();
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || !exe.has_parent_path()) return kModuleName;
  const fs::path dir = exe.parent_path();
  if (fs::is_regular_file(dir / kModuleName, ec)) return (dir / kModuleName).string();
  const fs::path helpers{ZL_HELPER_DIR};
  return ((helpers.is_absolute() ? helpers : dir / helpers) / kModuleName)
      .lexically_normal()
      .string();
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
