/*
 * Runs command-line tools through the shell. RunTool quotes each argument, appends 2>&1 so
 * standard error joins standard output, reads the pipe to its end and turns the wait status into
 * an exit code. HaveTool asks the shell's command -v whether the name resolves.
 */
#include "export_tools.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Single-quotes the argument for the shell; each embedded ' becomes '\'' (close, escaped quote,
// reopen), so it's becomes 'it'\''s'.
std::string Quoted(const std::string& argument) {
  std::string quoted = "'";
  for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& arguments) {
  std::string command;
  for (const std::string& argument : arguments) command += Quoted(argument) + ' ';
  command += "2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

bool HaveTool(const std::string& name) {
  return std::system(("command -v " + Quoted(name) + " >/dev/null 2>&1").c_str()) == 0;
}
