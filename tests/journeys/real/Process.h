#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace Testing {

/// Another program. It never outlives this object, nor the test's process.
class Process {
public:
    /// `command` is given to env(1), so it may begin with variables. Both output streams replace the file `output`.
    Process(std::vector<std::string> command, const std::filesystem::path& output);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    void Signal(int signal) const;
    bool HasEnded();
    /// Gives the status as a shell does: 128 and more for a death by a signal.
    int Wait();

private:
    void Reap(int options);

    pid_t id_;
    std::optional<int> status_;
};

}  // namespace Testing
