/*
 * Gives the rest of the program one short name for each service. The members are references to the
 * services' own static instances, so using one creates, copies or starts nothing.
 */
#pragma once

#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/framework/PlatformStringManager.h"
#include "services/notifications/NotificationManager.h"
#include "services/purchase/PurchaseManager.h"

// The five services. They exist for the whole process; `SVBConfiguration` starts them.
struct SVB {
    static constexpr AdManager& ads = AdManager::instance;
    static constexpr NotificationManager& notifications = NotificationManager::instance;
    // Holds no texts until its `Init`; before that, `GetString` throws for every id.
    static constexpr PlatformStringManager& platformString = PlatformStringManager::instance;
    static constexpr PurchaseManager& purchase = PurchaseManager::instance;
    static constexpr AnalyticsManager& analytics = AnalyticsManager::instance;
};
