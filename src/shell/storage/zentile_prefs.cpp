/*
 * Puts the current prefix in front of each key and passes the call on to the app's one preferences
 * store, dates by way of PrefsEx. The prefix is shared state that is read anew at each call, so it
 * must be set before a game's first read. Changing it redirects later calls and leaves stored
 * values where they are.
 */
#include "shell/storage/zentile_prefs.h"

#include "engine/core/runtime.h"
#include "engine/system/preferences.h"
#include "platform/core/prefs_ex.h"

namespace zen::ZentilePrefs {
namespace {

// A type of its own gives the prefix its own slot.
struct Prefix {
  std::string text;
};

Preferences& Store() { return Slot<Preferences>(); }

}  // namespace

void SetPrefix(std::string prefix) { Slot<Prefix>().text = std::move(prefix); }

// Joins the two without a separator: "Chess" and "Level" give "ChessLevel". With an empty prefix
// the key is used as it stands.
std::string GetFullKey(std::string_view key) { return Slot<Prefix>().text + std::string(key); }

int GetInt(std::string_view key, int defaultValue) { return Store().GetInt(GetFullKey(key), defaultValue); }

void SetInt(std::string_view key, int value) { Store().SetInt(GetFullKey(key), value); }

float GetFloat(std::string_view key, float defaultValue) { return Store().GetFloat(GetFullKey(key), defaultValue); }

void SetFloat(std::string_view key, float value) { Store().SetFloat(GetFullKey(key), value); }

std::string GetString(std::string_view key, std::string defaultValue) {
  return Store().GetString(GetFullKey(key), std::move(defaultValue));
}

void SetString(std::string_view key, std::string value) { Store().SetString(GetFullKey(key), std::move(value)); }

DateTime GetDateTime(std::string_view key, DateTime defaultValue) {
  return PrefsEx::GetDateTime(GetFullKey(key), defaultValue);
}

void SetDateTime(std::string_view key, DateTime value) { PrefsEx::SetDateTime(GetFullKey(key), value); }

bool HasKey(std::string_view key) { return Store().HasKey(GetFullKey(key)); }

void Save() { Store().Flush(); }

}  // namespace zen::ZentilePrefs
