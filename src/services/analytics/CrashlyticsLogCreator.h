#pragma once

#include <QString>

namespace CrashlyticsLogCreator {

// Adds a breadcrumb to the crash report, once app analytics is initialised.
void Log(const QString& logString);
// Names the logged-in player in crash reports. It works at any time.
void SetUserId();

} // namespace CrashlyticsLogCreator
