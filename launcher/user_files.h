// The user's own clock directory and its two files, made from the shipped ones on first use.
#pragma once

#include <optional>
#include <string>

// $XDG_CONFIG_HOME/zonalume, or $HOME/.config/zonalume when XDG_CONFIG_HOME is unset, empty or
// not absolute (as the XDG base directory rules say); nothing without either.
std::optional<std::string> DefaultUserDirectory(const char* xdgConfigHome, const char* home);

// `directory` with "." and "dir/.." parts taken out ("c/../nowhere/../b" is "b"): the
// directory the launcher makes and runs the clock in, so that no directory named only on the
// way is made.
std::string NormalDirectory(const std::string& directory);

// The shipped settings text with its second line replaced by "TZ=" and `tzValue`; the text
// as it is when it has no second line.
std::string SettingsWithZone(const std::string& shipped, const std::string& tzValue);

// Creates NormalDirectory(`directory`) (and its parents) when missing, then writes zonalume.dat (a copy of
// the shipped one in `dataDirectory`) and zonalume.ini (the shipped one, with the system
// zone on its second line when `tzValue` is given) where they do not exist yet. A file that
// exists is never touched. Returns an error message, or an empty text.
std::string CreateUserFiles(const std::string& directory, const std::string& dataDirectory,
                            const std::optional<std::string>& tzValue);
