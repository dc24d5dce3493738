/*
 * Keeps two records of a run: a tally for each kind of event, which is never cut, and a bounded
 * log of time-stamped lines. Count feeds both, Note only the log.
 */
#include "support/Diary.h"

#include <cstdlib>

#include <fmt/ranges.h>

#include "engine/base/Clock.h"

namespace Testing {
namespace {

constexpr size_t kStepsKept = 150;

}  // namespace

double Diary::Seconds() const {
    return static_cast<double>(frames_) / Engine::Clock::kFramesPerSecond;
}

void Diary::Note(const std::string& line) {
    // The oldest line leaves before the new one comes, so the log never holds more than 150.
    if (lastSteps_.size() == kStepsKept) lastSteps_.pop_front();
    lastSteps_.push_back(fmt::format("{:9.2f} s  {}", Seconds(), line));
}

void Diary::Count(const std::string& what, const std::string& detail) {
    ++counts_[what];
    Note(detail.empty() ? what : what + ": " + detail);
}

int Diary::Times(const std::string& what) const {
    const auto found = counts_.find(what);
    return found == counts_.end() ? 0 : found->second;
}

std::string Diary::Counts() const {
    std::string text;
    for (const auto& [what, times] : counts_) text += fmt::format("{:9} x  {}\n", times, what);
    return text;
}

std::string Diary::LastSteps() const {
    return fmt::format("{}\n", fmt::join(lastSteps_, "\n"));
}

int NumberFromEnvironment(const char* name, int otherwise) {
    const char* text = std::getenv(name);
    // Text that doesn't begin with a number makes std::stoi throw; only an unset variable gives
    // `otherwise`.
    return text ? std::stoi(text) : otherwise;
}

}  // namespace Testing
