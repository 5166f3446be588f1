// Marketing campaigns.
#pragma once

void MarketingUpdate();
