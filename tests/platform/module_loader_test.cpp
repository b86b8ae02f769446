/*
 * Checks that LoadedModule reports a missing file as CannotLoad, with an error that names it. It
 * also checks that a loaded shared library gives entry points by name and nullptr for a name it
 * lacks.
 */
#include "ModuleLoader.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace platform;

TEST(ModuleLoader, MissingFileCannotLoadAndSaysWhy) {
  LoadedModule module("/nonexistent/Languages/PHP/KxXML.so");
  EXPECT_EQ(module.Status(), ModuleStatus::CannotLoad);
  EXPECT_NE(module.Error().find("KxXML.so"), std::string::npos) << module.Error();
  EXPECT_EQ(module.Entry("GetXML"), nullptr);
}

TEST(ModuleLoader, FindsEntriesByNameAndReportsMissingOnes) {
  LoadedModule module("libm.so.6");
  ASSERT_EQ(module.Status(), ModuleStatus::Loaded) << module.Error();
  auto cosine = module.EntryAs<double (*)(double)>("cos");
  ASSERT_NE(cosine, nullptr);
  EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
  EXPECT_EQ(module.Entry("GetXML"), nullptr);
}
