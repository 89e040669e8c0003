#include "support/ChildProcess.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/Files.h"

namespace kanvo4::test {

namespace {

[[noreturn]] void ExecInChild(const std::filesystem::path& folder,
                              const std::vector<std::string>& arguments,
                              const std::filesystem::path& inputFile,
                              const std::filesystem::path& outFile,
                              const std::filesystem::path& errFile, bool removeFolder) {
  const int in = ::open(inputFile.c_str(), O_RDONLY);
  const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
      ::dup2(err, 2) < 0 || ::chdir(folder.c_str()) != 0 ||
      (removeFolder && ::rmdir(folder.c_str()) != 0)) {
    ::_exit(127);
  }
  std::vector<char*> argv;
  std::string program = KANVO4_PROGRAM;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

ProgramResult Run(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                  const std::string& input, bool removeFolder) {
  TempDir streams;
  WriteBytes(streams / "in", input);
  const pid_t child = ::fork();
  if (child == 0) {
    ExecInChild(folder, arguments, streams / "in", streams / "out", streams / "err", removeFolder);
  }
  ProgramResult result;
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.exitStatus = WEXITSTATUS(status);
  }
  result.standardOutput = ReadBytes(streams / "out");
  result.standardError = ReadBytes(streams / "err");
  return result;
}

}  // namespace

ProgramResult RunKanvo4(const std::filesystem::path& folder,
                        const std::vector<std::string>& arguments, const std::string& input) {
  return Run(folder, arguments, input, false);
}

ProgramResult RunKanvo4InRemovedFolder(const std::filesystem::path& folder,
                                       const std::vector<std::string>& arguments) {
  return Run(folder, arguments, "", true);
}

}  // namespace kanvo4::test
