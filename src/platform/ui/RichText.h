#pragma once

#include <QColor>
#include <QList>
#include <QString>

// The markup of the game's texts. Anything that is not a known tag stands for itself.
namespace RichText {

struct Look {
    QColor color; // invalid for the label's own
    qreal scale = 1;
    bool bold = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const Look&) const = default;
};

// A stretch of text in one look, or the inline coin.
struct Span {
    QString text;
    Look look;
    bool coin = false;
};

QList<Span> Parse(const QString& markup);
QString PlainText(const QString& markup);
// Makes a text stand for itself inside markup: for what a player or the server wrote.
QString Escape(const QString& text);

} // namespace RichText
