/*
 * Tells LeakSanitizer to pass over leaks from Mesa and D-Bus, and pins the Mesa libraries that are
 * loaded.
 */
#include "engine/host/mesa.h"

#include <string>
#include <string_view>
#include <vector>

#include <dlfcn.h>
#include <link.h>

extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:_mesa.so\nleak:libgallium\nleak:libdbus\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace zen {

void KeepMesaLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, std::size_t, void* into) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  for (const std::string& path : libraries) {
    for (const std::string_view mark : {"_dri.so", "_mesa.so", "libgallium"}) {
      // RTLD_NOLOAD brings in nothing new, and RTLD_NODELETE keeps the library in memory even
      // after its last dlclose.
      if (path.find(mark) != std::string::npos) dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
  }
}

}  // namespace zen
