#include <iostream>

#include "app/Program.h"
#include "app/WebHost.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
  return app::WebHost::Start(arguments);
#else
  return app::Program::Run(arguments, std::cin, std::cout, std::cerr);
#endif
}
