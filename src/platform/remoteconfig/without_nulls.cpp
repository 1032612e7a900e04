/*
 * Removes the nulls from a JSON tree, children included; an object or array that this empties
 * stays, as {"a":[null]} becomes {"a":[]}.
 */
#include "platform/remoteconfig/without_nulls.h"

#include <utility>

namespace zen {

Json DropNulls(Json json) {
  if (!json.is_structured()) return json;
  for (auto child = json.begin(); child != json.end();) {
    if (child->is_null()) {
      child = json.erase(child);
    } else {
      *child = DropNulls(std::move(*child));
      ++child;
    }
  }
  return json;
}

}  // namespace zen
