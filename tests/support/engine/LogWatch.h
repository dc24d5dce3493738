#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace Testing {

/// Takes over the log while it lives, and fails the test for every error line that nobody announced.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// From now on an error line containing `text` is fine, and the test fails if none has come by its end.
    void ExpectError(std::string text);
    /// As `ExpectError`, but none need come.
    void AllowError(std::string text);

    /// How many lines of any level have contained `text`.
    int Count(std::string_view text) const;

private:
    struct Announced {
        std::string Text;
        bool Due = false;
    };

    void OnLine(Engine::Log::Level level, std::string_view line);

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<Announced> announced_;
    Engine::Log::Sink previous_;
};

}  // namespace Testing
