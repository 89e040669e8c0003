/*
 * Runs the program as a child process with its three standard streams tied to files, and returns
 * its exit status and output. The public functions choose a setting for Run, which forks and waits
 * while ExecInChild prepares the child and replaces it with the program. The child ends in execv
 * or _exit, so the parent's destructors, such as that of the stream folder, do not run in it.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "support/Files.h"

namespace kanvo4::test {

namespace {

constexpr int kCannotDropPrivileges = 126;

enum class Setting { Plain, RemovedFolder, Unprivileged };

// Root passes every permission check; without these capabilities it meets
// the file modes as any user does. Other users have nothing to drop.
bool DropFileAccessOverride() {
  if (::geteuid() != 0) {
    return true;
  }
  // The bounding set limits what execv grants, so root loses these capabilities only when the
  // program starts, not yet in this process.
  for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
      return false;
    }
  }
  return true;
}

[[noreturn]] void ExecInChild(const std::filesystem::path& folder,
                              const std::vector<std::string>& arguments,
                              const std::filesystem::path& inputFile,
                              const std::filesystem::path& outFile,
                              const std::filesystem::path& errFile, Setting setting) {
  // The streams are opened before chdir, rmdir and the dropping of capabilities, so none of these
  // can affect them.
  const int in = ::open(inputFile.c_str(), O_RDONLY);
  const int out = ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
      ::dup2(err, 2) < 0 || ::chdir(folder.c_str()) != 0 ||
      (setting == Setting::RemovedFolder && ::rmdir(folder.c_str()) != 0)) {
    ::_exit(127);
  }
  if (setting == Setting::Unprivileged && !DropFileAccessOverride()) {
    ::_exit(kCannotDropPrivileges);
  }
  std::vector<char*> argv;
  std::string program = KANVO4_PROGRAM;
  argv.push_back(program.data());
  // execv wants writable strings; `copies` must not grow after this, or the pointers in argv would
  // dangle.
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  ::execv(program.c_str(), argv.data());
  ::_exit(127);
}

ProgramResult Run(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                  const std::string& input, Setting setting) {
  TempDir streams;
  WriteBytes(streams / "in", input);
  const pid_t child = ::fork();
  if (child == 0) {
    ExecInChild(folder, arguments, streams / "in", streams / "out", streams / "err", setting);
  }
  ProgramResult result;
  int status = 0;
  // A failed fork or a death by signal leaves exitStatus at -1. Output is read only after the
  // wait, when the program has finished writing.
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
  return Run(folder, arguments, input, Setting::Plain);
}

ProgramResult RunKanvo4InRemovedFolder(const std::filesystem::path& folder,
                                       const std::vector<std::string>& arguments) {
  return Run(folder, arguments, "", Setting::RemovedFolder);
}

ProgramResult RunKanvo4Unprivileged(const std::filesystem::path& folder,
                                    const std::vector<std::string>& arguments) {
  ProgramResult result = Run(folder, arguments, "", Setting::Unprivileged);
  // Status 126 is the child's sign that it gave up before execv, so the program itself must not
  // use it.
  result.privilegesDropped = result.exitStatus != kCannotDropPrivileges;
  return result;
}

}  // namespace kanvo4::test
