// layer_check RULES ROOT
//   checks the includes of every C++ file under ROOT against the layer rules RULES
//   (cmake/layers.txt). Build trees (folders holding a CMakeCache.txt) and hidden folders are
//   left out.
// layer_check RULES ROOT --stamp STAMP --depfile DEPFILE FILE...
//   checks FILEs and every project header they include, at any depth; the build runs this for
//   each target, before compiling it. On success writes STAMP and DEPFILE, a make rule naming
//   every file read, so the check runs again when one of them changes.
// Each fault is one line on standard error, and the exit status is 1 when there is one.
#include <algorithm>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/layer_check/include_scan.h"
#include "tools/layer_check/layer_rules.h"

namespace {

namespace fs = std::filesystem;

// `path` from the source root, or nothing when it is outside the tree (a generated file).
std::optional<std::string> FromRoot(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_normal().lexically_relative(root);
  if (relative.empty() || *relative.begin() == "..") return std::nullopt;
  return relative.generic_string();
}

bool IsFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

class Checker {
 public:
  Checker(const layers::Rules& rules, const fs::path& root, std::string rulesName, bool follow)
      : rules_(rules), root_(root), rulesName_(std::move(rulesName)), follow_(follow) {}

  // Checks `file` and, when following, the project headers it reaches.
  void Check(const fs::path& file) {
    Queue(file);
    while (!pending_.empty()) {
      const fs::path next = pending_.front();
      pending_.pop_front();
      CheckOne(next);
    }
  }

  // The rules file's entries that let no checked file include anything: a folder or header
  // named for nothing, or a library no longer used. An entry of "*" counts when any file used
  // it; "any" is never reported.
  void ReportUnused() {
    std::set<std::pair<int, std::string>> reported;  // a shared entry once, not once a rule
    for (const layers::Rule& rule : rules_.All()) {
      for (const layers::Entry& entry : rule.entries) {
        if (entry.kind == layers::Entry::Kind::kAnything) continue;
        if (entry.shared ? usedShared_.contains({entry.line, entry.path}) : used_.contains(&entry))
          continue;
        const std::string owner = entry.shared ? layers::kEveryFile : rule.owner;
        if (!reported.emplace(entry.line, owner + " " + entry.path).second) continue;
        const std::string who = entry.shared ? "every file" : owner;
        const std::string files = entry.shared ? "no file" : "no file of " + owner;
        faults_.push_back(rulesName_ + ":" + std::to_string(entry.line) + ": " + who +
                          " may include " + layers::EntryName(entry) + ", but " + files +
                          " includes it: take it out of the rule");
      }
    }
  }

  const std::vector<std::string>& Faults() const { return faults_; }
  const std::set<fs::path>& Read() const { return read_; }

 private:
  void Queue(const fs::path& file) {
    if (read_.insert(file).second) pending_.push_back(file);
  }

  // The project header an include names: beside the including file first, as the compiler
  // looks for a quoted name, then from the source root. Nothing for a system header.
  std::optional<fs::path> Resolve(const layers::Include& include, const fs::path& includer) {
    if (!include.angled) {
      const fs::path beside = (includer.parent_path() / include.name).lexically_normal();
      if (IsFile(beside)) return beside;
    }
    const fs::path fromRoot = (root_ / include.name).lexically_normal();
    if (IsFile(fromRoot)) return fromRoot;
    return std::nullopt;
  }

  void CheckOne(const fs::path& file) {
    const std::optional<std::string> path = FromRoot(file, root_);
    const std::string shown = path.value_or(file.string());
    std::vector<layers::Include> includes;
    if (!layers::ScanIncludes(file.string(), &includes)) {
      faults_.push_back(shown + ": cannot be read");
      return;
    }
    // A generated file in the build tree follows no rule, but the headers it includes do.
    const layers::Rule* rule = path ? rules_.RuleFor(*path) : nullptr;
    if (path && rule == nullptr) {
      faults_.push_back(shown + " follows no layer rule: give its folder one in " + rulesName_);
    }
    for (const layers::Include& include : includes) {
      const std::optional<fs::path> header = Resolve(include, file);
      const std::optional<std::string> headerPath =
          header ? FromRoot(*header, root_) : std::nullopt;
      if (headerPath) {
        if (rule != nullptr) Use(shown, *headerPath, false, *rule, include.line);
        if (follow_) Queue(*header);
      } else if (!header && include.angled && rules_.Guarded(include.name)) {
        if (rule != nullptr) Use(shown, include.name, true, *rule, include.line);
      }
    }
  }

  void Use(const std::string& file, const std::string& header, bool system,
           const layers::Rule& rule, int line) {
    const layers::Entry* entry = layers::AllowingEntry(rule, header, system);
    if (entry != nullptr) {
      used_.insert(entry);
      if (entry->shared) usedShared_.insert({entry->line, entry->path});
    } else {
      Refuse(file, system ? "<" + header + ">" : header, rule, line);
    }
  }

  void Refuse(const std::string& file, const std::string& header, const layers::Rule& rule,
              int line) {
    const std::string allowed = rule.entries.empty()
                                    ? rule.owner + " may include no header of the project"
                                    : rule.owner + " may include only " + ListEntries(rule);
    faults_.push_back(file + " includes " + header + ": " + allowed + " (line " +
                      std::to_string(line) + "; the rules are in " + rulesName_ + ")");
  }

  const layers::Rules& rules_;
  const fs::path root_;
  const std::string rulesName_;
  const bool follow_;
  std::vector<std::string> faults_;
  std::set<const layers::Entry*> used_;
  std::set<std::pair<int, std::string>> usedShared_;  // (line, path) of "*" entries used
  std::set<fs::path> read_;
  std::deque<fs::path> pending_;
};

// Every C++ source and header under `root`, sorted, without build trees and hidden folders.
std::vector<fs::path> SourceFiles(const fs::path& root) {
  static const std::set<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".cxx"};
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path& p = it->path();
    if (it->is_directory()) {
      if (p.filename().string().starts_with('.') || fs::exists(p / "CMakeCache.txt")) {
        it.disable_recursion_pending();
      }
    } else if (it->is_regular_file() && kExtensions.contains(p.extension().string())) {
      files.push_back(p.lexically_normal());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A path as a make rule writes it.
std::string MakeEscaped(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (c == ' ' || c == '#') out += '\\';
    if (c == '$') out += '$';
    out += c;
  }
  return out;
}

bool WriteDepfile(const std::string& depfile, const std::string& stamp, const fs::path& rules,
                  const std::set<fs::path>& read) {
  std::ofstream out(depfile, std::ios::trunc);
  out << MakeEscaped(stamp) << ": " << MakeEscaped(rules.string());
  for (const fs::path& file : read) out << " \\\n  " << MakeEscaped(file.string());
  out << "\n";
  return static_cast<bool>(out);
}

int Usage() {
  std::fprintf(stderr,
               "usage: layer_check RULES ROOT\n"
               "       layer_check RULES ROOT --stamp STAMP --depfile DEPFILE FILE...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  std::error_code ec;
  const fs::path rulesFile = fs::weakly_canonical(fs::absolute(argv[1], ec), ec);
  const fs::path root = fs::weakly_canonical(fs::absolute(argv[2], ec), ec);
  std::string stamp;
  std::string depfile;
  std::vector<fs::path> files;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--stamp" || arg == "--depfile") && i + 1 < argc) {
      (arg == "--stamp" ? stamp : depfile) = argv[++i];
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      files.push_back(fs::weakly_canonical(fs::absolute(arg, ec), ec));
    }
  }
  const bool wholeTree = stamp.empty() && depfile.empty() && files.empty();
  if (!wholeTree && (stamp.empty() || depfile.empty())) return Usage();

  const std::string rulesName = FromRoot(rulesFile, root).value_or(rulesFile.string());
  layers::Rules rules;
  std::vector<std::string> faults;
  if (!rules.Load(rulesFile.string(), rulesName, root.string(), &faults)) {
    for (const std::string& fault : faults) {
      std::fprintf(stderr, "%s\n", fault.c_str());
    }
    return 1;
  }

  Checker checker(rules, root, rulesName, !wholeTree);
  for (const fs::path& file : wholeTree ? SourceFiles(root) : files) checker.Check(file);
  // Only the whole tree shows an entry that nothing uses; a target's files are a part of it.
  if (wholeTree) checker.ReportUnused();
  for (const std::string& fault : checker.Faults()) std::fprintf(stderr, "%s\n", fault.c_str());
  if (!checker.Faults().empty()) {
    if (!stamp.empty()) fs::remove(stamp, ec);
    return 1;
  }
  if (!wholeTree) {
    if (!WriteDepfile(depfile, stamp, rulesFile, checker.Read()) ||
        !std::ofstream(stamp, std::ios::trunc)) {
      std::fprintf(stderr, "layer_check: cannot write %s or %s\n", stamp.c_str(), depfile.c_str());
      return 1;
    }
  }
  return 0;
}
