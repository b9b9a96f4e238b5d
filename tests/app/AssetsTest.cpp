#include "platform/audio/Audio.h"
#include "platform/ui/Pictures.h"
#include "progression/medals/MedalData.h"
#include "shell/lobby/GameCatalogue.h"
#include "support/TestStage.h"
#include "wallet/rewards/RewardPile.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <gtest/gtest.h>

// A journey fails on a missing picture or sound only if it gets that far. These tests read the names from the sources.

namespace {

QStringList FilesIn(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    for (QDirIterator entries(folder, patterns, QDir::Files, QDirIterator::Subdirectories); entries.hasNext();)
        files += entries.next();
    return files;
}

// What the pattern's first group catches in the game's code, comments and includes aside.
QStringList InSources(const QString& pattern)
{
    static const QRegularExpression NOT_CODE(R"(^\s*(//|#include).*$)", QRegularExpression::MultilineOption);
    const QRegularExpression wanted(pattern);
    QStringList found;
    for (const QString& path : FilesIn(SOURCE_FOLDER, {"*.cpp", "*.h", "*.qml"})) {
        QFile file(path);
        EXPECT_TRUE(file.open(QFile::ReadOnly));
        for (const auto& match : wanted.globalMatch(QString(file.readAll()).remove(NOT_CODE)))
            found += match.captured(1);
    }
    EXPECT_FALSE(found.isEmpty()) << "nothing matches " << pattern.toStdString();
    return found;
}

// The words that the pattern's expressions can come to: both ends of a ternary, but not what its condition compares
// with, nor the stem of a name that is put together.
QStringList WordsIn(const QString& pattern)
{
    static const QRegularExpression WORD(R"re((?<!== )(?<!!= )"([\w-]+)"(?! \+))re");
    QStringList words;
    for (const QString& expression : InSources(pattern)) {
        for (const auto& match : WORD.globalMatch(expression))
            words += match.captured(1);
    }
    return words;
}

QString ArtFolders()
{
    return "(?:" + QDir(":/art").entryList().join('|') + ')';
}

void ExpectPicture(const QString& name)
{
    EXPECT_TRUE(Pictures::Exists(name)) << name.toStdString();
}

TEST(Assets, EveryPictureThatIsNamedExists)
{
    for (const QString& name : InSources("\"(" + ArtFolders() + R"re(/[\w/-]+)"(?!\s*\+))re"))
        ExpectPicture(name);
    for (const QString& glyph : WordsIn(R"re(\bicon: ([^;}\n]+))re"))
        ExpectPicture("ui/icons/" + glyph);
    for (const QString& pose : WordsIn(R"re(\bpose: ([^;}\n]+))re"))
        ExpectPicture("ui/host/" + pose);
}

TEST(Assets, EveryStemOfANameBeginsSomePicture)
{
    const QStringList files = FilesIn(":/art", {"*.svg"});
    for (const QString& stem : InSources("\"(" + ArtFolders() + R"re(/[\w/-]*)(?:"\s*\+|%1))re"))
        EXPECT_FALSE(files.filter(":/art/" + stem).isEmpty()) << stem.toStdString();
}

// The avatars and the events' skins are checked with their catalogues.
TEST(Assets, TheFamiliesAreComplete)
{
    for (const QString& key : GameCatalogue::Keys())
        ExpectPicture("lobby/tiles/" + key);
    for (const QChar suit : QString("cdhs")) {
        ExpectPicture(QString("ui/cards/wild2") + suit);
        for (const QChar rank : QString("23456789TJQKA"))
            ExpectPicture(QString("ui/cards/") + rank + suit);
    }
    for (const MedalType type : MedalData::TYPES) {
        for (int tier = 0; tier <= static_cast<int>(MedalState::Platinum); ++tier)
            ExpectPicture(MedalData::MedalPicture(type, static_cast<MedalState>(tier)));
    }
    const std::tuple<const char*, int, int> numbered[]{
        {"ui/piles/", 0, 7},     {"ui/icons/speed", 1, 4},    {"statistics/", 0, 29},
        {"bucket/fill", 0, 2},   {"goals/banner", 0, 2},      {"goals/ring", 0, 2},
        {"medals/banner", 1, 4}, {"lobby/promo/image", 0, 3}, {"lobby/promo/background", 0, 3},
    };
    for (const auto& [stem, first, last] : numbered) {
        for (int number = first; number <= last; ++number)
            ExpectPicture(stem + QString::number(number));
    }
}

TEST(Assets, EverySoundThatIsNamedExists)
{
    QStringList ids = WordsIn(R"re(Audio::(?:Play|PlayMusic|Loop|Stop|IsPlaying)\(([^;\n]+))re") +
                      WordsIn(R"re((?:_SOUND|_MUSIC|[a-z]Sound|SoundID)(?: =|:) ([^;\n]+))re");
    for (double coins = 1; coins < 1e10; coins *= 1.2) {
        for (const int loginDay : {0, 7, 30})
            ids += RewardPile::For(coins, loginDay, false, false).openingSound;
    }
    ids.removeAll("");
    ids.removeDuplicates();
    for (const QString& id : ids)
        EXPECT_TRUE(Audio::Exists(id)) << id.toStdString();
}

// The pictures and sounds are built into the program, whose size players pay for in download and memory.
TEST(Assets, PicturesAndSoundsStayUnderTwentyFiveMegabytes)
{
    qint64 bytes = 0;
    for (const QString& file : FilesIn(":/art", {"*.svg"}) + FilesIn(":/audio", {"*.ogg"}))
        bytes += QFileInfo(file).size();
    EXPECT_GT(bytes, 1'000'000);
    EXPECT_LT(bytes, 25'000'000);
}

// Qt reads only part of SVG, and warns of the rest, which fails the test.
TEST(Assets, QtReadsEveryPicture)
{
    for (const QString& file : FilesIn(":/art", {"*.svg"}))
        EXPECT_TRUE(QSvgRenderer(file).isValid()) << file.toStdString();
}

} // namespace
