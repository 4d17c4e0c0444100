/*
 * Hands the arguments after the program name to the web host in a browser, otherwise to Program.
 */
#include <iostream>

#include "app/Program.h"
#ifdef __EMSCRIPTEN__
#include "app/WebHost.h"
#endif

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
  return app::WebHost::Start(arguments);
#else
  return app::Program::Run(arguments, std::cin, std::cout, std::cerr);
#endif
}
