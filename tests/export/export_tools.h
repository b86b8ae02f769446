// Running the command-line tools that check exported files: xmllint and rsvg-convert.
#pragma once

#include <string>
#include <vector>

struct ToolRun {
  int exitCode = -1;
  std::string output;  // standard output and standard error
};

// Runs the program with the arguments, each quoted for the shell, and waits for it.
ToolRun RunTool(const std::vector<std::string>& arguments);
// Whether a program of that name can be found.
bool HaveTool(const std::string& name);
