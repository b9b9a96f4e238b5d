/*
 * Gives QML and C++ one set of constants. Each STYLE_VALUE makes a public static constant, which
 * C++ reads without an instance, and a property over it, which QML reads through the singleton;
 * being CONSTANT, it has no change signal, so the values must stay fixed. The macro ends in
 * `private:`, so what follows it needs an access label of its own, as tone() has. Colours of eight
 * digits start with their alpha: in "#cc020616", cc is 204 of 255, which lets a fifth of what lies
 * beneath show through.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// clang-format off
#define STYLE_VALUE(Type, name, value)                                                                                 \
    Q_PROPERTY(Type name MEMBER name CONSTANT)                                                                         \
public:                                                                                                                \
    static inline const Type name{value};                                                                              \
private:
// clang-format on

// The shades of one colour, and the colour of text that lies on it.
struct Tone {
    // Lets QML read the properties of a plain value that is no QObject. The macro leaves access
    // private, hence the `public:` below, without which no braced list could fill the struct.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QColor light MEMBER light CONSTANT)
    Q_PROPERTY(QColor mid MEMBER mid CONSTANT)
    Q_PROPERTY(QColor dark MEMBER dark CONSTANT)
    Q_PROPERTY(QColor deep MEMBER deep CONSTANT)
    Q_PROPERTY(QColor ink MEMBER ink CONSTANT)

public:
    // The order counts, as the table in Style.cpp fills these by position: its gold row puts
    // `gold` in `mid` and `textDark` in `ink`. Swapping two would still compile.
    QColor light, mid, dark, deep, ink;
};

// Every colour, size, font and duration of the game's look.
class Style : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    STYLE_VALUE(QColor, night, "#040b22")
    STYLE_VALUE(QColor, navy, "#0a1c4d")
    STYLE_VALUE(QColor, royal, "#143c94")
    STYLE_VALUE(QColor, gold, "#ffc933")
    STYLE_VALUE(QColor, green, "#35b83f")
    STYLE_VALUE(QColor, blue, "#2a68dc")
    STYLE_VALUE(QColor, red, "#dc2a40")
    STYLE_VALUE(QColor, violet, "#7b3be0")
    STYLE_VALUE(QColor, teal, "#12a39a")
    STYLE_VALUE(QColor, orange, "#f07f1a")
    STYLE_VALUE(QColor, grey, "#4b5876")
    STYLE_VALUE(QColor, cream, "#fff6df")
    STYLE_VALUE(QColor, dimmer, "#cc020616")
    STYLE_VALUE(QColor, shade, "#80020820")
    STYLE_VALUE(QColor, line, "#30b4d0ff")

    STYLE_VALUE(QColor, text, "#ffffff")
    STYLE_VALUE(QColor, textSoft, "#b4c8f2")
    STYLE_VALUE(QColor, textGold, "#ffd84d")
    STYLE_VALUE(QColor, textGreen, "#96f550")
    STYLE_VALUE(QColor, textRed, "#ff6670")
    STYLE_VALUE(QColor, textDark, "#3a1c02")
    STYLE_VALUE(QColor, textInk, "#000000")
    STYLE_VALUE(QColor, textAlarm, "#ff0000")

    STYLE_VALUE(QString, textFont, "Lato")
    STYLE_VALUE(QString, headingFont, "League Spartan")
    STYLE_VALUE(QString, emojiFont, "Noto Color Emoji")
    STYLE_VALUE(int, fontTiny, 24)
    STYLE_VALUE(int, fontSmall, 30)
    STYLE_VALUE(int, fontBody, 36)
    STYLE_VALUE(int, fontLarge, 46)
    STYLE_VALUE(int, fontTitle, 60)
    STYLE_VALUE(int, fontHuge, 96)
    // The smallest that a text shrunk to fit stays readable at, on the smallest windows: a Label's `minimumSize`.
    STYLE_VALUE(int, fontLegible, 22)

    STYLE_VALUE(int, gapSmall, 12)
    STYLE_VALUE(int, gap, 24)
    STYLE_VALUE(int, gapLarge, 48)
    STYLE_VALUE(int, radiusSmall, 14)
    STYLE_VALUE(int, radius, 24)
    STYLE_VALUE(int, radiusLarge, 40)
    STYLE_VALUE(int, touchSize, 96)
    STYLE_VALUE(int, buttonWidth, 340)
    STYLE_VALUE(int, buttonHeight, 104)
    STYLE_VALUE(int, rowHeight, 112)
    STYLE_VALUE(int, barHeight, 128)

    // In milliseconds.
    STYLE_VALUE(int, quick, 90)
    STYLE_VALUE(int, normal, 220)
    STYLE_VALUE(int, slow, 450)

public:
    // Warns of an unknown name, and answers with grey.
    Q_INVOKABLE static Tone tone(const QString& name);
};
