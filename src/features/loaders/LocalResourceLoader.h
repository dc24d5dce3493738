#pragma once

#include "core/timers/IDelayedCallService.h"
#include "engine/content/Resources.h"
#include "features/loaders/AbstractLoader.h"
#include "util/log/AppLogger.h"

namespace Features {

/// Loads a built-in template with a `T` on it, at the timers' next pass. One that is missing is no failure: the feature
/// goes on without it.
template <class T>
class LocalResourceLoader final : public AbstractLoader<T, Ref<T>> {
public:
    LocalResourceLoader(std::string promoId, std::string resPath, AbstractLoader<T, Ref<T>>::DataCallback dataCallback)
        : AbstractLoader<T, Ref<T>>(std::move(promoId), std::move(dataCallback)), path_(std::move(resPath)) {}

    void Load() override {
        if (this->BeginLoading()) Core::Timers().DoInMainThread(Bind(this, &LocalResourceLoader::LoadNow));
    }

    Routine GetLoadEnumerator() override {
        Load();
        co_return;
    }

private:
    void LoadNow() {
        if (path_.empty()) {
            Core::AppLogger::LogError("Could not load asset with empty pathName.");
            return this->Finish(nullptr);
        }
        try {
            this->Finish(Engine::Resources::FindTemplate<T>(path_));
        } catch (const Engine::DataError& error) {
            Core::AppLogger::LogErrorCh(this->PromoId(), "Could not load asset from resources: {}\n{}", path_,
                                        error.what());
            this->Finish(nullptr, true);
        }
    }

    std::string path_;
};

}  // namespace Features
