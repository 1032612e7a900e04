/*
 * Passes links and clipboard text to SDL, logging a failure to open or set instead of raising it;
 * text read back is copied, and SDL's own buffer is freed with SDL_free.
 */
#include "engine/host/desktop_shell.h"

#include <memory>

#include <SDL.h>

#include "engine/core/log.h"

namespace zen {

void DesktopShell::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

void DesktopShell::SetClipboardText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) Log::Warning("Cannot set the clipboard: {}", SDL_GetError());
}

std::string DesktopShell::ClipboardText() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace zen
