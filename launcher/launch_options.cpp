#include "launcher/launch_options.h"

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
    } else if (a == "-d" || a == "--dir") {
      if (i + 1 >= arguments.size()) {
        options.error = "option " + a + " needs a directory";
        return options;
      }
      options.directory = arguments[++i];
    } else if (a.starts_with("--dir=")) {
      options.directory = a.substr(6);
    } else {
      break;  // the clock's letters start here
    }
    if (options.directory && options.directory->empty()) {
      options.error = "the directory name is empty";
      return options;
    }
  }
  options.programArguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                                  arguments.end());
  return options;
}
