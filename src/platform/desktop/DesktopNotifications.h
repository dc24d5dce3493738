#pragma once

#include "engine/objects/Component.h"
#include "platform/INotifications.h"

namespace Platform {

class Sheet;

/// Delivers notifications as a banner in the game's window, one at a time. None outlives the run.
class DesktopNotifications final : public Engine::Component, public INotifications {
public:
    void Initialize(int mode, std::vector<NotificationChannel> channels) override;

    /// One for an unknown channel is not scheduled.
    PendingNotification ScheduleNotification(Notification notification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;

    const std::vector<std::shared_ptr<Notification>>& Scheduled() const { return scheduled_; }

private:
    void OnUpdate() override;
    void OnDestroy() override { RemoveBanner(); }

    void Show(const Notification& notification);
    void RemoveBanner();

    std::vector<NotificationChannel> channels_;
    std::vector<std::shared_ptr<Notification>> scheduled_;
    Ref<Sheet> banner_;
    std::optional<int> bannerId_;
};

}  // namespace Platform
