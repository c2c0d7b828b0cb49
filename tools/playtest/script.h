#pragma once

#include <iosfwd>
#include <string>

namespace rimguard {

class Playtest;

// Runs each line as soon as it is read. Blank lines and those that begin with # are skipped. A line
// that fails throws a PlaytestError with its number.
void RunScript(Playtest& play, std::istream& lines, std::ostream& out);

// The script's commands, one a line.
std::string ScriptHelp();

}  // namespace rimguard
