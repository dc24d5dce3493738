#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

namespace Testing {

/// What has happened in a long run: how often each thing did, and the last steps, which explain a failure.
class Diary {
public:
    void CountFrame() { ++frames_; }
    /// Of game time, over all restarts.
    double Seconds() const;

    void Note(const std::string& line);
    /// Notes it, and counts it under `what`.
    void Count(const std::string& what, const std::string& detail = {});
    int Times(const std::string& what) const;

    /// A line for each thing counted.
    std::string Counts() const;
    std::string LastSteps() const;

private:
    int64_t frames_ = 0;
    std::map<std::string, int> counts_;
    std::deque<std::string> lastSteps_;
};

/// How a long run is asked for: the number in that environment variable, if it is set.
int NumberFromEnvironment(const char* name, int otherwise);

}  // namespace Testing
