// The layer rules (cmake/layers.txt): for each folder of the source tree, or for one file, what
// the code in it may include. A file follows the rule of the nearest path above it that has one
// (itself, its folder, that folder's folder, ...), so a new file needs no rule of its own.
// This type reads the rules and answers from them; it reads no source file.
#pragma once

#include <string>
#include <vector>

namespace layers {

// One thing a rule allows.
struct Entry {
  enum class Kind {
    kFolder,        // every header under the folder, at any depth
    kHeader,        // that one header
    kSystemFolder,  // "<FL/>": system headers under FL/
    kAnything,      // "any": every header, the project's and the system's
  };
  Kind kind = Kind::kHeader;
  std::string path;     // from the source root; for kSystemFolder "FL/" (as written, without <>)
  int line = 0;         // where it is written in the rules file
  bool shared = false;  // from the rule of "*", added to every rule
};

// The owner of a rule whose entries every other rule allows too ("*: base").
inline constexpr char kEveryFile[] = "*";

struct Rule {
  std::string owner;  // a folder or a file, from the source root ("platform/model")
  std::vector<Entry> entries;
  int line = 0;  // where the rule starts in the rules file
};

class Rules {
 public:
  // Reads the rules file; every folder and header it names must be in the tree at `root`.
  // On a fault, returns false with one line per fault in *errors, each starting with `shownAs`
  // and the line ("cmake/layers.txt:12: ...").
  bool Load(const std::string& rulesPath, const std::string& shownAs, const std::string& root,
            std::vector<std::string>* errors);

  // The rule that `path` (a file, from the source root) follows; null when no rule is above it.
  const Rule* RuleFor(const std::string& path) const;

  // Every rule, in the order of the rules file (the rule of "*" folded into the others).
  const std::vector<Rule>& All() const { return rules_; }

  // Whether a system header (`name` as written between < and >) is one that only the folders
  // whose rules name its folder ("<FL/>") may include.
  bool Guarded(const std::string& name) const;

 private:
  std::vector<Rule> rules_;
  std::vector<std::string> guarded_;  // "FL/", "X11/": every kSystemFolder entry of any rule
};

// Whether `rule` lets a file include `header`: a path from the source root, or when `system`
// is true a system header as written between < and >.
bool Allows(const Rule& rule, const std::string& header, bool system);

// The entry of `rule` that lets a file include `header` (the first that does), or null.
const Entry* AllowingEntry(const Rule& rule, const std::string& header, bool system);

// What an entry is called in the rules file: "core", "<FL/>", "any".
std::string EntryName(const Entry& entry);

// A rule's entries for a message: "platform/api, platform/drivers/driver.h, <FL/>".
std::string ListEntries(const Rule& rule);

}  // namespace layers
