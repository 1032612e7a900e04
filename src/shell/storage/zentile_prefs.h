#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

/// The preferences of the open game: each key has the game's name in front. The setters do not flush.
namespace zen::ZentilePrefs {

/// Empty in the lobby.
void SetPrefix(std::string prefix);
std::string GetFullKey(std::string_view key);

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);
float GetFloat(std::string_view key, float defaultValue = 0);
void SetFloat(std::string_view key, float value);
std::string GetString(std::string_view key, std::string defaultValue = {});
void SetString(std::string_view key, std::string value);
/// In UTC.
DateTime GetDateTime(std::string_view key, DateTime defaultValue);
void SetDateTime(std::string_view key, DateTime value);

bool HasKey(std::string_view key);
/// Flushes the whole store.
void Save();

}  // namespace zen::ZentilePrefs
