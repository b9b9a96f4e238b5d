/*
 * Checks what outlives the running game: preferences, the device id and settings go through one
 * open profile and are read back after it is reopened. The fixture opens the profile on a
 * temporary folder before a test and closes it afterwards, so a test that closes it itself has to
 * open it again. A normal restart still writes pending values, while the simulated kill keeps only
 * what has already reached the files.
 */
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Profile.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/Settings.h"
#include "support/TestStage.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>

#include <sys/resource.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// While it lives, every write to a file fails.
class FullDisk {
public:
    FullDisk()
    {
        // A write beyond the size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write merely returns an error.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to zero. An unprivileged process can't raise a lowered hard
        // limit again, and the destructor has to restore the old state.
        const rlimit nothing{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

class Storage : public testing::Test {
protected:
    void SetUp() override { Profile::Open(folder.path()); }
    void TearDown() override { Profile::Close(); }

    void Restart()
    {
        Profile::Close();
        Profile::Open(folder.path());
    }

    // Goes on with the files as they are at this instant, which is all that a killed game leaves.
    void KillAndRestart()
    {
        QTemporaryDir copy;
        // The copy has to be taken before Restart, because closing writes pending values. After
        // the swap those go into the old folder, which disappears with the local variable.
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files))
            QFile::copy(folder.filePath(name), copy.filePath(name));
        folder.swap(copy);
        Restart();
    }

    // Replaces bytes in place without truncating, so whatever lies behind the written range stays
    // in the file. A file that doesn't exist is created.
    void Overwrite(const QString& name, const QByteArray& bytes, qint64 position = 0)
    {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QFile::ReadWrite) && file.seek(position));
        file.write(bytes);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(Storage, PreferencesKeepTheirValuesAndTypes)
{
    Prefs::SetString("gone", "x");
    RunFrames(1);
    Prefs::DeleteAll();
    Prefs::SetInt("int", -7);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("digits", "0012");
    Prefs::SetString("empty", {});
    Prefs::SetString("it's", "§😀");
    Restart();

    EXPECT_EQ(Prefs::Keys(), (QStringList{"digits", "empty", "float", "int", "it's"}));
    EXPECT_EQ(Prefs::GetInt("int"), -7);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("digits"), "0012");
    // A number is not read out of a stored string: "0012" yields the fallback 3, not 12.
    EXPECT_EQ(Prefs::GetInt("digits", 3), 3);
    EXPECT_EQ(Prefs::GetString("empty", "fallback"), "");
    EXPECT_EQ(Prefs::GetString("it's"), "§😀");
}

TEST_F(Storage, AKillLeavesTheLastWholeFrame)
{
    Prefs::SetInt("coins", 1);
    Prefs::SetInt("hands", 1);
    RunFrames(1);
    Prefs::SetInt("coins", 2);
    KillAndRestart();
    EXPECT_EQ(Prefs::GetInt("coins"), 1);
    EXPECT_EQ(Prefs::GetInt("hands"), 1);
}

TEST_F(Storage, AFailedWriteIsLoggedOnceAndTriedAgain)
{
    const LogRecord errors(LogType::Error);
    bool stored = false;
    {
        const FullDisk full;
        Prefs::SetInt("coins", 5);
        Prefs::WhenStored({NO_OWNER, [&] { stored = true; }});
        RunSeconds(3);
    }
    // Three seconds of failing writes leave one line in the log, and the callback stays pending
    // until a later attempt succeeds.
    EXPECT_EQ(errors.lines.size(), 1);
    EXPECT_FALSE(stored);
    RunSeconds(1);
    EXPECT_TRUE(stored);
    KillAndRestart();
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(Storage, AFullDiskIsNotTakenForDamage)
{
    Prefs::SetInt("coins", 5);
    Profile::Close();
    const FullDisk full;
    Profile::Open(folder.path());
    EXPECT_EQ(Prefs::GetInt("coins"), 5);
}

TEST_F(Storage, DamagedFilesAreSetAsideAndTheGameStarts)
{
    constexpr qint64 HEADER = 0, SECOND_PAGE = 4096;
    for (const qint64 position : {HEADER, SECOND_PAGE}) {
        Prefs::SetInt("coins", 5);
        Profile::Close();
        Overwrite("prefs.db", QByteArray(200, 'x'), position);
        Overwrite("secrets.json", "{ broken");
        Profile::Open(folder.path());
        EXPECT_FALSE(Prefs::HasKey("coins"));
    }
    // Two rounds damage two files each, which makes four set aside. The second round must not
    // overwrite the copies of the first, hence the second suffix.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.damaged", "*.damaged2"}).size(), 4);
    Prefs::SetInt("coins", 6);
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 6);
}

TEST_F(Storage, ASecondGameIsTurnedAway)
{
    EXPECT_THAT([&] { Profile::Open(folder.path()); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(Storage, TheDeviceIdIsPrivateAndBelongsToTheProfile)
{
    const QString id = Device::UniqueId();
    // No frame runs between creating the id and the kill, so the id must reach the file at once.
    KillAndRestart();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_FALSE(QFile::permissions(Profile::Path("secrets.json")) & (QFile::ReadGroup | QFile::ReadOther));
    folder = QTemporaryDir();
    Restart();
    EXPECT_NE(Device::UniqueId(), id);
}

TEST_F(Storage, TheProfileOverridesTheBuiltInSettings)
{
    Overwrite("felmarsh.conf", "# mine\nserver.url = https://poker.example/\r\nads.appKey=a=b\n");
    Restart();
    EXPECT_EQ(Settings::Get("ads.appKey"), "a=b");
    EXPECT_EQ(Settings::Get("links.terms"), "https://poker.example/terms");
    EXPECT_THROW(Settings::Get("no.such"), std::out_of_range);

    Overwrite("felmarsh.conf", "\nwhat is this\n");
    EXPECT_THAT([&] { Restart(); }, ThrowsMessage<std::runtime_error>(HasSubstr("felmarsh.conf:2:")));
}
