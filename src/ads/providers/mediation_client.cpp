/*
 * Finds the installed mediation client and sends price floors as unit parameters, leaving out
 * negative ones.
 */
#include "ads/providers/mediation_client.h"

#include "engine/core/format.h"
#include "engine/core/runtime.h"

namespace zen {

MediationClient& MediationClient::Installed() { return *Slot<MediationService>().client; }

void MediationClient::SetCpmFloor(const AdUnit& unit, float floor) {
  if (floor >= 0) SetParameter(unit, "jC7Fp", ToText(floor));
}

}  // namespace zen
