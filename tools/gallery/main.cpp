// Photographs the game's models, courts and panels without playing it.

#include <fmt/core.h>

#include "gallery/exhibit.h"

namespace rimguard {

// Exhibits register from the constructors of constants in several source files, whose order is not
// fixed between files. A static inside the function is made on the first call, so the list exists
// before the first exhibit is added.
std::vector<const Exhibit*>& Exhibit::All() {
  static std::vector<const Exhibit*> exhibits;
  return exhibits;
}

namespace {

// Returns the exit code of the program: 0 once the PNG is written, 1 if it cannot be.
int Photograph(const Exhibit& exhibit, const std::string& path, const ExhibitArguments& arguments) {
  Studio studio;
  if (WritePng(exhibit.take(studio, arguments), path)) return 0;
  Log("cannot write {}", path);
  return 1;
}

int RunGallery(const std::vector<std::string>& words) {
  for (const Exhibit* exhibit : Exhibit::All()) {
    // The size is tested first, so words[0] is never read from an empty list. A known name without
    // a file falls through to the usage text. With "items a.png hats" the exhibit receives just
    // "hats".
    if (words.size() < 2 || words[0] != exhibit->name) continue;
    return Photograph(*exhibit, words[1], {{words.begin() + 2, words.end()}});
  }
  Log("usage: gallery EXHIBIT FILE.png [ARGUMENT...]");
  for (const Exhibit* exhibit : Exhibit::All()) Log("  {:<16} {}", exhibit->name, exhibit->about);
  return 1;
}

}  // namespace
}  // namespace rimguard

int main(int argc, char** argv) { return rimguard::RunGallery({argv + 1, argv + argc}); }
