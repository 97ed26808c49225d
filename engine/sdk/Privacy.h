#pragma once

#include "engine/sdk/SdkTypes.h"

#include <array>

namespace engine {

// Stand-in of the publisher SDK's data-privacy service: whether the player is in a region under the GDPR, the
// privacy settings screen (recorded, never drawn) and the consent given for each purpose. Outside the GDPR, and
// until set, every purpose reads Unknown.
class Privacy final {
public:
    bool IsGdprRegion() const { return gdprRegion; }
    void SetGdprRegion(bool isGdpr) { gdprRegion = isGdpr; }

    void ShowPrivacySettings() { ++settingsShown; }
    int PrivacySettingsShownCount() const { return settingsShown; }

    ConsentStatus Consent(ConsentPurpose purpose) const { return consents[static_cast<size_t>(purpose)]; }
    void SetConsent(ConsentPurpose purpose, ConsentStatus status) { consents[static_cast<size_t>(purpose)] = status; }

private:
    bool gdprRegion = false;
    int settingsShown = 0;
    std::array<ConsentStatus, 2> consents { ConsentStatus::Unknown, ConsentStatus::Unknown };
};

} // namespace engine
