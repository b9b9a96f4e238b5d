#pragma once

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QString>

namespace server {

inline QString RandomHex(qsizetype digits)
{
    QString hex;
    while (hex.size() < digits)
        hex += QString("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QChar('0'));
    return hex.left(digits);
}

inline QString NewSecret()
{
    return RandomHex(64);
}

// Secrets are random and long, so a fast hash without salt guards them well.
inline QString HashOf(const QString& secret)
{
    return QString::fromLatin1(QCryptographicHash::hash(secret.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace server
