/*
 * Parses the options, builds the app and runs the desktop host; a request for help counts as
 * success, and a standard exception becomes a message on stderr and a failure code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/app.h"
#include "engine/host/desktop_host.h"

int main(int argc, char** argv) {
  try {
    if (const auto options = zen::ParseCommandLine(zen::Program::Game, argc, argv)) {
      const zen::App app(*options);
      zen::DesktopHost(options->size, zen::Picture::Load("art/logo.svg")).Run();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "zentile: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
