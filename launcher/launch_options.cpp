#include "launcher/launch_options.h"

#include "base/text_format.h"
#include "base/translation.h"

namespace {

// "-s", "-cs", "-ssc": the clock's own letters written as an option.
bool IsClockLetters(const std::string& a) {
  return a.size() >= 2 && a[0] == '-' && a.find_first_not_of("cs", 1) == std::string::npos;
}

// Takes the value of option `name` (given as `a`, at arguments[i]): "--name=VALUE" or the
// next argument. Returns false, with the error set, when there is none: `needs`, the message
// that says what the option takes, with the option's %s.
bool TakeValue(const std::vector<std::string>& arguments, std::size_t& i, const std::string& name,
               const char* needs, std::optional<std::string>& out, std::string& error) {
  const std::string& a = arguments[i];
  std::string value;
  if (a.size() > name.size() && a[name.size()] == '=') {
    value = a.substr(name.size() + 1);
    if (value.empty()) {
      error = base::Format(base::Translate(needs), name.c_str());
      return false;
    }
  } else {
    if (i + 1 >= arguments.size() || arguments[i + 1] == "--" || arguments[i + 1].empty()) {
      error = base::Format(base::Translate(needs), a.c_str());
      return false;
    }
    value = arguments[++i];
  }
  out = value;
  return true;
}

// The "=" must follow the name directly: "--dir=x" is "--dir", but "--directory" is not.
bool IsOption(const std::string& a, const std::string& name) {
  return a == name || (a.starts_with(name) && a.size() > name.size() && a[name.size()] == '=' &&
                       name.starts_with("--"));
}

}  // namespace

LaunchOptions ParseLaunchOptions(const std::vector<std::string>& arguments) {
  LaunchOptions options;
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--") {
      ++i;
      break;
    }
    if (a == "-h" || a == "--help") {
      options.help = true;
    } else if (a == "--version") {
      options.version = true;
    } else if (a == "-d" || IsOption(a, "--dir")) {
      if (!TakeValue(arguments, i, a == "-d" ? "-d" : "--dir", N_("option %s needs a directory"),
                     options.directory, options.error))
        return options;
    } else if (IsOption(a, "--place")) {
      if (!TakeValue(arguments, i, "--place", N_("option %s needs a place's name"), options.place,
                     options.error))
        return options;
    } else if (a.starts_with("-") && a.size() > 1 && !IsClockLetters(a)) {
      options.error = base::Format(base::Translate("unknown option %s"), a.c_str());
      return options;
    } else {
      options.programArguments.push_back(a);  // the clock's letters
    }
  }
  options.programArguments.insert(options.programArguments.end(),
                                  arguments.begin() + static_cast<std::ptrdiff_t>(i),
                                  arguments.end());
  return options;
}
