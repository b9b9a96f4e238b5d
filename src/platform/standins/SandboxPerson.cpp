#include "platform/standins/SandboxPerson.h"

#include "platform/device/Device.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace {

constexpr std::array FIRST_NAMES{"Alex", "Billie", "Charlie", "Dana",   "Eden", "Frankie", "Gale",  "Harper",
                                 "Indy", "Jordan", "Kit",     "Lennox", "Max",  "Noel",    "Quinn", "Sam"};
constexpr std::array LAST_NAMES{"Abbot", "Brook", "Carver", "Dale",   "Ellis",  "Frost", "Grove", "Hart",
                                "Irwin", "Joyce", "Keane",  "Lowell", "Morgan", "Nash",  "Oakes", "Price"};
// The built-in avatars that show people.
constexpr std::array PORTRAITS{1, 2, 4, 6, 8, 10, 12, 14};

quint64 Digest(const QString& text)
{
    return qFromBigEndian<quint64>(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).constData());
}

} // namespace

QList<SandboxPerson> SandboxPerson::Friends()
{
    return {{"Robin Vale"}, {"Casey Marsh"}, {"Jamie Reed"}, {"Taylor Finch"}};
}

SandboxPerson SandboxPerson::Suggested()
{
    const quint64 digest = Digest("name" + Device::UniqueId());
    return {QString(FIRST_NAMES[digest % FIRST_NAMES.size()]) + ' ' +
            LAST_NAMES[digest / FIRST_NAMES.size() % LAST_NAMES.size()]};
}

QString SandboxPerson::PortraitOf(const QString& id)
{
    return "ui/avatars/" + QString::number(PORTRAITS[id.toULongLong() % PORTRAITS.size()]);
}

QString SandboxPerson::Id() const
{
    constexpr quint64 FIFTEEN_DIGITS = 100'000'000'000'000;
    return QString::number(FIFTEEN_DIGITS + Digest(name.toLower()) % FIFTEEN_DIGITS);
}

QString SandboxPerson::Email() const
{
    return "player" + Id().right(6) + "@example.com";
}
