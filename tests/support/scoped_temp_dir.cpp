/*
 * Makes and removes directories on disk and switches the process's current directory. The
 * constructors throw when they fail, while the destructors hand filesystem errors to an ignored
 * error_code.
 */
#include "tests/support/scoped_temp_dir.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

ScopedTempDir::ScopedTempDir() {
  std::string pattern = (fs::temp_directory_path() / "zl-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so the buffer must be writable and holds the real path
  // afterwards.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

ScopedTempDir::~ScopedTempDir() {
  std::error_code ignored;
  // Removing the entries needs write and search permission on the directory itself, so these come
  // before remove_all.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

std::string ScopedTempDir::Write(const std::string& name, std::string_view content) const {
  const fs::path file = fs::path(path_) / name;
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return file.string();
}

std::string ScopedTempDir::Make(const std::string& dir, const std::string& file) const {
  const fs::path made = fs::path(path_) / dir;
  fs::create_directories(made);
  if (!file.empty()) std::ofstream(made / file) << "<html></html>";
  return made.string();
}

ScopedCurrentDir::ScopedCurrentDir(const std::string& dir) : saved_(fs::current_path()) {
  fs::current_path(dir);
}

ScopedCurrentDir::~ScopedCurrentDir() {
  std::error_code ignored;
  fs::current_path(saved_, ignored);
}
