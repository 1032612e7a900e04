/*
 * Reads commands from standard input, one a line, and answers each on standard output until the
 * input or the app ends.
 */
#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "driver/commands.h"

int main(int argc, char** argv) {
  // A reader that goes away must not keep the app from saving.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    if (const auto options = zen::ParseCommandLine(zen::Program::Driver, argc, argv)) {
      zen::Driver driver(*options);
      for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
        // The flush lets a caller wait for each answer before it sends more.
        std::cout << zen::Answer(driver, line) << std::endl;
      }
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "zentile-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
