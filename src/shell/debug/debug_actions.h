#pragma once

#include <string>
#include <string_view>

#include "ui/navigation/navigation_screen.h"

/// What the debug screens have in common.
namespace zen::DebugActions {

/// Stars for all but the last four characters; a secret as short as that is all stars.
std::string MaskSecret(std::string_view secret);
/// The saves of every game and all preferences. What is in memory stays.
void DeleteStoredData();
/// The same, after asking.
void ClearStoredData(INavigation& navigation);
[[noreturn]] void TestException();

}  // namespace zen::DebugActions
