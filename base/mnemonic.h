// Menu and control labels mark their mnemonic with "&" before it; "&&" stands for one "&".
#pragma once

#include <string>
#include <string_view>

namespace base {

// The label as it is shown: each marking "&" removed, each "&&" made one "&".
std::string ShownLabel(std::string_view label);

}  // namespace base
