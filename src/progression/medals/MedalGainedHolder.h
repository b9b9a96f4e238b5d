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
    // Shown over the dialog that the medal was won in, rather than in the scene's place for banners.
    VIEW_STATE(bool, overDialog)

public:
    void Setup(MedalType type, MedalState tier, int value, bool overDialog);
    Q_INVOKABLE void BannerPressed();
    // Since the banner was last set up.
    bool WasPressed() const { return pressed; }

private:
    bool pressed = false;
};

// Watches the counters, awards the tiers that they earn, and shows the banners. A banner plays only while no popup is
// in front, but for the dialog that its medal belongs to: one won behind another popup, or covered by one that opens,
// waits until that popup is gone and then plays in full. The banners not yet played in full outlive the scene: the
// next scene's holder plays them, in the order in which they were earned.
class MedalGainedHolder : public Component {
    Q_OBJECT
    QML_ELEMENT
    // Three slots. Medals that tend to come together have different ones.
    VIEW_ITEMS(MedalGained, medals)
    VIEW_OPTION(double, animationDuration, 2.1)
    // How many banners the scene's place for them shows at once. The others wait their turn there.
    VIEW_OPTION(int, room, 3)

protected:
    void OnStart() override;
    void Update() override;
    void OnDisable() override;

private:
    // Whether a medal is news of the dialog that it is won in, as the jackpot's medal is of the jackpot's dialog.
    enum class Belongs { InScene, OverItsDialog };

    void Watch(Event<int>& counterChanged, MedalType type, int slot, Belongs belongs = Belongs::InScene);
    // Plays the banner that was earned in that turn, until it has played in full.
    Routine ShowMedal(int turn);
    bool HasRoomFor(int slot) const;
};
