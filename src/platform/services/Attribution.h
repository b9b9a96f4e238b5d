#pragma once

#include "platform/core/Callback.h"
#include "platform/services/Service.h"

#include <QMap>

#include <optional>

struct AttributionConfig {
    QString appToken;
    bool production = true;
    bool verboseLog = false;
    bool eventBuffering = false;
    bool sendInBackground = false;
    bool launchDeferredDeepLink = false;
    Callback<QString> onLogLine;
};

struct AttributionEvent {
    explicit AttributionEvent(QString token) : token(std::move(token)) {}

    QString token;
    QMap<QString, QString> callbackParameters;
    std::optional<double> revenue;
    QString currency;
};

// The service that tells which campaign brought a player, and what that player went on to do.
class Attribution : public Service<Attribution> {
public:
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    // Empty until the service knows where the install came from.
    virtual QString TrackerName() const = 0;
};
