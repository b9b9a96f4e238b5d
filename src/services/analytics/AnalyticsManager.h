#pragma once

#include "services/analytics/AnalyticsHandlerAdjust.h"

// Sends the game's attribution events, each named by a token field of `AnalyticsHandlerAdjust`.
class AnalyticsManager {
public:
    static AnalyticsManager instance;

    void Init(const AnalyticsConfiguration& configuration);

    // An empty token throws std::invalid_argument. Nothing is sent before `Init`.
    void TrackEvent(const QString& eventID);
    void TrackEvent(const QString& eventID, float value);
    void TrackEvent(const QString& eventID, int value);

private:
    IAnalyticsHandler& HandlerFor(const QString& eventID);

    std::unique_ptr<IAnalyticsHandler> analyticsHandler = std::make_unique<AnalyticsHandlerDebug>();
};
