#pragma once

#include "platform/services/Service.h"

#include <QString>

// The service that is told of crashes, and of what led up to them.
class CrashReports : public Service<CrashReports> {
public:
    virtual void AddBreadcrumb(const QString& line) = 0;
    virtual void SetUserId(const QString& userId) = 0;
};
