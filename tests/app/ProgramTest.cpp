/*
 * Starts the built game as a separate process and judges it by its output and exit code alone.
 * Start gives each process a prepared environment whose data folder is the test's own temporary
 * one. Refusal expects the game to give up with a single line, while Prints waits for a running
 * game to write certain words. Tests that need a running game kill it themselves.
 */
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;

// The limit for a single wait. Prints begins a new one after each piece of output, so it bounds
// the silence and not the whole run.
constexpr int PATIENCE_MS = 60'000;

// Runs the program that ships, which the journeys' driver takes the place of.
class ProgramTest : public testing::Test {
protected:
    void Start(QProcess& game, const QStringList& flags, bool verbose = false) const
    {
        Start(game, flags, QProcessEnvironment::systemEnvironment(), verbose);
    }

    // The environment is taken by value, so the changes below stay out of the caller's copy.
    void Start(QProcess& game, const QStringList& flags, QProcessEnvironment environment, bool verbose = false) const
    {
        environment.insert("QT_QUICK_BACKEND", "software");
        // Keeps the game away from the real profile of whoever runs the tests. Games started
        // within one test share this folder, on which the test of a second game relies.
        environment.insert("XDG_DATA_HOME", home.path());
        environment.insert("XDG_RUNTIME_DIR", home.path());
        if (verbose)
            environment.insert("FELMARSH_VERBOSE", "1");
        else
            environment.remove("FELMARSH_VERBOSE");
        game.setProcessEnvironment(environment);
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start(GAME_PROGRAM, flags);
    }

    // The one line with which the program gives up.
    std::string Refusal(const QStringList& flags,
                        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) const
    {
        QProcess game;
        Start(game, flags, environment);
        EXPECT_TRUE(game.waitForFinished(PATIENCE_MS));
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 1);
        const std::string output = game.readAll().toStdString();
        // The pattern has to match the whole output, so a second line or a missing line end fails
        // too.
        EXPECT_THAT(output, testing::MatchesRegex("felmarsh: [^\n]+\n"));
        return output;
    }

    // Keeps what the game wrote until then in `heard`, when given.
    static bool Prints(QProcess& game, const QByteArray& words, QByteArray* heard = nullptr)
    {
        // The words may arrive split over two reads, so the search covers all the output so far.
        // The wait also ends when the game exits. What is read here is gone from the process,
        // which is why a caller may ask for it.
        QByteArray output;
        while (!output.contains(words) && game.waitForReadyRead(PATIENCE_MS))
            output += game.readAll();
        if (heard)
            *heard = output;
        return output.contains(words);
    }

    // Each test gets a new folder, removed with the fixture, after the test's own QProcess objects
    // are gone.
    const QTemporaryDir home;
};

TEST_F(ProgramTest, RefusesAWrongCommandLine)
{
    // The last path cannot be created, since /dev/null is not a folder.
    const std::pair<QStringList, const char*> cases[]{
        {{"--volume"}, "Unknown flag --volume"},
        {{"--size"}, "--size needs a value"},
        {{"--size", "large"}, "not like 1280x720"},
        {{"--device", "toaster"}, "no device toaster"},
        {{"--server", "http://example.com"}, "https://"},
        {{"--profile", "/dev/null/profile"}, "Cannot use the profile"},
    };
    for (const auto& [flags, reason] : cases)
        EXPECT_THAT(Refusal(flags), HasSubstr(reason));
}

TEST_F(ProgramTest, RefusesSettingsThatItCannotRead)
{
    QFile settings(home.filePath("felmarsh.conf"));
    ASSERT_TRUE(settings.open(QFile::WriteOnly));
    settings.write("# Mine\nsupport.email\n");
    settings.close();
    // The key without a value stands on the second line, so the comment above it must be counted.
    EXPECT_THAT(Refusal({"--profile", home.path()}), HasSubstr("felmarsh.conf:2"));

    // A folder under the settings' name exists but cannot be read as a file, which is a different
    // case from having no settings.
    ASSERT_TRUE(settings.remove() && QDir(home.path()).mkdir("felmarsh.conf"));
    EXPECT_THAT(Refusal({"--profile", home.path()}), HasSubstr("Cannot read"));
}

TEST_F(ProgramTest, SaysSoWhenThereIsNoDisplay)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, as it could name a platform that needs no display.
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(name);
    EXPECT_THAT(Refusal({}, environment), HasSubstr("no display"));
}

TEST_F(ProgramTest, RefusesASecondGameUntilTheFirstIsDead)
{
    // The lobby schedules its reminders, so this line of the log shows that the game has got that far.
    const QByteArray inTheLobby = "ScheduleNotification";
    QProcess first;
    Start(first, {}, true);
    ASSERT_TRUE(Prints(first, inTheLobby));
    EXPECT_THAT(Refusal({}), HasSubstr("already running on the profile " + home.filePath("felmarsh").toStdString()));

    // The game gets no chance to clean up after kill, so whatever marks the profile as in use must
    // not outlive the process. The wait comes first because a QProcess cannot start again while it
    // is running.
    first.kill();
    first.waitForFinished();
    Start(first, {}, true);
    EXPECT_TRUE(Prints(first, inTheLobby));
    first.kill();
    first.waitForFinished();
}

TEST_F(ProgramTest, SaysOneLineAndPlaysOnWithoutASoundDevice)
{
    // A sound device that cannot be opened, as on a machine without a sound card.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Names the driver outright, so that SDL does not turn to another one that works.
    environment.insert("SDL_AUDIODRIVER", "alsa");
    environment.insert("AUDIODEV", "felmarsh-no-such-device");
    QProcess game;
    Start(game, {}, environment, true);
    QByteArray output;
    // The lobby's line proves that the game went on without sound. The output up to there is kept
    // for the count of lines below.
    ASSERT_TRUE(Prints(game, "ScheduleNotification", &output));
    game.kill();
    game.waitForFinished();

    // Besides the engine log, which only the verbose game writes, the player reads one line.
    QStringList said = QString::fromUtf8(output + game.readAll()).split('\n', Qt::SkipEmptyParts);
    said.removeIf([](const QString& line) { return line.startsWith("info: "); });
    EXPECT_EQ(said.join('\n').toStdString(), "felmarsh: No sound device was found; the game plays in silence.");
}

} // namespace
