#pragma once

#include <memory>

namespace Core {

/// Something whose clean-up is asked for explicitly and runs once: a timer, a subscription, a loader.
/// Merely dropping it does not dispose it.
class DisposableObject {
public:
    DisposableObject() = default;
    DisposableObject(const DisposableObject&) = delete;
    DisposableObject& operator=(const DisposableObject&) = delete;
    virtual ~DisposableObject() = default;

    virtual void Dispose();

    /// True once `OnDispose` has returned.
    bool IsDisposed() const { return isDisposed_; }

protected:
    virtual void OnDispose() = 0;

private:
    bool isDisposed_ = false;
    bool isDisposing_ = false;
};

/// What starting a timer or binding a handler gives back: `Dispose` cancels it, and it need not be kept otherwise.
using DisposeToken = std::shared_ptr<DisposableObject>;

}  // namespace Core
