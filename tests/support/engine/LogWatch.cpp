/*
 * Keeps every log line in memory, judges error lines as they come and settles open announcements
 * at the end of its life. The sink installed by the constructor leads to `OnLine`, which fails the
 * test at once for an error that matches no announcement. One mutex guards the lines and the
 * announcements, as logging may overlap with the test's own calls.
 */
#include "support/engine/LogWatch.h"

#include <algorithm>
#include <iostream>
#include <span>

#include <gtest/gtest.h>

namespace Testing {
namespace {

constexpr size_t kLinesShownOnFailure = 30;

}  // namespace

LogWatch::LogWatch()
    : previous_(
          Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) { OnLine(level, line); })) {}

LogWatch::~LogWatch() {
    // Comes first, so that new lines go to the previous sink while the lists are read below
    // without the lock.
    Engine::Log::Redirect(previous_);
    for (const Announced& error : announced_) {
        if (error.Due) ADD_FAILURE() << "no error line contained: " << error.Text;
    }
    if (!testing::Test::HasFailure()) return;
    // `last` must not ask for more lines than there are, hence the minimum.
    for (const std::string& line : std::span(lines_).last(std::min(lines_.size(), kLinesShownOnFailure))) {
        std::cout << "  log: " << line << '\n';
    }
}

void LogWatch::ExpectError(std::string text) {
    const std::lock_guard lock(mutex_);
    announced_.push_back({.Text = std::move(text), .Due = true});
}

void LogWatch::AllowError(std::string text) {
    const std::lock_guard lock(mutex_);
    announced_.push_back({.Text = std::move(text)});
}

int LogWatch::Count(std::string_view text) const {
    const std::lock_guard lock(mutex_);
    return static_cast<int>(
        std::ranges::count_if(lines_, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void LogWatch::OnLine(Engine::Log::Level level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
    if (level != Engine::Log::Level::Error) return;

    bool known = false;
    for (Announced& error : announced_) {
        if (line.find(error.Text) == line.npos) continue;
        // The search goes on after a match, as one line may satisfy several announcements.
        known = true;
        error.Due = false;
    }
    if (!known) ADD_FAILURE() << "unexpected error line: " << line;
}

}  // namespace Testing
