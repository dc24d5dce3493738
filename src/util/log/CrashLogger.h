#pragma once

#include <string_view>

#include "engine/base/Log.h"

namespace Core {

/// Takes the breadcrumbs that explain a crash.
class ICrashLogger {
public:
    virtual ~ICrashLogger() = default;

    virtual void Log(std::string_view message) = 0;
    virtual void Error(std::string_view error, std::string_view reason, std::string_view stackTrace) = 0;
};

/// Writes breadcrumbs to the process's log in every version, whatever `AppLogger` has switched off or muted.
class CrashLogger final : public ICrashLogger {
public:
    void Log(std::string_view message) override { Engine::Log::Write(Engine::Log::Level::Info, message); }

    void Error(std::string_view error, std::string_view reason, std::string_view stackTrace) override {
        Engine::Log::Error("{}\n{}\n{}", error, reason, stackTrace);
    }
};

}  // namespace Core
