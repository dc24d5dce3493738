/*
 * Loads a feature's model with one server request. Load starts GetLoadEnumerator as a routine of
 * its own, while start-up can await the same routine directly, and BeginLoading lets only the
 * first of them send. Both the answer and an error end in Finish.
 */
#pragma once

#include "core/GameCore.h"
#include "core/timers/IDelayedCallService.h"
#include "features/loaders/AbstractLoader.h"
#include "server/requests/RequestBuilder.h"
#include "util/log/AppLogger.h"

namespace Features {

/// Asks an endpoint for a promo id's model. A failure goes to the game core as well as to the feature.
template <class T>
class BaseFeatureDataLoader final : public AbstractLoader<T> {
public:
    BaseFeatureDataLoader(std::string promoId, std::string_view serverEndPoint,
                          AbstractLoader<T>::DataCallback dataCallback)
        : AbstractLoader<T>(std::move(promoId), std::move(dataCallback)), serverEndPoint_(serverEndPoint) {}

    void Load() override {
        if (this->IsRequested()) return;
        // Returns before the loader is marked as requested, so a later Load can still succeed.
        if (!Core::GameCore::Active()) {
            return Core::AppLogger::LogError("FeatureResource loading failed: GameCore not active.");
        }
        Core::Timers().StartRoutine(GetLoadEnumerator());
    }

    Routine GetLoadEnumerator() override {
        // A second caller returns at once and does not wait for the request that is already
        // running.
        if (!this->BeginLoading()) co_return;
        // Kept in a member so that OnDispose can stop a request under way.
        loadRoutine_ = CreateRequest().template GetSendEnumerator<T>(
            Bind(this, [this](std::shared_ptr<T> data) { this->Finish(std::move(data)); }),
            Bind(this, &BaseFeatureDataLoader::OnErrorCallback));
        co_await loadRoutine_;
    }

private:
    void OnDispose() override {
        AbstractLoader<T>::OnDispose();
        loadRoutine_.Stop();
    }

    Core::RequestModel CreateRequest() const {
        // The prices endpoint gets a plain request for the promo id, without the sync flag that
        // the others carry.
        if (serverEndPoint_ == Core::ServerEndPoints::Prices) {
            return Core::RequestBuilder(this->PromoId()).CreateRequest(serverEndPoint_);
        }
        return Core::RequestBuilder::PromoId(this->PromoId()).SetSync(true).CreateRequest(serverEndPoint_);
    }

    void OnErrorCallback(Core::ServerError error, const Core::OnLoadingFailed& report) {
        // The game core hears of the error first. Finish then marks the loader as failed, which
        // the feature learns through its load handler.
        report(Core::Enums::ServerErrorToAppFail(error));
        this->Finish(nullptr, true);
    }

    std::string serverEndPoint_;
    Routine loadRoutine_;
};

}  // namespace Features
