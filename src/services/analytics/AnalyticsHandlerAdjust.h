#pragma once

#include "platform/services/Attribution.h"
#include "services/analytics/IAnalyticsHandler.h"

#include <QHash>

struct AdjustID {
    QString id;
    QString amazon_id;
};

// Sends events to the attribution service by token, and echoes those that have a name to app analytics.
class AnalyticsHandlerAdjust : public IAnalyticsHandler {
public:
    // One field for each event. On FireOS `Init` gives them other values, so none may be copied before that.
#define TOKEN(field, token, fireOSToken, echo) static QString field;
#include "services/analytics/AttributionTokens.def"
#undef TOKEN

    // By the id of the live-ops pack.
    static const QHash<int, AdjustID> liveOpsPurchaseIDs;

    // An event that carries the platform's "os" parameter.
    static AttributionEvent EventWithOS(const QString& token);
    // Hands the token straight to the attribution service: no parameters, and no echo.
    static void SendBareToken(const QString& token);

    void Init(const AnalyticsConfiguration& configuration) override;
    void TrackEvent(const QString& eventID) override;
    void TrackEvent(const QString& eventID, float value) override;
    void TrackEvent(const QString& eventID, int value) override;

private:
    static void SetFireOSStrings();
    void InitFirebaseEvents();

    QHash<QString, QString> firebaseEvents;
};
