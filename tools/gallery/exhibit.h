#pragma once

#include <string>
#include <vector>

#include "gallery/studio.h"

namespace rimguard {

// What follows the exhibit's name and the file on the command line, such as an item's code.
struct ExhibitArguments {
  std::vector<std::string> words;

  int Number(std::size_t index, int fallback) const {
    return index < words.size() ? std::stoi(words[index]) : fallback;
  }
};

// A picture that the gallery can take. Defining one, in a file of exhibits/, puts it on the list:
//
//   const Exhibit kBalls("balls", "every ball", [](Studio& studio, const ExhibitArguments&) {
//     return studio.Sheet(...);
//   });
struct Exhibit {
  using Take = Picture (*)(Studio&, const ExhibitArguments&);

  Exhibit(const char* name, const char* about, Take take) : name(name), about(about), take(take) {
    All().push_back(this);
  }

  static std::vector<const Exhibit*>& All();

  const char* name;
  const char* about;
  Take take;
};

}  // namespace rimguard
