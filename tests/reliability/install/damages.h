#pragma once

#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/system/preference_database.h"

namespace zen {

/// What has become of a value, and the words for it.
template <class T>
struct Damaged {
  std::string how;
  T value;
};

/// Emptied, cut short at several places, and with one bit flipped at several more.
std::vector<Damaged<std::string>> DamagedBytes(const std::string& bytes);

/// The whole, and each member at any depth, of a wrong type or range. A list's first item stands for all.
std::vector<Damaged<Json>> DamagedJson(const Json& json);

/// Values for a setting of which only the key is known.
std::vector<Damaged<Json>> DamagedScalar();

/// Of another type or a wrong range. A text that is JSON has its members damaged too.
std::vector<Damaged<PreferenceValue>> DamagedPreference(const PreferenceValue& value);

}  // namespace zen
