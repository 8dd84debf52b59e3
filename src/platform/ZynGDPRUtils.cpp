/*
 * Answers the consent-region question from a flag read once from the consent dialog, and hands the
 * player's consent to ad mediation.
 */
#include "platform/ZynGDPRUtils.h"

#include "engine/device/AdMediation.h"
#include "engine/device/DeviceServices.h"

namespace game {

bool ZynGDPRUtils::CheckIsGDPREnforcedCountry() {
    if (!regionCached_) {
        regionCached_ = engine::ConsentDialog::inConsentRegion;
    }
    return *regionCached_;
}

void ZynGDPRUtils::SetGDPRCensent(bool given) {
    engine::AdMediation::SetConsent(given);
}

}  // namespace game
