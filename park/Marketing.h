// Marketing campaigns.
#pragma once

void MarketingUpdate();

#include <cstdint>
// Ends a free-ride or advertising campaign aimed at the ride.
void MarketingCampaignsEndForRide(uint8_t ride);
void MarketingCampaignWindowClose();
