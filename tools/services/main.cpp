// weddingday-services: the local HTTPS stand-in for the game's ad-settings and
// more-games services.
//   weddingday-services --data DIR --icons DIR --cert-dir DIR [--http] [-- PROGRAM ARGS...]
// With a program, runs it with the game's service settings pointed at the stub
// (--set adSettingsUrl=... --set moreGamesUrl=... --set caFile=...), passes INT,
// TERM and HUP on to it and exits with its status; without one, prints the address
// and serves until interrupted. --http serves plain http instead, for the browser
// build's page on the loopback (./run --web --demo-services).
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "ServicesStub.h"

namespace {

volatile sig_atomic_t programPid = 0;

// A stop asked of the stub (kill PID, a closed terminal) stops the program it runs
// too, instead of leaving it to play against a service that is gone.
void ForwardToProgram(int signal) {
  if (programPid > 0) kill(programPid, signal);
}

int RunProgram(const wd::ServicesStub& stub, std::vector<std::string> args) {
  args.push_back("--set");
  args.push_back("adSettingsUrl=" + stub.base());
  args.push_back("--set");
  args.push_back("moreGamesUrl=" + stub.base());
  args.push_back("--set");
  args.push_back("caFile=" + stub.certificate().string());
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return 2;
  if (child == 0) {
    execvp(argv[0], argv.data());
    std::cerr << "weddingday-services: cannot run " << args[0] << "\n";
    _exit(127);
  }
  programPid = child;
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, ForwardToProgram);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  wd::ServicesStub::Options options;
  std::vector<std::string> program;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") {
      program.assign(argv + i + 1, argv + argc);
      break;
    }
    if (arg == "--http") {
      options.plainHttp = true;
      continue;
    }
    if (i + 1 >= argc) {
      std::cerr << "weddingday-services: " << arg << " needs a value\n";
      return 2;
    }
    if (arg == "--data") options.dataDir = argv[++i];
    else if (arg == "--icons") options.iconDir = argv[++i];
    else if (arg == "--cert-dir") options.certDir = argv[++i];
    else {
      std::cerr << "usage: weddingday-services --data DIR --icons DIR --cert-dir DIR [--http] [-- PROGRAM ARGS...]\n";
      return 2;
    }
  }
  wd::ServicesStub stub;
  std::string error;
  if (!stub.Start(options, &error)) {
    std::cerr << "weddingday-services: " << error << "\n";
    return 2;
  }
  if (!program.empty()) return RunProgram(stub, program);
  std::cout << "Serving on " << stub.base();
  if (!options.plainHttp) std::cout << " (certificate " << stub.certificate().string() << ")";
  std::cout << std::endl;
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  int signal = 0;
  sigwait(&set, &signal);
  return 0;
}
