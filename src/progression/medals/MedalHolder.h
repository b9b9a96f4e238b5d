#pragma once

#include "platform/scene/Component.h"
#include "progression/medals/MedalData.h"

struct TouchInputEvent;

// What a profile shows of one medal.
struct MedalItem {
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString picture MEMBER picture)
    Q_PROPERTY(int tier MEMBER tier)
    Q_PROPERTY(QString valueText MEMBER valueText)
    Q_PROPERTY(bool hasProgressBar MEMBER hasProgressBar)
    Q_PROPERTY(double fill MEMBER fill)
    Q_PROPERTY(QStringList tooltipTexts MEMBER tooltipTexts)
    Q_PROPERTY(QStringList tierPictures MEMBER tierPictures)

public:
    static MedalItem Setup(MedalType type, int value, bool isOtherUser);

    QString title;
    QString picture;
    int tier = 0;
    QString valueText;
    bool hasProgressBar = false;
    // The way from this tier to the next, from 0 to 1.
    double fill = 0;
    // Each tier's threshold and medal, bronze to platinum.
    QStringList tooltipTexts;
    QStringList tierPictures;
};

// A profile's five medals. A tap on one shows its thresholds until the next tap anywhere.
class MedalHolder : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QVariantList, medalItems)
    // The medal whose tooltip is shown, or -1.
    VIEW_STATE(int, tooltipIndex, -1)
    VIEW_STATE(bool, tooltipInverted)

public:
    void SetupMedals(bool isOtherPlayer, int gamesPlayed, int megaJackpotWon, int tournamentHighestRank,
                     int tournamentTop100Reached, int goalsCompleted);
    Q_INVOKABLE void ShowTooltip(int medalIndex);

protected:
    void OnDisable() override { HideTooltip(); }

private:
    Routine OpenTooltip(int medalIndex);
    void Touched(const TouchInputEvent& touch);
    void HideTooltip();
};
