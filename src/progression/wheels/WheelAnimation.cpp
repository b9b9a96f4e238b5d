/*
 * Draws the winning slice, sets the wheel's face to suit it and holds the coins of each slice.
 * `SetCoins` and `ChooseWin` are independent of each other, but both must have run before
 * `WinCoins` is read. The remaining methods are key frames that play sounds and move the pin.
 */
#include "progression/wheels/WheelAnimation.h"

#include "platform/audio/Audio.h"
#include "platform/device/Random.h"
#include "platform/text/Format.h"
#include "progression/wheels/SpinningWheelData.h"

QString WheelCoinsText(double coins)
{
    return Format::Grouped(coins) + "<sprite=0>";
}

void WheelAnimation::SetCoins(const std::function<double(int)>& coinsOfSlice)
{
    coins.clear();
    QStringList texts;
    for (int slice = 0; slice < SpinningWheelData::SLICE_COUNT; ++slice) {
        coins.append(coinsOfSlice(slice));
        texts.append(WheelCoinsText(coins.last()));
    }
    sliceTexts = texts;
}

void WheelAnimation::ChooseWin()
{
    winID = Random::Range(0, SpinningWheelData::SLICE_COUNT);
    // Slice 3 with no offset puts the face at 292.5 - 67.5 = 225 degrees, which brings that slice
    // to where slice 0 would start.
    faceAngle = SpinningWheelData::GetDegreeForWinsliceID(winID) + faceOffset;
    highlighted = false;
    holderAngle = 0;
    Q_EMIT holderAngleChanged();
}

// With no offset this is 360 - 292.5 = 67.5 degrees; an offset of 10 turns the face further, and
// the holder stops at 57.5.
double WheelAnimation::LandingAngle() const
{
    // The winning slice always starts where slice 0 does when it is to win.
    return 360 - (SpinningWheelData::GetDegreeForWinsliceID(0) + faceOffset);
}

void WheelAnimation::MovePin()
{
    pin->Play("PinMoveAnim");
    Audio::Play("wheel_click");
}

void WheelAnimation::HighlightSlice()
{
    highlighted = true;
    Audio::Play(highlightSound);
}

void WheelAnimation::PlaySwitchMusic()
{
    Audio::Play("win8");
}
