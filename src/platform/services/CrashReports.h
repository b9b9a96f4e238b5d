#pragma once

#include "platform/services/Service.h"

#include <QString>

// The service that is told of crashes, and of what led up to them.
class CrashReports : public Service<CrashReports> {
public:
    virtual void AddBreadcrumb(const QString& line) = 0;
    virtual void SetUserId(const QString& userId) = 0;
    // A fault that the game caught and went on from.
    virtual void RecordException(const QString& message) = 0;
};
