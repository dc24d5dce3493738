#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Platform {

/// A kind of notification that the player can tell from the others.
struct NotificationChannel {
    enum class NotificationStyle { None, NoSound, Default, Popup };
    enum class PrivacyMode { Secret, Private, Public };

    std::string Id;
    std::string Name;
    std::string Description;
    NotificationStyle Style = NotificationStyle::Popup;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

struct Notification {
    std::optional<int> Id;
    std::string Group;  ///< A channel's id.
    std::string Title;
    std::string Body;
    std::string SmallIcon;
    /// At once when absent.
    std::optional<std::chrono::sys_time<std::chrono::microseconds>> DeliveryTime;
    /// Set by the service until the notification is delivered or cancelled.
    bool Scheduled = false;
};

/// Follows a notification that has been handed to the service.
using PendingNotification = std::shared_ptr<const Notification>;

/// Local notifications.
class INotifications {
public:
    enum OperatingMode { NoQueue = 0, Queue = 1, ClearOnForegrounding = 2, RescheduleAfterClearing = 4 };

    /// `mode` is a sum of `OperatingMode` flags.
    virtual void Initialize(int mode, std::vector<NotificationChannel> channels) = 0;

    /// Replaces a scheduled one of the same id.
    virtual PendingNotification ScheduleNotification(Notification notification) = 0;
    /// One that is still to come.
    virtual void CancelNotification(int id) = 0;
    /// One that has been delivered.
    virtual void DismissNotification(int id) = 0;

protected:
    ~INotifications() = default;
};

}  // namespace Platform
