/*
 * Plays sounds by id and checks which ids OnPlayed reports, what counts as playing and how loud a
 * category is. The fixture opens the audio for each test and gathers the reported ids in `played`,
 * while RunSeconds and RunFrames let delays and fades pass. The fade test does without the
 * fixture.
 */
#include "platform/audio/Audio.h"
#include "support/TestStage.h"

#include <QDir>

#include <gtest/gtest-spi.h>

namespace {

// Runs with SDL's silent device, and with none.
class AudioTest : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        // Set before Open, as SDL reads the variable when its audio starts.
        qputenv("SDL_AUDIODRIVER", GetParam());
        Audio::Open();
        Audio::OnPlayed.AddListener(&owner, [this](const QString& id) { played.append(id); });
    }
    void TearDown() override { Audio::Close(); }

    QObject owner;
    QStringList played;
};

INSTANTIATE_TEST_SUITE_P(Devices, AudioTest, testing::Values("dummy", "none"));

} // namespace

TEST_P(AudioTest, EveryFilePlaysAndAnUnknownIdWarns)
{
    const QFileInfoList files = QDir(":/audio/sounds").entryInfoList() + QDir(":/audio/music").entryInfoList();
    // With no files the loop and the count below would pass without testing anything.
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo& file : files)
        Audio::Play(file.baseName());
    // No frame has run since the loop, so each Play must report at once, even without a device.
    EXPECT_EQ(played.size(), files.size());
    EXPECT_FALSE(Audio::Exists("ambient_event0"));
    EXPECT_NONFATAL_FAILURE(Audio::Play("ambient_event0"), "no sound");
}

TEST_P(AudioTest, ADelayedSoundWaitsAndCanBeCancelled)
{
    Audio::Play("lose", 0.8, 0.5);
    Audio::Play("win3", 1, 0.5);
    RunSeconds(0.4);
    EXPECT_TRUE(played.isEmpty());
    Audio::Stop("win3");
    RunSeconds(0.2);
    EXPECT_EQ(played, QStringList{"lose"});
}

TEST_P(AudioTest, LoopsNeverDoubleAndMusicReplacesMusic)
{
    // Five plays give three reports: the repeats find their loop still playing, and ambient_event2
    // takes over from ambient01.
    for (const char* id : {"win7_loop", "ambient01", "win7_loop", "ambient01", "ambient_event2"}) {
        Audio::Play(id);
        RunFrames(1);
    }
    EXPECT_EQ(played, (QStringList{"win7_loop", "ambient01", "ambient_event2"}));
    EXPECT_FALSE(Audio::IsPlaying("ambient01"));
    EXPECT_TRUE(Audio::IsPlaying("win7_loop"));
    Audio::RestartOutput();
    EXPECT_FALSE(Audio::IsPlaying("win7_loop"));
}

TEST(AudioFade, TurnsMidwayAndKeepsThePlayersMute)
{
    constexpr AudioCategory MUSIC = AudioCategory::Music;
    Audio::FadeOut(MUSIC, 1);
    RunSeconds(0.5);
    // Turns at 0.5 and climbs by 1 a second, so a quarter of a second later it is at 0.75.
    Audio::FadeIn(MUSIC, 1);
    RunSeconds(0.25);
    EXPECT_NEAR(Audio::Loudness(MUSIC), 0.75, 0.01);
    Audio::SetCategoryVolume(MUSIC, 0);
    RunSeconds(1);
    EXPECT_EQ(Audio::Loudness(MUSIC), 0);
    Audio::SetCategoryVolume(MUSIC, 1);
    EXPECT_EQ(Audio::Loudness(MUSIC), 1);
}
