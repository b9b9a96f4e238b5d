/*
 * Forwards each event to the one handler chosen by the configuration. Until Init replaces it, a
 * debug handler swallows the events, so tracking early loses them without failing. All three
 * overloads pass through HandlerFor, which rejects an empty token before any handler sees it.
 */
#include "services/analytics/AnalyticsManager.h"

#include "services/framework/HandlerCreator.h"

AnalyticsManager AnalyticsManager::instance;

void AnalyticsManager::Init(const AnalyticsConfiguration& configuration)
{
    using Provider = AnalyticsProvider::ServiceProvider;
    // Holds creator functions, not handlers, so just the chosen provider's handler is constructed.
    const HandlerTable<Provider, IAnalyticsHandler> handler{
        {Provider::EngineAnalytics, HandlerCreator<AnalyticsHandlerEngineAnalytics>::Create<IAnalyticsHandler>},
        {Provider::GameAnalytics, HandlerCreator<AnalyticsHandlerGameAnalytics>::Create<IAnalyticsHandler>},
        {Provider::Adjust, HandlerCreator<AnalyticsHandlerAdjust>::Create<IAnalyticsHandler>},
        {Provider::Debug, HandlerCreator<AnalyticsHandlerDebug>::Create<IAnalyticsHandler>},
    };
    // The previous handler is destroyed here, so references obtained from HandlerFor must not be
    // kept across Init.
    analyticsHandler = handler.at(configuration.serviceProvider)();
    analyticsHandler->Init(configuration);
}

IAnalyticsHandler& AnalyticsManager::HandlerFor(const QString& eventID)
{
    if (eventID.isEmpty())
        throw std::invalid_argument("eventID must not be an empty string");
    return *analyticsHandler;
}

void AnalyticsManager::TrackEvent(const QString& eventID)
{
    HandlerFor(eventID).TrackEvent(eventID);
}

void AnalyticsManager::TrackEvent(const QString& eventID, float value)
{
    HandlerFor(eventID).TrackEvent(eventID, value);
}

void AnalyticsManager::TrackEvent(const QString& eventID, int value)
{
    HandlerFor(eventID).TrackEvent(eventID, value);
}
