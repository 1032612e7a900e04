// Loaded into a program before SDL, it writes a byte to standard output for each frame that the program shows.

#include <dlfcn.h>
#include <unistd.h>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
  using Swap = void (*)(SDL_Window*);
  static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
  swap(window);
  [[maybe_unused]] const auto written = write(STDOUT_FILENO, ".", 1);
}
