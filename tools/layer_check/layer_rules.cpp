/*
 * Turns the layer rules text into a list of owners with their entries and answers which rule a
 * path follows and what that rule lets in. Load splits the text into words. One ending in a colon
 * opens a rule, and the words after it become entries of that rule, on the same line or later
 * ones. The entries of "*" are then copied into the other rules, so lookups need no special case
 * for it. Queries return pointers into the loaded rules, so these must stay loaded and unchanged
 * while a result is in use.
 */
#include "tools/layer_check/layer_rules.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace layers {
namespace {

namespace fs = std::filesystem;

// The rules file without its comments, as (line number, word) pairs.
std::vector<std::pair<int, std::string>> Words(std::istream& in) {
  std::vector<std::pair<int, std::string>> words;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::size_t hash = line.find('#');
    // A '#' cuts the line even inside a word: "core#old" leaves "core".
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream split(line);
    std::string word;
    while (split >> word) words.emplace_back(number, word);
  }
  return words;
}

// What a word after an owner allows; false with *error when it names nothing in the tree.
bool ParseEntry(const std::string& word, const fs::path& root, Entry* entry, std::string* error) {
  if (word == "any") {
    *entry = {Entry::Kind::kAnything, word};
    return true;
  }
  if (word.front() == '<') {
    // The shortest name that passes has four characters, as in "<a/>". The slash stays in the
    // stored prefix, so "<FL/>" becomes "FL/" and does not match a header in "FLTK/".
    if (word.size() < 4 || !word.ends_with("/>")) {
      *error = "'" + word + "' is no system folder: write it as <FL/>";
      return false;
    }
    *entry = {Entry::Kind::kSystemFolder, word.substr(1, word.size() - 2)};
    return true;
  }
  // With the error code, a path that does not exist gives a status that is neither folder nor file
  // instead of throwing.
  std::error_code ec;
  const fs::file_status status = fs::status(root / word, ec);
  if (fs::is_directory(status)) {
    *entry = {Entry::Kind::kFolder, word};
    return true;
  }
  if (fs::is_regular_file(status)) {
    *entry = {Entry::Kind::kHeader, word};
    return true;
  }
  *error = "'" + word + "' is no folder or file of the source tree";
  return false;
}

std::string Parent(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

bool Rules::Load(const std::string& rulesPath, const std::string& shownAs, const std::string& root,
                 std::vector<std::string>* errors) {
  std::ifstream in(rulesPath);
  if (!in) {
    errors->push_back(shownAs + ": cannot be read");
    return false;
  }
  // The caller's list may already hold messages, so success is judged by whether it grew.
  const std::size_t faults = errors->size();
  std::map<std::string, int> seen;  // owner -> line
  for (const auto& [line, word] : Words(in)) {
    const std::string where = shownAs + ":" + std::to_string(line) + ": ";
    if (word.ends_with(':')) {
      const std::string owner = word.substr(0, word.size() - 1);
      std::error_code ec;
      // The empty check catches a lone ":", since joining an empty name to the root gives the root
      // itself, which exists.
      if (owner != kEveryFile && (owner.empty() || !fs::exists(fs::path(root) / owner, ec))) {
        errors->push_back(where + "'" + owner + "' is no folder or file of the source tree");
      } else if (seen.contains(owner)) {
        errors->push_back(where + owner + " has a rule already, at line " +
                          std::to_string(seen[owner]));
      }
      seen.emplace(owner, line);
      // A faulty owner still opens a rule, so the entries after it are checked and not credited to
      // the previous rule.
      rules_.push_back({owner, {}, line});
      continue;
    }
    if (rules_.empty()) {
      errors->push_back(where + "'" + word + "' comes before the first folder (write 'folder:')");
      continue;
    }
    Entry entry;
    std::string error;
    if (!ParseEntry(word, root, &entry, &error)) {
      errors->push_back(where + error);
      continue;
    }
    entry.line = line;
    entry.shared = rules_.back().owner == kEveryFile;
    if (entry.kind == Entry::Kind::kSystemFolder) guarded_.push_back(entry.path);
    rules_.back().entries.push_back(entry);
  }
  // The rule for every file adds its entries to each of the others.
  for (auto every = rules_.begin(); every != rules_.end(); ++every) {
    if (every->owner != kEveryFile) continue;
    // Copied first because the erase destroys the rule that holds them. The erase also invalidates
    // the iterator, hence the break.
    const std::vector<Entry> shared = every->entries;
    rules_.erase(every);
    for (Rule& rule : rules_) rule.entries.insert(rule.entries.end(), shared.begin(), shared.end());
    break;
  }
  return errors->size() == faults;
}

const Rule* Rules::RuleFor(const std::string& path) const {
  // For "platform/model/a.h" this tries the file, then "platform/model", then "platform", and
  // stops at the empty parent.
  for (std::string p = path; !p.empty(); p = Parent(p)) {
    for (const Rule& rule : rules_) {
      if (rule.owner == p) return &rule;
    }
  }
  return nullptr;
}

bool Rules::Guarded(const std::string& name) const {
  for (const std::string& prefix : guarded_) {
    if (name.starts_with(prefix)) return true;
  }
  return false;
}

// A rule's own entries come before the shared ones, so a shared entry is returned only when none
// of its own matches.
const Entry* AllowingEntry(const Rule& rule, const std::string& header, bool system) {
  for (const Entry& entry : rule.entries) {
    switch (entry.kind) {
      case Entry::Kind::kAnything:
        return &entry;
      case Entry::Kind::kSystemFolder:
        if (system && header.starts_with(entry.path)) return &entry;
        break;
      case Entry::Kind::kFolder:
        // The added slash keeps "core" from allowing "core2/x.h".
        if (!system && header.starts_with(entry.path + "/")) return &entry;
        break;
      case Entry::Kind::kHeader:
        if (!system && header == entry.path) return &entry;
        break;
    }
  }
  return nullptr;
}

bool Allows(const Rule& rule, const std::string& header, bool system) {
  return AllowingEntry(rule, header, system) != nullptr;
}

std::string EntryName(const Entry& entry) {
  return entry.kind == Entry::Kind::kSystemFolder ? "<" + entry.path + ">" : entry.path;
}

std::string ListEntries(const Rule& rule) {
  std::string out;
  for (const Entry& entry : rule.entries) {
    if (!out.empty()) out += ", ";
    out += EntryName(entry);
  }
  return out;
}

}  // namespace layers
