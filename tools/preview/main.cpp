// Draws scenes and templates to a PNG file, for whoever is authoring them. The game is not started, so a component that
// needs it logs an error and leaves its objects as the file has them.

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/ComponentClasses.h"
#include "engine/Runtime.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/content/Bundle.h"
#include "engine/content/Scenes.h"
#include "engine/draw/Screen.h"
#include "engine/objects/World.h"
#include "engine/reflect/ClassTable.h"
#include "engine/reflect/Instantiate.h"
#include "engine/window/Window.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

struct Options {
    std::vector<std::string> Names;
    std::vector<std::string> Shown;
    std::vector<std::string> Hidden;
    std::array<int, 2> Size{1920, 1080};
    std::array<float, 2> At{960, 540};
    double Seconds = 1;
    fs::path Out = "preview.png";
};

void OpenAllBundles() {
    for (const auto& file : fs::recursive_directory_iterator(BuiltContentDir() / "cdn")) {
        if (file.path().extension() == ".pack") Bundle::Open(file.path());
    }
}

// A bundled scene is looked up by its full path within the bundles that are open, so
// OpenAllBundles has to run first.
bool IsScene(const std::string& name) {
    return Scenes::IsBuiltIn(name) || std::ranges::any_of(Bundle::AllOpen(), [&](const auto& bundle) {
               return std::ranges::count(bundle->ScenePaths(),
                                         fmt::format("scenes/{}{}", name, Bundle::kSceneExtension));
           });
}

// A built-in template wins over a bundled one of the same name, and among bundles the first in the
// order of AllOpen. An unknown name throws, so a misspelt one gives no picture instead of an
// incomplete one.
Ref<SceneObject> TemplateNamed(const std::string& name) {
    if (const auto builtIn = Resources::FindTemplate(name)) return builtIn;
    for (const auto& bundle : Bundle::AllOpen()) {
        if (const auto bundled = bundle->FindTemplate(name)) return bundled;
    }
    throw std::runtime_error(fmt::format("there is no scene or template '{}'", name));
}

// Inactive objects are searched too, since those are the ones that --show is meant to reach. An
// unknown name throws.
void Switch(const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) {
        const auto object = FindObject(name, Search::IncludeInactive);
        if (!object) throw std::runtime_error(fmt::format("there is no object '{}'", name));
        object->SetActive(active);
    }
}

void Preview(const Options& options, const fs::path& dataDir) {
    Runtime runtime({.DataDir = dataDir, .Headless = true, .Seed = 1});
    // The component classes have to be in the table before a scene or template that uses them is
    // built.
    AddComponentClasses(Service<ClassTable>());
    Screen::SetPixelSize({options.Size[0], options.Size[1]});
    OpenAllBundles();

    for (const std::string& name : options.Names) {
        if (IsScene(name)) {
            Service<Scenes>().Load(name);
            runtime.Step();
            // Compared only after a step, because Load alone does not show whether the scene
            // became active.
            if (Service<Scenes>().ActiveName() != name) throw std::runtime_error(name + " did not load");
        } else {
            const auto stand = SceneObject::Create("Stand");
            stand->SetPosition(Vec2(options.At[0], options.At[1]));
            Instantiate(TemplateNamed(name), stand);
        }
    }
    runtime.Step();
    // Done after all names are loaded, so that the lists can name objects from any of them. Hiding
    // comes second: an object in both lists ends up inactive.
    Switch(options.Shown, true);
    Switch(options.Hidden, false);

    while (Clock::GameTime() < options.Seconds) runtime.Step();
    // The steps taken while loading count towards the game time. With --seconds 0 the loop above
    // adds none, and the picture shows the objects as the switches left them.
    SaveScreenshot(options.Out);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App program("Draws a scene, and templates on top of it, to a PNG file.");
    program.add_option("names", options.Names, "Scenes and templates, built in or from bundles")->required();
    // The range holds for each of the two numbers: "1280x720" gives {1280, 720}, while "8x720" is
    // refused.
    program.add_option("--size", options.Size, "WxH in pixels")->delimiter('x')->check(CLI::Range(16, 8192));
    program.add_option("--seconds", options.Seconds, "Game time before the picture is taken");
    program.add_option("--at", options.At, "X,Y of the templates' origin; the middle unless given")->delimiter(',');
    program.add_option("--show", options.Shown, "Objects to activate, by name")->delimiter(',');
    program.add_option("--hide", options.Hidden, "Objects to deactivate, by name")->delimiter(',');
    program.add_option("--out", options.Out, "The file to write");
    CLI11_PARSE(program, argc, argv);

    // The process id keeps previews that run at the same time out of each other's data.
    const fs::path dataDir = fs::temp_directory_path() / fmt::format("orbireel-preview-{}", getpid());
    int status = EXIT_FAILURE;
    Guarded("preview", [&] {
        Preview(options, dataDir);
        // Reached only if Preview returns, so an exception on the way leaves the status at
        // failure.
        status = EXIT_SUCCESS;
    });
    // The Runtime is local to Preview and is gone by now, so nothing of it still uses the folder.
    fs::remove_all(dataDir);
    return status;
}
