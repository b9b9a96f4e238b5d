#pragma once

#include "platform/core/Event.h"

#include <QImage>

class QPainter;

// The game's pictures by name: "ui/coin" is the drawing :/art/ui/coin.svg.
class Pictures {
public:
    static bool Exists(const QString& name);
    // Lets `name` stand for an image that arrived while the game runs. Registering it again replaces the image.
    static void Register(const QString& name, const QImage& image);
    static inline Event<QString> OnRegistered;

    // In layout units. Empty, with a warning, if there is no such picture.
    static QSizeF NaturalSize(const QString& name);
    // The picture's shape, centred on `box`: inside it, or covering it.
    static QRectF Place(const QString& name, const QRectF& box, Qt::AspectRatioMode mode = Qt::KeepAspectRatio);
    static void Draw(QPainter& painter, const QString& name, const QRectF& target);
    // Draws the picture from a kept image, for one that is painted again and again.
    static void Stamp(QPainter& painter, const QString& name, const QRectF& target);
    // Differs whenever what the name stands for does.
    static QString Key(const QString& name);
};
