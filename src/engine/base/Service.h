#pragma once

#include <utility>

namespace Engine {

namespace Detail {

template <class T>
inline T* serviceInstance = nullptr;

void OnServiceMade(void (*destroy)());

}  // namespace Detail

/// Makes this run's one `T` from arguments, before anything has asked for it.
template <class T, class Made = T, class... Args>
T& MakeService(Args&&... args) {
    delete std::exchange(Detail::serviceInstance<T>, new Made(std::forward<Args>(args)...));
    Detail::OnServiceMade([] { delete std::exchange(Detail::serviceInstance<T>, nullptr); });
    return *Detail::serviceInstance<T>;
}

/// This run's `T`, if it has been made.
template <class T>
T* FindService() {
    return Detail::serviceInstance<T>;
}

/// This run's one `T`, made at first use. Whatever would otherwise be a mutable static is a service, so that it ends
/// with the run and a test can restart the game inside one process. Main thread only.
template <class T>
T& Service() {
    T* const found = FindService<T>();
    return found ? *found : MakeService<T>();
}

/// Ends the run's services, the newest first.
void DestroyServices();

}  // namespace Engine
