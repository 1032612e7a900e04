#pragma once

namespace zen {

/// Gives the running engine a desktop stand-in for each of the phone's plug-ins and outside services.
void InstallStandIns();

}  // namespace zen
