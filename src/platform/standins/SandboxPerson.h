#pragma once

#include <QList>
#include <QString>

// Someone on the sandbox's sign-in services. Everything follows from the name, so the same name on another device is
// the same person.
struct SandboxPerson {
    // Everybody's friends.
    static QList<SandboxPerson> Friends();
    // A name to begin with, which differs from device to device.
    static SandboxPerson Suggested();
    static QString PortraitOf(const QString& id);

    // All digits.
    QString Id() const;
    QString FirstName() const { return name.section(' ', 0, 0); }
    QString LastName() const { return name.section(' ', 1); }
    QString Email() const;

    QString name;
};
