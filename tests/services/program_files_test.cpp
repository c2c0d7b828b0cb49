#include <gtest/gtest.h>

#include <string>

#include "services/built_in/program_files.h"

namespace rimguard {
namespace {

// A later run finds a program under its own key only, and a program kept again replaces the one
// before it whole, leaving no half-written file behind.
TEST(ProgramFiles, ALaterRunFindsEachProgramUnderItsOwnKey) {
  MemoryFiles files;
  ProgramFiles(files, "programs/").Keep("vertex and fragment", "first");
  ProgramFiles later(files, "programs/");
  EXPECT_EQ(later.Load("vertex and fragment"), "first");
  EXPECT_EQ(later.Load("vertex and fragment, changed"), std::nullopt);

  later.Keep("vertex and fragment", "second");
  EXPECT_EQ(ProgramFiles(files, "programs/").Load("vertex and fragment"), "second");
  ASSERT_EQ(files.contents.size(), 1U);
  EXPECT_TRUE(files.contents.begin()->first.starts_with("programs/"));
}

}  // namespace
}  // namespace rimguard
