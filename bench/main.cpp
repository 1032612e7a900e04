/*
 * Runs the measurements named on the command line, in the order given, or a fixed series when
 * there are none. An unknown name or an exception ends the run with a failure status; a missed
 * reach only shows in the table.
 */
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <string_view>

#include "measurements.h"

/// With names, runs only those measurements; "play:NAME" plays only that game.
int main(int argc, char** argv) {
  using namespace zen::bench;
  // Lambdas stand where a default argument or an overload keeps the bare function name from
  // fitting.
  const std::map<std::string, std::function<void()>> measurements{
      {"start", MeasureStart},       {"idling", MeasureIdling},
      {"memory", MeasurePeakMemory}, {"play", [] { MeasurePlay(); }},
      {"trips", MeasureTrips},       {"screens", MeasureScreens},
      {"world", MeasureWorld},       {"rolling", MeasureRollingBalls},
      {"frames", MeasureFrameCost},  {"dots", [] { MeasureLargestDotBoard(); }},
  };
  try {
    // "dots" needs no call here, since MeasurePlay without a name ends with that board.
    if (argc == 1) {
      MeasureStart();
      MeasureIdling();
      MeasurePeakMemory();
      MeasurePlay();
      MeasureTrips();
      MeasureScreens();
      MeasureWorld();
      MeasureRollingBalls();
      MeasureFrameCost();
    }
    for (int index = 1; index < argc; ++index) {
      if (const std::string_view name = argv[index]; name.starts_with("play:")) {
        // "play:dot_connect" passes on "dot_connect"; a bare "play:" passes an empty name, which
        // plays every game.
        MeasurePlay(name.substr(5));
        continue;
      }
      const auto found = measurements.find(argv[index]);
      if (found == measurements.end()) {
        std::cerr << "zentile-bench: there is no measurement '" << argv[index] << "'\n";
        return EXIT_FAILURE;
      }
      found->second();
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "zentile-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
