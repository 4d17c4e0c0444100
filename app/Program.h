#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace app {

// The whole executable behind main(): flags, mode, exit code. Tests run it in-process.
class Program {
 public:
  enum ExitCode { kBadData = 3, kHostFailed = 4, kStoreInUse = 5 };

  // `arguments` without the program name; `in` is the script of `--script -`.
  static int Run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
                 std::ostream& errors);
};

}  // namespace app
