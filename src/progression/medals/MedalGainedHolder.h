#pragma once

#include "platform/scene/Component.h"
#include "progression/medals/MedalData.h"

// A banner that announces a medal's new tier. A tap opens the own profile.
class MedalGained : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QString, medal)
    VIEW_STATE(QString, bannerImage)
    VIEW_STATE(QString, bannerText)
    VIEW_STATE(QString, valueText)
    VIEW_STATE(bool, sparkleEffectGold)
    VIEW_STATE(bool, sparkleEffectPlatinum)

public:
    void Setup(MedalType type, MedalState tier, int value);
    Q_INVOKABLE void BannerPressed();
};

// Watches the counters, awards the tiers that they earn, and shows each new tier's banner at once, over any popup, for
// `animationDuration`. A banner earned while its slot shows another refills it, and the earlier one's time still ends
// it; banners of different slots show together. The holder belongs to its scene and ends with it, but draws in the
// layer of what outlives scenes, above the popups there too, such as the one that pays a tournament's prize.
class MedalGainedHolder : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Three slots. Medals that tend to come together have different ones.
    VIEW_ITEMS(MedalGained, medals)
    VIEW_OPTION(double, animationDuration, 2.1)
    // A popup is open, over which the banners keep to a place clear of its buttons.
    VIEW_STATE(bool, popupInFront)

protected:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

private:
    void Watch(Event<int>& counterChanged, MedalType type, int slot);
    Routine ShowMedal(int slot, MedalType type, MedalState tier, int value);
};
