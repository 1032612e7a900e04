/*
 * Opens libcurl at run time and fills a table of function pointers through which callers reach it.
 * The constructor looks up the whole table before it runs the global start, and throws at the
 * first failure, so a constructed object has its pointers set and the library started.
 */
#include "engine/system/web_library.h"

#include <stdexcept>
#include <string>

#include <dlfcn.h>

namespace zen {
namespace {

/// The name under which every libcurl of this interface has shipped.
constexpr const char* kLibrary = "libcurl.so.4";

// The pointer's type comes from curl's own declaration through decltype, but the compiler cannot
// check that the name given here belongs to that member: the two must be kept in step by hand.
template <class Function>
void Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) throw std::runtime_error(std::string(kLibrary) + " has no " + name);
}

}  // namespace

WebLibrary::WebLibrary() {
  // Never closed: the TLS library under it leaves handlers that run when the process exits.
  void* const library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!library) throw std::runtime_error(std::string("Cannot open ") + kLibrary + ": " + dlerror());
  Find(library, "curl_multi_init", multiInit);
  Find(library, "curl_multi_cleanup", multiCleanup);
  Find(library, "curl_multi_add_handle", multiAddHandle);
  Find(library, "curl_multi_remove_handle", multiRemoveHandle);
  Find(library, "curl_multi_perform", multiPerform);
  Find(library, "curl_multi_poll", multiPoll);
  Find(library, "curl_multi_info_read", multiInfoRead);
  Find(library, "curl_easy_init", easyInit);
  Find(library, "curl_easy_cleanup", easyCleanup);
  Find(library, "curl_easy_setopt", easySetopt);
  Find(library, "curl_easy_getinfo", easyGetinfo);
  Find(library, "curl_easy_strerror", easyStrerror);
  Find(library, "curl_slist_append", slistAppend);
  Find(library, "curl_slist_free_all", slistFreeAll);
  // Needed only once, so it is not part of the table. It must run before the other functions are
  // used.
  decltype(&curl_global_init) start = nullptr;
  Find(library, "curl_global_init", start);
  if (start(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error(std::string(kLibrary) + " cannot start");
}

}  // namespace zen
