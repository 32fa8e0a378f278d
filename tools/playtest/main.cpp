/*
 * Turns a command line into a run of one playtest mode. The options shared between modes are read
 * into one CommonOptions, and each mode has its own subcommand whose callback builds what the mode
 * needs and stores its result in exitCode. The callbacks run inside the parse, after the values
 * have been filled in, so they hold references to locals of Run that must outlive it. What a mode
 * throws therefore comes out of the parse too, and is reported there.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "playtest/modes/modes.h"

namespace stackwagon {
namespace {

/// The options that every mode takes.
struct CommonOptions {
    std::uint64_t seed = 1;
    std::string saveFolder;
    std::string contentFolder = SourceContentFolder().string();
    bool debug = false;

    void AddTo(CLI::App& app) {
        app.add_option("--seed", seed, "Seed of the run")->capture_default_str();
        app.add_option("--save", saveFolder, "Folder of save.db; without it the run starts afresh and keeps nothing");
        app.add_option("--content", contentFolder, "Content folder")->capture_default_str();
        app.add_flag("--debug", debug, "Switch the debug menu on");
    }

    // Builds a new GameContent on each call, so it is called from the modes' callbacks: before the
    // parse it would still see the default seed and folders. An empty save folder leaves the
    // driver's own default in place.
    DriverOptions ForDriver() const {
        DriverOptions options{.seed = seed, .content = std::make_shared<GameContent>(contentFolder)};
        if (!saveFolder.empty()) options.saveFolder = saveFolder;
        options.build.isDebug = debug;
        return options;
    }
};

int RunScriptFile(const DriverOptions& options, const std::string& path) {
    if (path == "-") return RunScript(options, std::cin, std::cout);
    std::ifstream file(path);
    // Opening a directory for reading can succeed on Linux and fail only at the first read, so it
    // is refused here by a test of its own.
    if (!file || std::filesystem::is_directory(path)) return ReportError("cannot read " + path, std::cout);
    return RunScript(options, file, std::cout);
}

// The callbacks set here keep a reference to the options, which must live until the command line
// has been parsed.
void AddCampaignOptions(CLI::App& mode, CampaignOptions& options) {
    mode.add_option("--levels", options.levels, "Levels to win")->check(CLI::PositiveNumber)->capture_default_str();
    mode.add_option("--attempts", options.attempts, "Most attempts for a level")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    // Static, so that setPolicy can use the names without capturing them, and can still do so at
    // the parse, when this function has long returned.
    static constexpr auto policies = EnumNames(Policy{});
    const auto setPolicy = [&options](const std::string& name) {
        // The place of a name in the list is the value of its enumerator, so the policies must
        // count up from zero without gaps. A name that is not in the list would give a value past
        // the end; the IsMember check refuses it before this runs.
        options.policy = static_cast<Policy>(std::ranges::find(policies, name) - policies.begin());
    };
    mode.add_option_function<std::string>("--policy", setPolicy, "How to play; mixed by default")
        ->check(CLI::IsMember(std::vector<std::string>(policies.begin(), policies.end())));
    mode.add_option_function<std::string>(
        "--shots", [&options](const std::string& folder) { options.shotsFolder = folder; },
        "Folder for screenshots of every attempt");
}

int Run(int argc, char** argv) {
    CLI::App app("Plays Stackwagon without a display. Results go to standard output as JSON, an object a line.");
    app.require_subcommand(1);
    // Lets a shared option follow the name of the mode, as in "kill --seed 7". Subcommands take
    // this setting over when they are added, so it has to come before them.
    app.fallthrough();
    CommonOptions common;
    common.AddTo(app);
    int exitCode = 0;

    app.add_subcommand("check", "Load and check all content")->callback([&] {
        exitCode = RunCheck(common.contentFolder, std::cout);
    });

    std::string scriptPath;
    app.add_subcommand("script", "Run a script of waits, taps and screenshots from boot on")
        ->callback([&] { exitCode = RunScriptFile(common.ForDriver(), scriptPath); })
        ->add_option("FILE", scriptPath, "The script, or - for standard input")
        ->required();

    CampaignOptions campaign;
    AddCampaignOptions(*app.add_subcommand("campaign", "Let the autoplayer play level after level")->callback([&] {
        exitCode = RunCampaign(common.ForDriver(), campaign, std::cout);
    }),
                       campaign);

    MonkeyOptions monkey;
    CLI::App& monkeyMode = *app.add_subcommand("monkey", "Play at random and check the invariants every frame");
    monkeyMode.add_option("--frames", monkey.frames, "How long")->check(CLI::PositiveNumber)->capture_default_str();
    monkeyMode.add_flag("--rich", monkey.rich, "Start with the best tower and a million coins");
    monkeyMode
        .add_option("--expect-peak-units", monkey.expectPeakUnits, "Fail unless this many units were alive at once")
        ->check(CLI::NonNegativeNumber);
    monkeyMode.callback([&] { exitCode = RunMonkey(common.ForDriver(), monkey, std::cout); });

    int kills = 200;
    app.add_subcommand("kill",
                       "Kill a process that shops, sells and collects payouts at random moments, and check its save")
        ->callback([&] { exitCode = RunKill(common.ForDriver(), kills, std::cout); })
        ->add_option("--count", kills, "How often")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();

    BenchOptions bench;
    CLI::App& benchMode = *app.add_subcommand("bench", "Time the boot, level loads and the heaviest battle");
    benchMode.add_option("--frames", bench.frames, "Of battle")->check(CLI::PositiveNumber)->capture_default_str();
    benchMode.add_option("--loads", bench.loads, "Of levels")->check(CLI::PositiveNumber)->capture_default_str();
    benchMode.add_option("--shot", bench.shot, "Save the last frame as this PNG");
    benchMode.callback([&] { exitCode = RunBench(common.ForDriver(), bench, std::cout); });

    std::string galleryFolder;
    // The temporary GameContent lives until the end of this whole statement, and so for as long as
    // RunGallery uses the content inside it.
    app.add_subcommand("gallery", "Save contact sheets of every sprite and clip")
        ->callback([&] { exitCode = RunGallery(GameContent(common.contentFolder).Get(), galleryFolder, std::cout); })
        ->add_option("DIR", galleryFolder, "Where to")
        ->required();

    // ParseError is itself a std::exception, so it must be caught first. A request for help
    // arrives as one as well, and app.exit turns it into printed text and exit code 0.
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        return ReportError(error.what(), std::cout);
    }
    return exitCode;
}

}  // namespace
}  // namespace stackwagon

int main(int argc, char** argv) {
    return stackwagon::Run(argc, argv);
}
