/*
 * Names that differ only in case or separator fold into one key: "A.B" and "a+b" both give "a_b".
 */
#include "datakit/stored_type_name.h"

#include <cctype>

namespace zen {

std::string StoredKeyName(std::string_view fullName) {
  std::string name;
  for (const char c : fullName) {
    name += c == '.' || c == '+' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

}  // namespace zen
