#pragma once

#include <utility>

namespace Core {

/// A disposable that holds a system resource, which must be released even when nobody calls `Dispose`.
class DisposableUnmanagedObject {
public:
    DisposableUnmanagedObject() = default;
    DisposableUnmanagedObject(const DisposableUnmanagedObject&) = delete;
    DisposableUnmanagedObject& operator=(const DisposableUnmanagedObject&) = delete;
    virtual ~DisposableUnmanagedObject() = default;

    virtual void Dispose() { CleanUp(true); }
    bool Disposed() const { return disposed_; }

protected:
    /// `clearAlsoManaged` is false when the object is already being destroyed: release the resource and call nobody.
    virtual void OnDispose(bool clearAlsoManaged) = 0;

    /// For the destructor of the class that overrides `OnDispose`; this base's own would come too late to reach it.
    void Finalize() { CleanUp(false); }

private:
    void CleanUp(bool clearAlsoManaged) {
        if (!std::exchange(disposed_, true)) OnDispose(clearAlsoManaged);
    }

    bool disposed_ = false;
};

}  // namespace Core
