#include <cstdlib>
#include <exception>
#include <iostream>

#include "measurements.h"

int main() {
  using namespace zen::bench;
  try {
    MeasureStart();
    MeasureIdling();
    MeasurePeakMemory();
    MeasurePlay();
    MeasureTrips();
    MeasureWorld();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "zentile-bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
