#include "drive/Rig.h"

#include "app/Game.h"
#include "drive/Line.h"
#include "drive/commands/ServiceCommands.h"
#include "platform/audio/Audio.h"
#include "platform/device/Random.h"
#include "platform/scene/GameLoop.h"
#include "platform/scene/QuickInternals.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"
#include "platform/storage/Profile.h"
#include "platform/time/DeviceClock.h"

#include <QCoreApplication>
#include <QDir>
#include <QQuickWindow>

#include <ctime>
#include <string>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>
#endif

namespace {

constexpr double FIRST_WORLD_TIME = 1804420800000; // 2027-03-07T12:00:00Z

Callback<QString> onQtWarning;

void HandleQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // These are about the machine that runs the journey, not about the game.
    const bool aboutMachine = message.contains("XDG_RUNTIME_DIR") || message.contains("XDG_SESSION_TYPE");
    if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    else if (!aboutMachine)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [message] { onQtWarning(message); });
}

// Drawing takes far longer than a frame's logic, so the window is drawn only when a picture is taken.
class DrawingBlocker : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::UpdateRequest; }
};

// Keeps every library that the process has loaded until the process ends, when the leak checker runs. A graphics
// driver is unloaded as the game's window goes, and Mesa's software driver would take with it both what still points
// to what its compiler keeps for the life of the process and the names of its frames: that would show as leaked,
// by nothing that the checker could name.
void KeepLibrariesLoaded()
{
#ifdef __SANITIZE_ADDRESS__
    std::vector<std::string> loaded;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            if (library->dlpi_name && *library->dlpi_name)
                static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &loaded);
    for (const std::string& name : loaded)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

} // namespace

void Rig::PrepareProcess()
{
    Game::PrepareProcess();
    qInstallMessageHandler(HandleQtMessage);
    qputenv("SDL_AUDIODRIVER", "dummy");
#ifdef __SANITIZE_ADDRESS__
    // The leak checker stops every thread at exit to look at their memory, and the software renderer's drawing
    // threads now and then make it fail to (about one drawn journey in eight): under the checker the renderer draws on
    // the thread that asks it to.
    qputenv("LP_NUM_THREADS", "0");
#endif
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // One screen as large as the drawn journeys' display, for the window fits a kept size to its screen.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OFFSCREEN_DESKTOP);
        qputenv("QT_QUICK_BACKEND", "software");
    }
}

Rig::Rig(const QString& folder, const QString& device) : folder(folder), worldTime(FIRST_WORLD_TIME)
{
    onQtWarning = {this, &Rig::Complain};
    Log::OnMessage().AddListener(this, [this](const QString& message, LogType type) {
        Note("log", message);
        if (type == LogType::Exception)
            Complain("exception: " + message);
    });
    WatchStandIns(*this);
    Audio::OnPlayed.AddListener(this, [this](const QString& id) { Note("sound", id); });
    Device::SetUrlOpener([this](const QString& url) { Note("url", url); });
    network->onRequest = {this, [this](const QString& request) { Note("http", request); }};
    Http::SetTransport(network);
    DeviceClock::SetSource([this] { return std::llround(WorldTime()) + skew; });
    Profile::Open(folder + '/' + device);
    ApplyMemory();
}

Rig::~Rig()
{
    Quit();
    Profile::Close();
}

void Rig::Start(const QStringList& flags)
{
    GameOptions options = GameOptions::Parse(flags);
    options.serverDatabase = ServerDatabase();
    options.serverClock = [this] { return std::llround(WorldTime()); };
    if (!options.profile.isEmpty()) {
        Profile::Close();
        Profile::Open(QDir(folder).absoluteFilePath(options.profile));
    }

    // Each start has its own luck, or a restart would deal the same cards again.
    const qint64 seed = memory["seed"].toInteger(1);
    Random::Seed(seed);
    memory["seed"] = seed + 1'000'003;

    game = std::make_unique<Game>(options);
    QQuickWindow* window = Stage::Window();
    drawingBlocker = new DrawingBlocker(window);
    window->installEventFilter(drawingBlocker);
    game->ShowWindow();
    window->requestActivate();
    RunFrames(1);
}

void Rig::SetDrawingFreely(bool freely)
{
    RequireStarted();
    if (freely) {
        Stage::Window()->removeEventFilter(drawingBlocker);
        // What changed while the window was held waits to be drawn, and Qt Quick asks for a frame only when an item
        // first changes after the last one drawn: without a frame now, an item that goes on moving never asks again,
        // and the window stands still where the game would draw.
        Stage::Window()->update();
    } else {
        Stage::Window()->installEventFilter(drawingBlocker);
    }
}

void Rig::Quit()
{
    if (!game)
        return;
    // What quitting sends must reach the server before that stops too.
    Stage::OnQuit.AddListener(this, [this] { network->Exchange(); });
    KeepLibrariesLoaded();
    game.reset();
}

void Rig::RequireStarted() const
{
    if (!game)
        throw JourneyFailure("the game is not running");
}

void Rig::RunFrame()
{
    worldTime += 1000.0 / GameLoop::FRAMES_PER_SECOND;
    if (!game)
        return;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!Stage::IsMinimised()) {
        OnFrameBegins.Invoke();
        GameLoop::Step();
        RunLayouts(Stage::Window());
        OnFrameStepped.Invoke();
    }
    network->Exchange();
    CheckFaults();
}

void Rig::RunFrames(qint64 count)
{
    for (qint64 frame = 0; frame < count; ++frame)
        RunFrame();
}

void Rig::RunSeconds(double seconds)
{
    RunFrames(std::llround(seconds * GameLoop::FRAMES_PER_SECOND));
}

bool Rig::RunUntil(const std::function<bool()>& condition, double seconds)
{
    RequireStarted();
    for (qint64 left = std::llround(seconds * GameLoop::FRAMES_PER_SECOND); !condition(); --left) {
        if (left == 0)
            return false;
        RunFrame();
    }
    return true;
}

QString Rig::ServerDatabase() const
{
    return folder + "/server.db";
}

void Rig::Recall(const QJsonObject& kept, const QJsonValue& time)
{
    worldTime = time.toDouble(WorldTime());
    if (std::exchange(memory, kept) != kept)
        ApplyMemory();
}

void Rig::ApplyMemory()
{
    skew = memory["skew"].toInteger();
    Device::SetReachable(!memory["offline"].toBool());
    Device::SetModel(memory["model"].toString());
    qputenv("TZ", memory["zone"].toString("UTC").toUtf8());
    tzset();
}

void Rig::Complain(const QString& complaint)
{
    if (std::ranges::none_of(allowed, [&](const QString& words) { return complaint.contains(words); }))
        complaints.append(complaint);
}

void Rig::CheckFaults()
{
    complaints.removeDuplicates();
    if (!complaints.isEmpty())
        throw JourneyFailure(std::exchange(complaints, {}).join('\n'));
}
