/*
 * Parses the command line and then either runs one batch job or answers commands from standard
 * input until it ends or the game quits. Words left over after the options name the job and its
 * arguments; without them, a single Session serves the whole input. Refusals and other exceptions
 * that get this far end in main, which turns them into exit codes.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "engine/core/application.h"
#include "playtest/session.h"

namespace {

void AddOptions(CLI::App& commandLine, app::LaunchOptions& options, std::vector<std::string>& job) {
    app::AddLaunchOptions(commandLine, options);
    commandLine.add_option("--seed", options.engine.seed, "Seeds the random numbers");
    commandLine.add_option("--locale", options.locale, "The device's locale, as in de-DE");
    const auto readNow = [&options](const std::string& text) {
        const std::optional<engine::DateTime> now = engine::DateTime::Parse(text);
        // Thrown as the parser's own error, so a bad time is reported like other bad options.
        if (!now) throw CLI::ValidationError("--now", "expected a time such as 2027-03-01T09:00:00Z");
        options.engine.wallClock = *now;
    };
    commandLine.add_option_function<std::string>("--now", readNow, "The wall clock at the start");
    commandLine.add_option("job", job, "A batch job and its words, such as: prove, gallery DIR");
}

int RunJob(const app::LaunchOptions& options, const std::vector<std::string>& words) {
    // Joined into one line because Arguments splits a line itself, so a job reads its words just
    // as a command does. There is at least one word, as main checks.
    const std::string line = fmt::format("{}", fmt::join(words, " "));
    playtest::Arguments arguments(line);
    const playtest::Job::Handler job = playtest::Job::Find(arguments.Word());
    if (!job) throw playtest::Refusal(fmt::format("there is no job \"{}\"", words[0]));
    return job(options, arguments);
}

int RunCommands(const app::LaunchOptions& options) {
    playtest::Session session(options);
    // A quit the game asks for itself, as the quit popup's Yes does, ends it as the end of the input would.
    for (std::string line; !engine::Application::IsQuitRequested() && std::getline(std::cin, line);)
        std::cout << session.Execute(line).dump(-1, ' ', false, engine::Json::error_handler_t::replace) << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("The whole game without a window: a command a line in, a JSON answer a line out.");
    app::LaunchOptions options;
    std::vector<std::string> job;
    AddOptions(commandLine, options, job);
    if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv)) return *exitCode;
    try {
        return job.empty() ? RunCommands(options) : RunJob(options, job);
    } catch (const playtest::Refusal& refusal) {
        std::cerr << refusal.what() << '\n' << commandLine.help();
        // Exit code 2 tells a refused request from a failure during the run, which gives 1.
        return 2;
    } catch (const std::exception& failure) {
        std::cerr << "playtest: " << failure.what() << '\n';
        return 1;
    }
}
