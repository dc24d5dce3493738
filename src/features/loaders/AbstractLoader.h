/*
 * Splits a loader into its state and its data. BaseLoader keeps the flags and handlers, and
 * AbstractLoader adds the typed result. A concrete loader calls BeginLoading, fetches, and passes
 * the outcome to Finish, which tells the owner of the data first and the load handlers after that.
 */
#pragma once

#include <typeinfo>

#include "features/loaders/ILoader.h"

namespace Features {

/// A loader's flags and handlers.
class BaseLoader : public ILoader, public std::enable_shared_from_this<BaseLoader> {
public:
    const std::string& PromoId() const { return promoId_; }

    bool IsRequested() const final { return isRequested_; }
    bool IsLoaded() const override { return isLoaded_; }
    bool IsFailed() const final { return isFailed_; }
    const std::string& ResourceType() const final { return resourceType_; }

    void AddLoadHandler(Handler handler) final;
    void RemoveLoadHandler(const Handler& handler) final { loadHandlers_.Remove(handler); }
    void ClearLoadHandlers() { loadHandlers_.Clear(); }

protected:
    BaseLoader(std::string promoId, const std::type_info& resourceType);

    void OnDispose() override { ClearLoadHandlers(); }

    /// False when loading has begun before.
    bool BeginLoading();
    // A failed load counts as loaded too, so IsLoaded alone does not mean that there is data.
    void EndLoading(bool failed);
    void InvokeLoadHandlers();

private:
    std::string promoId_;
    std::string resourceType_;
    Event<ILoader&> loadHandlers_;
    bool isRequested_ = false;
    bool isLoaded_ = false;
    bool isFailed_ = false;
};

/// A loader of a `T`, which it holds by a `Handle`.
template <class T, class Handle = std::shared_ptr<T>>
class AbstractLoader : public BaseLoader {
public:
    /// Gets the data when loading ends, or an empty handle.
    using DataCallback = Callback<void(const Handle&)>;

    const Handle& GetData() const { return data_; }

protected:
    AbstractLoader(std::string promoId, DataCallback dataCallback)
        : BaseLoader(std::move(promoId), typeid(T)), dataCallback_(std::move(dataCallback)) {}

    void SetData(Handle data) { data_ = std::move(data); }

    void Finish(Handle data, bool failed = false) {
        // A result that arrives after disposal is dropped, and neither the data callback nor a
        // handler hears of it.
        if (IsDisposed()) return;
        EndLoading(failed);
        data_ = std::move(data);
        // Runs at once, also after a failure, when it usually gets an empty handle. The handlers
        // come at a later pass, so they find the flags set and the data already delivered.
        dataCallback_(data_);
        InvokeLoadHandlers();
    }

private:
    Handle data_;
    DataCallback dataCallback_;
};

}  // namespace Features
