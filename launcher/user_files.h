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

// The first line of the zonalume.ini the launcher writes, which the clock does not read: how to
// pin a zone in place of the system's own.
inline constexpr char kUserSettingsFirstLine[] =
    "[Zonalume] The next line sets your zone; TZ=: follows this computer's own zone. "
    "To pin a zone, name it: TZ=:Asia/Tokyo";

// The zonalume.ini the launcher writes: the shipped text with kUserSettingsFirstLine for its
// first line and "TZ=" `tzValue` for its second.
std::string UserSettings(const std::string& shipped, const std::string& tzValue);

// Creates NormalDirectory(`directory`) (and its parents) when missing, then writes
// zonalume.dat (a copy of the shipped one in `dataDirectory`, with its place `firstPlace`
// moved to the first line when it is not -1) and zonalume.ini (UserSettings when `tzValue` is
// given, else the shipped one) where they do not exist yet. A file that exists is never
// touched. Returns an error message, or an empty text.
std::string CreateUserFiles(const std::string& directory, const std::string& dataDirectory,
                            const std::optional<std::string>& tzValue, int firstPlace = -1);

// The shipped file `name` of `dataDirectory`, read whole (at most 16 MiB); nothing when it
// cannot be read.
std::optional<std::string> ReadShippedFile(const std::string& dataDirectory, const char* name);

// Creates `directory` with mode 0700 (its parents as usual) when it does not exist, as the
// base-directory rules ask of $XDG_CONFIG_HOME; one that exists is left as it is. Returns an
// error message, or an empty text.
std::string MakePrivateDirectory(const std::string& directory);

// What --place did to an existing zonalume.dat.
struct PlaceMove {
  int status = 0;       // 0 done (or nothing to do), 1 the file was left alone, 2 no such place
  std::string message;  // for standard error when status is not 0
};

// Moves place `name` (FindPlace) to the first line of the zonalume.dat at `path`. The new text
// goes to a temporary file in the same directory, which is then renamed over the old one, so
// no line is ever lost. A file that is a symbolic link, not a regular file, or larger than
// 16 MiB is left alone.
PlaceMove MovePlaceFirst(const std::string& path, const std::string& name);
