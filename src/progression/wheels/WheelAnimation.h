#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/AnimationPlayer.h"

// A wheel of sixteen slices; the coin wheel and the daily wheel each have one. The outcome is fixed before the spin,
// by the angle of the face in its holder. The spin is always the same turn of the holder.
class WheelAnimation : public Component {
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QStringList, sliceTexts)
    VIEW_STATE(double, faceAngle)
    VIEW_STATE(bool, highlighted)
    VIEW_OPTION(double, holderAngle)
    // Added to the face's angle; the spin makes up for it.
    VIEW_OPTION(double, faceOffset)
    VIEW_OPTION(QString, highlightSound, "win3")
    // Where the holder must stop, whole turns aside.
    Q_PROPERTY(double landingAngle READ LandingAngle NOTIFY faceOffsetChanged)
    VIEW_ITEM(AnimationPlayer, clips)
    VIEW_ITEM(AnimationPlayer, pin)

public:
    Event<> OnSpinningFinished;
    // The wheel has turned edge on, so its face can change unseen.
    Event<> OnSwitchCoinValues;
    Event<> OnSwitchFinished;

    // The coins of a slice, by its id.
    void SetCoins(const std::function<double(int)>& coinsOfSlice);
    // Draws the slice on which the next spin stops.
    void ChooseWin();
    int WinID() const { return winID; }
    double WinCoins() const { return coins.at(winID); }
    double LandingAngle() const;

    void StartSpinning() { clips->Play("WheelSpinAnim"); }
    void SwitchToPremium() { clips->Play("WheelBasicToPremiumAnim"); }

    // The key frames of those two.
    Q_INVOKABLE void MovePin();
    Q_INVOKABLE void HighlightSlice();
    Q_INVOKABLE void StopSpinning() { OnSpinningFinished.Invoke(); }
    Q_INVOKABLE void PlaySwitchMusic();
    Q_INVOKABLE void SwitchCoinValues() { OnSwitchCoinValues.Invoke(); }
    Q_INVOKABLE void StopSwitching() { OnSwitchFinished.Invoke(); }

private:
    QList<double> coins;
    int winID = 0;
};

// An amount as the wheels write it: with up to two decimals, and a coin.
QString WheelCoinsText(double coins);
