#pragma once

#include <QHash>
#include <QList>

struct PlatformStringData {
    QString id;
    QString stringIOS;
    QString stringAndroid;
    QString stringFireOS;
};

struct PlatformStringConfiguration {
    QList<PlatformStringData> stringData;
};

// The texts that differ by platform.
class PlatformStringManager {
public:
    static PlatformStringManager instance;

    // Both throw std::invalid_argument: for a repeated id, and for an unknown one.
    void Init(const PlatformStringConfiguration& configuration);
    QString GetString(const QString& stringID) const;

private:
    QHash<QString, QString> platformStrings;
};
