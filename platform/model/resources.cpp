// Icons and cursors: handles for the module's compiled-in icons and the built-in ones.
#include <cstring>

#include "base/ascii.h"
#include "platform/model/icon_image.h"
#include "platform/model/internal.h"

namespace platform::model {

// An unknown handle, 0 included, gives an empty image, so callers need not check the handle first.
std::vector<std::uint32_t> IconPixels(HICON icon) {
  auto it = State().icons.find(icon);
  return it == State().icons.end() ? std::vector<std::uint32_t>{} : it->second.rgba;
}

std::vector<IconRgbaSize> IconRgbaSizes(HICON icon) {
  auto it = State().icons.find(icon);
  return it == State().icons.end() ? std::vector<IconRgbaSize>{} : it->second.sizes;
}

std::vector<std::uint32_t> ProgramIcon() {
  const auto& modules = State().modules;
  if (modules.empty()) return {};
  // The map is ordered by handle and handles count upwards, so the first entry is the earliest
  // module registered, as long as the counter has not wrapped.
  const auto& [instance, table] = *modules.begin();
  if (table == nullptr || table->icons == nullptr || table->iconCount < 1 ||
      table->icons[0].name == nullptr) {
    return {};
  }
  return IconPixels(LoadModuleIcon(instance, table->icons[0].name));
}

HICON LoadModuleIcon(HINSTANCE instance, const std::string& name) {
  Model& m = State();
  const ResourceTable* table = FindModule(instance);
  if (table == nullptr || table->icons == nullptr) return 0;
  const std::string key = base::AsciiLowered(name);
  // Each icon is converted once per module and lower-case name; asking again in another case
  // returns the same handle and uses up no new one.
  auto loaded = m.loadedIcons.find({instance, key});
  if (loaded != m.loadedIcons.end()) return loaded->second;
  const IconResource* r = FindNamed(table->icons, table->iconCount, name);
  if (r == nullptr) return 0;
  // When no handle is left nothing has been stored yet, so a later call can try again.
  const HICON h = NewHandle();
  if (h == 0) return 0;
  m.icons[h] = Icon{IconToRgba(*r), IconToRgbaSizes(*r)};
  m.loadedIcons[{instance, key}] = h;
  return h;
}

}  // namespace platform::model

using namespace platform::model;

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  // Icons come from a module's resources; there are no built-in ones.
  if (instance == 0 || name == nullptr) return 0;
  return LoadModuleIcon(instance, name);
}

// The arrow is the one cursor known, and only with instance 0. Its name is compared with case,
// unlike icon names.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  if (instance != 0 || name == nullptr) return 0;
  return std::strcmp(name, IDC_ARROW) == 0 ? State().arrowCursor : 0;
}
