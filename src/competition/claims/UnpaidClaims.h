#pragma once

#include <QJsonObject>

#include <optional>

// Claims that the server may have granted and the wallet has not been paid for. They are kept on this device only,
// from before the request until the frame that pays, so that a game that ends in between can send them again.
class UnpaidClaims {
public:
    struct Claim {
        // The server answers every request with this key as it answered the first.
        QString key;
        QJsonObject details;
    };

    explicit constexpr UnpaidClaims(const char* preference) : preference(preference) {}

    // The claim is the present player's, and is on disk when this returns.
    void Add(const Claim& claim) const;
    // False when it had been removed already.
    bool Remove(const QString& key) const;
    // Of the present player's.
    std::optional<Claim> First() const;

private:
    QJsonObject Read() const;

    const char* preference;
};
