/*
 * Defines the interface through which events reach a provider, the configuration that picks one,
 * and the handlers that ignore everything.
 */
#pragma once

#include <QString>

struct AnalyticsProvider {
    enum class ServiceProvider { EngineAnalytics, GameAnalytics, Adjust, Debug };
};

struct AnalyticsConfiguration {
    AnalyticsProvider::ServiceProvider serviceProvider = AnalyticsProvider::ServiceProvider::Adjust;
};

class IAnalyticsHandler {
public:
    // Needed because handlers are owned and deleted through a pointer to this interface.
    virtual ~IAnalyticsHandler() = default;

    virtual void Init(const AnalyticsConfiguration& configuration) = 0;
    virtual void TrackEvent(const QString& eventID) = 0;
    virtual void TrackEvent(const QString& eventID, float value) = 0;
    // With both overloads present, passing a double is ambiguous and does not compile; callers
    // must choose float or int.
    virtual void TrackEvent(const QString& eventID, int value) = 0;
};

// Sends nothing. The game's events are attribution tokens, which mean nothing to the other providers.
class AnalyticsHandlerDebug : public IAnalyticsHandler {
public:
    void Init(const AnalyticsConfiguration&) override {}
    void TrackEvent(const QString&) override {}
    void TrackEvent(const QString&, float) override {}
    void TrackEvent(const QString&, int) override {}
};

class AnalyticsHandlerEngineAnalytics : public AnalyticsHandlerDebug {};
class AnalyticsHandlerGameAnalytics : public AnalyticsHandlerDebug {};
