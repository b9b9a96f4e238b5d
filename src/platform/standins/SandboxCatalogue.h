#pragma once

#include <QString>

#include <optional>

// A product as the sandbox store lists it, in US dollars.
struct SandboxListing {
    QString title;
    QString picture;
    qint64 priceCents = 0;

    QString Price() const;

    // Nothing for a product that the store does not carry.
    static std::optional<SandboxListing> Of(const QString& productId);
};
