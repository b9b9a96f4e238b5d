#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// clang-format off
#define SKIN_FIELD(Type, name, ...)                                                                                    \
    Q_PROPERTY(Type name MEMBER name CONSTANT)                                                                         \
public:                                                                                                                \
    Type name{__VA_ARGS__};                                                                                            \
private:
// clang-format on

// A decorative picture and its place. `SkinIconView` draws one, `SkinIcons` a list.
class SkinIcon {
    Q_GADGET
    QML_ANONYMOUS
    SKIN_FIELD(QString, sprite)
    // Of its middle, in fractions of the holder's size, so that one skin fits every layout.
    SKIN_FIELD(QPointF, position)
    // Degrees, clockwise.
    SKIN_FIELD(double, rotation)
    SKIN_FIELD(double, scale, 1)

public:
    // How many icons of a list a screen has room for.
    static constexpr int SLOT_COUNT = 3;

    // The icons that get a slot: a repeated sprite fills only its first, and the surplus is left out.
    static QVariantList Placed(const QList<SkinIcon>& icons);

    bool operator==(const SkinIcon&) const = default;
};

// How a live event dresses the selling and jackpot screens. The texts are picture names.
// A controller hands it to its view whole: `VIEW_STATE(EventSkinAsset, skin)`.
class EventSkinAsset {
    Q_GADGET
    QML_ANONYMOUS
    SKIN_FIELD(int, eventID)

    // The jackpot's strip and lobby tile. Heights count upwards from the tile's middle.
    SKIN_FIELD(QString, setCreditBackground)
    SKIN_FIELD(QString, headline1)
    SKIN_FIELD(QString, headline2)
    SKIN_FIELD(QString, module1)
    SKIN_FIELD(QString, module2)
    SKIN_FIELD(QVariantList, moduleIcons)
    SKIN_FIELD(QColor, resetInfoTextColor)
    SKIN_FIELD(QColor, moduleInfo1TextColor)
    SKIN_FIELD(QColor, jackpotAmountColor)
    SKIN_FIELD(QColor, moduleInfo2TextColor1)
    SKIN_FIELD(QColor, moduleInfo2TextColor2)
    SKIN_FIELD(int, resetInfoTextYPos, -96)
    SKIN_FIELD(int, infoText1YPos, 36)
    SKIN_FIELD(int, jackpotAmountYPos, -28)
    SKIN_FIELD(int, infoText2YPos, -148)

    // The jackpot's winners.
    SKIN_FIELD(QString, historyBackground)
    SKIN_FIELD(QString, historyHeadline)
    SKIN_FIELD(SkinIcon, historyIcon)
    SKIN_FIELD(QString, historyModuleBack)
    SKIN_FIELD(QColor, entryColor)

    // The special pack's popup and the sale's. Heights count upwards from where the view has put the item.
    SKIN_FIELD(QString, specialPackHeadline)
    SKIN_FIELD(QString, specialPacksHeadline)
    SKIN_FIELD(QString, specialPackOverlay)
    SKIN_FIELD(QString, bubble)
    SKIN_FIELD(bool, showSunburst, true)
    SKIN_FIELD(QColor, sunburstColor)
    SKIN_FIELD(QColor, timerTextColor)
    SKIN_FIELD(QColor, bonusGlowColor)
    SKIN_FIELD(QStringList, kings)
    SKIN_FIELD(QVariantList, specialPackIcons)
    SKIN_FIELD(int, kingYPos)
    SKIN_FIELD(int, baseCoinsYPos)

    // The palette of the offers' buttons and tiles.
    SKIN_FIELD(QColor, color1_1)
    SKIN_FIELD(QColor, color1_2)
    SKIN_FIELD(QColor, color1_3)
    SKIN_FIELD(QColor, color1_4)
    SKIN_FIELD(QColor, color1_5)
    SKIN_FIELD(QColor, color2_1)
    SKIN_FIELD(QColor, color2_2)
    SKIN_FIELD(QColor, color3_1)
    SKIN_FIELD(QColor, color3_2)

    // The multi special offer.
    SKIN_FIELD(QString, multi_headline)
    SKIN_FIELD(QString, specialPackMultiHeadline)
    SKIN_FIELD(SkinIcon, specialPackMultiIcon)

    // The shop's tiles.
    SKIN_FIELD(QString, shopModuleBackground)
    SKIN_FIELD(QString, shopModuleBackgroundSlice)
    SKIN_FIELD(QString, shopModuleHeadline)
    SKIN_FIELD(QString, purchaseButton)
    SKIN_FIELD(QString, timerBackground)
    SKIN_FIELD(QVariantList, shopModuleIcons)

    // A sale.
    SKIN_FIELD(QColor, saleTimerColor)
    SKIN_FIELD(QColor, saleBackgroundColor)
    SKIN_FIELD(QString, saleIcon)
    SKIN_FIELD(QString, saleButtonHeadline)
    SKIN_FIELD(QString, saleShopBackground)
    SKIN_FIELD(QString, saleShopHeadline)
};
