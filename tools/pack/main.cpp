/*
 * Each subcommand runs one function of Steps.h, and whatever that function throws becomes an
 * "error:" line on stderr and exit status 1. The subcommands share the option variables, which the
 * callbacks read by reference once parsing has filled them. Steps with a single source go through
 * addStep, which puts the source's name before the error's text; publish takes many bundles, so it
 * is registered by hand.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "Steps.h"

int main(int argc, char** argv) try {
    CLI::App app("Turns content sources into what the game loads, one step at a time.");
    app.require_subcommand(1);

    std::string source;
    std::string output;
    std::string depfile;
    std::string renderer;
    std::vector<std::string> files;
    // Converts when called, not here, where `files` is still empty.
    const auto paths = [&] { return std::vector<Pack::fs::path>(files.begin(), files.end()); };
    const auto addStep = [&](const char* name, const char* description, auto run) {
        CLI::App* const step = app.add_subcommand(name, description);
        step->add_option("source", source)->required();
        step->add_option("output", output)->required();
        // `source` is held by reference because it is filled later, while `run` is copied because
        // the parameter is gone when the callback runs.
        return step->callback([&source, run] {
            try {
                run();
            } catch (const std::exception& error) {
                throw std::runtime_error(fmt::format("{}: {}", source, error.what()));
            }
        });
    };

    addStep("document", "YAML to JSON", [&] { Pack::ConvertDocument(source, output); });

    CLI::App* sprite = addStep("sprite", "SVG to PNG", [&] { Pack::RenderSprite(source, output, depfile, renderer); });
    sprite->add_option("--depfile", depfile, "Where to list the files that the picture uses")->required();
    sprite->add_option("--renderer-version", renderer, "Keeps the results of different renderers apart");

    CLI::App* sound =
        addStep("sound", "A recipe or score to Ogg", [&] { Pack::RenderSound(source, output, renderer, paths()); });
    sound->add_option("--renderer", renderer, "The program that renders it")->required();
    sound->add_option("--inputs", files, "Other files that the result depends on");

    addStep("bundle", "A folder of built content to a bundle", [&] {
        Pack::PackBundle(source, files, output);
    })->add_option("files", files, "The folder's files to pack");

    CLI::App* publish = app.add_subcommand("publish", "Bundles to the content server's tree");
    publish->add_option("output", output)->required();
    // Not required: without bundles, Publish gets an empty list.
    publish->add_option("bundles", files);
    publish->callback([&] { Pack::Publish(paths(), output); });

    // The callbacks run in here. A bad command line returns from main at this point with CLI11's
    // own exit code, while a step's exception goes on to the handler below.
    CLI11_PARSE(app, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
