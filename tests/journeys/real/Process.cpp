/*
 * Runs a command as a child process and keeps its exit status once it has been collected. The
 * constructor forks and returns in the parent at once. HasEnded polls and Wait blocks, both
 * through Reap, which alone fills status_; from then on the id is no longer used.
 */
#include "journeys/real/Process.h"

#include <csignal>
#include <system_error>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/device/Descriptor.h"

namespace Testing {

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
    command.insert(command.begin(), "/usr/bin/env");
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const Engine::Descriptor file(output, O_WRONLY | O_CREAT | O_TRUNC);

    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
    if (id_ > 0) return;

    // The test has threads, so the child may make nothing but system calls.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(file.Number(), STDOUT_FILENO);
    dup2(file.Number(), STDERR_FILENO);
    // The two copies made above stay open, so the output file survives this.
    closefrom(STDERR_FILENO + 1);  // or it would hold on to the test server's port
    execv(arguments.front(), arguments.data());
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    Signal(SIGKILL);
    Wait();
}

void Process::Signal(int signal) const {
    // A collected id may already belong to a new process.
    if (!status_) kill(id_, signal);
}

bool Process::HasEnded() {
    Reap(WNOHANG);
    return status_.has_value();
}

int Process::Wait() {
    while (!status_) Reap(0);
    return *status_;
}

void Process::Reap(int options) {
    int status = 0;
    if (status_ || waitpid(id_, &status, options) != id_) return;
    // An exit with 3 gives 3, a death by SIGKILL (9) gives 137.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace Testing
