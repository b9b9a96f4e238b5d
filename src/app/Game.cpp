/*
 * Builds the running game in a fixed order and takes it down again. The constructor connects to a
 * server, sets the device, opens audio and the stage, wires the features, registers the scenes and
 * loads the first one. Showing the window is a separate, later step. The destructor keeps the
 * window's placement and waits for network requests before it lets the stage go.
 */
#include "app/Game.h"

#include "app/WindowPlacement.h"
#include "app/wiring/Wiring.h"
#include "platform/audio/Audio.h"
#include "platform/net/NetworkTransport.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Stage.h"
#include "platform/standins/StandIns.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>

namespace {

// Long enough for the last cloud save to leave, short enough that nobody waits for a dead server.
constexpr double LAST_REQUESTS_SECONDS = 2;

void WireFeatures()
{
    WireFoundation();
    WireServices();
    WireWallet();
    WireProgression();
    WireShop();
    WireTournament();
    WireJackpot();
    WireTable();
    WireShell();
}

void RegisterScenes()
{
    Stage::RegisterScene(Scenes::START, Stage::View("App", "StartScene"));
    Stage::RegisterScene(Scenes::LOBBY, Stage::View("App", "LobbyScene"));
    Stage::RegisterScene(Scenes::GAME, Stage::View("App", "GameScene"));
    Stage::RegisterScene(Scenes::GAME_MULTI, Stage::View("App", "GameMultiScene"));
}

} // namespace

void Game::PrepareProcess()
{
    // The threaded render loop would put its own animation clock in the place of the game's.
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setApplicationName("felmarsh");
    QGuiApplication::setDesktopFileName("felmarsh");
    QCoreApplication::setApplicationVersion(FELMARSH_VERSION);
}

// The connection is the first member, so it is made before the stage and destroyed after it: a
// server of the game's own is still there during the destructor's wait. If connecting throws, none
// of this body has run.
Game::Game(const GameOptions& options) : connection(options)
{
    Device::kind = options.device;
    Device::testers = options.testers;

    Audio::Open();
    Stage::OnPause.AddListener(&Audio::SetPaused);

    stage = std::make_unique<Stage>(options.size.value_or(WindowPlacement::USUAL_SIZE));
    placement = new WindowPlacement(*Stage::Window(), options);
    Stage::Window()->setTitle("Felmarsh");
    Stage::Window()->setIcon(QIcon(":/art/ui/app-icon.svg"));

    InstallStandIns();
    // Hooks and listeners must be in place before the first view is instantiated below.
    WireFeatures();
    RegisterScenes();
    Stage::Instantiate(Stage::View("App", "Persistent"), Stage::PersistentLayer());
    Stage::LoadScene(Scenes::START);
    Stage::Launch();
}

void Game::ShowWindow() const
{
    placement->Show();
}

Game::~Game()
{
    // Store() asks the window for its state, and the window owns placement, so this comes before
    // the stage is released.
    placement->Store();
    Stage::Quit();
    NetworkTransport::WaitUntilIdle(LAST_REQUESTS_SECONDS);
    stage.reset();
    Audio::Close();
}
