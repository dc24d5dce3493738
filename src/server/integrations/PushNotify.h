#pragma once

#include <memory>
#include <string>

namespace Platform {
struct Notification;
}

namespace Core {

/// One of the game's local notifications. Its fixed id lets it be replaced, cancelled and dismissed.
class PushNotify {
public:
    /// `groupId` is a channel's id.
    PushNotify(std::string groupId, int notificationId)
        : groupId_(std::move(groupId)), notificationId_(notificationId) {}

    /// Sets the texts; nothing is scheduled.
    void Create(std::string title, std::string message);
    /// For a Unix time, in place of the one sent before. Gives whether it is scheduled.
    bool Send(int64_t delayTimestamp);

    // Both do nothing unless this very object has sent it.
    /// Before its delivery.
    void Cancel();
    /// After its delivery.
    void Dismiss();

private:
    std::string groupId_;
    int notificationId_;
    std::string title_;
    std::string body_;
    std::shared_ptr<const Platform::Notification> pendingNotif_;
};

}  // namespace Core
