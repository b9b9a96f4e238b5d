#pragma once

#include <QString>

#include <exception>

namespace CrashlyticsLogCreator {

// Adds a breadcrumb to the crash report, once app analytics is initialised.
void Log(const QString& logString);
// Names the logged-in player in crash reports. It works at any time.
void SetUserId();
// Reports a fault that the game has caught, for a step that must not end the game but should not fail unseen.
void RecordException(const std::exception& error);

} // namespace CrashlyticsLogCreator
