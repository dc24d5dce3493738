/*
 * Starts a run: loads the settings from the data directory, starts a local server if they name no
 * other, and publishes the result as the game's configuration. Services, component classes and the
 * first scene follow in that order, because each step builds on the ones before.
 */
#include "app/Application.h"

#include "app/ComponentClasses.h"
#include "app/Settings.h"
#include "core/scenes/GameScenes.h"
#include "engine/content/Resources.h"
#include "engine/content/Scenes.h"
#include "engine/reflect/ClassTable.h"
#include "platform/Services.h"

namespace App {

Application::Application(Engine::RuntimeConfig config) : runtime_(std::move(config)) {
    // `config` has been moved into `runtime_` by now, so the values are read back from the
    // service.
    const auto& run = Engine::Service<Engine::RuntimeConfig>();
    const Settings settings = Settings::Load(run.DataDir);

    if (settings.ActiveServerUrl().empty()) {
        localServer_ = std::make_unique<LocalServer::Server>(LocalServer::Config{
            .DataDir = run.DataDir / "server",
            .ContentDir = run.ContentDir.empty() ? Engine::BuiltContentDir() : run.ContentDir,
            .Salt = settings.Salt,
        });
    }
    // Must precede `InstallServices`, which is given the URL from here.
    Core::GameConfig::Install({
        .RealServerUrl = localServer_ ? localServer_->Url() : settings.ActiveServerUrl(),
        .PSignKey = settings.Salt,
        .SupportAddress = settings.SupportAddress,
        .SupportDesk = settings.SupportDesk,
        .StoreMarket = settings.Store,
    });

    Platform::InstallServices(settings.SupportAddress, Core::GameConfig::RealServerUrl());

    AddComponentClasses(Engine::Service<Engine::ClassTable>());
    Engine::Service<Engine::Scenes>().Load(Core::GameScenes::MainPreloader);
}

// Defined here, where `LocalServer::Server` is a complete type; the header only declares it, and
// `unique_ptr` cannot delete it there.
Application::~Application() = default;

}  // namespace App
