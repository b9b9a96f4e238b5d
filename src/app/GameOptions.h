#pragma once

#include "platform/device/Device.h"

#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

// How the game was asked to start.
struct GameOptions {
    // Throws std::runtime_error with one line for the player.
    static GameOptions Parse(const QStringList& flags);
    static const char* Usage();

    QString profile;
    QString serverUrl;
    // Given, it wins over the size that the window was left at.
    std::optional<QSize> size;
    bool fullScreen = false;
    DeviceKind device = DeviceKind::Android;
    bool testers = false;

    // For the game's own server: its database, if not the profile's, and its clock in Unix milliseconds, if not
    // the system's.
    QString serverDatabase;
    std::function<qint64()> serverClock;
};
