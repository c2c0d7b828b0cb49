/*
 * Turns the command line into PlaytestOptions, plays a script on a Playtest built from them, and
 * reports success or failure by the exit code. RunFile checks the size and opens the script before
 * it launches the game, so a mistyped size or path fails early. What the script prints goes to the
 * standard output, and the errors caught here go to the standard error.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "app/window_size.h"
#include "playtest/playtest.h"
#include "playtest/script.h"

namespace rimguard {
namespace {

void RunFile(PlaytestOptions options, const std::string& size, const std::string& script) {
  const std::optional<glm::ivec2> pixels = ParseWindowSize(size);
  if (!pixels) throw PlaytestError(size + " is not a size such as 540x960");
  options.size = *pixels;
  std::ifstream file;
  if (script != "-") {
    file.open(script);
    if (!file) throw PlaytestError("cannot read the script " + script);
  }
  // The options are moved away here, so the size must be set in them before this line.
  Playtest play(std::move(options));
  RunScript(play, script == "-" ? std::cin : file, std::cout);
}

}  // namespace
}  // namespace rimguard

int main(int argc, char** argv) {
  rimguard::PlaytestOptions options;
  std::string size = "540x960";
  std::string script;
  CLI::App command("Plays Rimguard from a script, without a window.");
  command.footer(rimguard::ScriptHelp());
  command.add_option("--save", options.saveFile, "The save file; otherwise it lives in memory");
  command.add_option("--tuning", options.tuningFile, "A JSON file of tuning values");
  command.add_option("--events", options.eventsFile, "Write analytics events here, one a line");
  command.add_option("--now", options.now, "The date and time at launch")->capture_default_str();
  command.add_option("--size", size, "The screen, in pixels")->capture_default_str();
  command.add_option("--scene", options.scene, "Open in this scene, whatever the saved level");
  command.add_option("script", script, "A file of script lines, or - for the standard input")
      ->required();
  // The macro returns from main by itself on a bad argument or on --help, so no game is built
  // then.
  CLI11_PARSE(command, argc, argv);

  try {
    rimguard::RunFile(options, size, script);
  } catch (const rimguard::PlaytestError& error) {
    // A fault in a file has already had its one line in the log.
    if (*error.what() != '\0') std::cerr << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
