#pragma once

#include <string>
#include <typeinfo>

namespace zen {

/// A class's name without its namespaces and template arguments.
std::string TypeName(const std::type_info& type);

}  // namespace zen
