/*
 * Holds scheduled notifications in a list and, on each update with no banner open, shows the first
 * that is due. The caller's handle and the list share one object, so clearing `Scheduled` here is
 * seen by the caller. Channels must be set first, or nothing gets scheduled.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/motion/Tween.h"
#include "platform/desktop/Sheet.h"

namespace Platform {
namespace {

constexpr float kBannerTime = 5;  // seconds, as long as its template's clip

bool IsDue(const std::shared_ptr<Notification>& notification) {
    // Both sides count seconds from the Unix epoch.
    const std::chrono::duration<double> now(Engine::Clock::UnixTime());
    return !notification->DeliveryTime || notification->DeliveryTime->time_since_epoch() <= now;
}

}  // namespace

void DesktopNotifications::Initialize(int /*mode*/, std::vector<NotificationChannel> channels) {
    channels_ = std::move(channels);
}

PendingNotification DesktopNotifications::ScheduleNotification(Notification notification) {
    // The old one goes even if the new one is then refused for its channel.
    if (notification.Id) CancelNotification(*notification.Id);
    notification.Scheduled = std::ranges::count(channels_, notification.Group, &NotificationChannel::Id) > 0;
    const auto pending = std::make_shared<Notification>(std::move(notification));
    if (pending->Scheduled) scheduled_.push_back(pending);
    return pending;
}

void DesktopNotifications::CancelNotification(int id) {
    const auto found = std::ranges::find(scheduled_, id, &Notification::Id);
    if (found == scheduled_.end()) return;
    (*found)->Scheduled = false;
    scheduled_.erase(found);
}

void DesktopNotifications::DismissNotification(int id) {
    if (bannerId_ == id) RemoveBanner();
}

void DesktopNotifications::OnUpdate() {
    // Takes the first in scheduling order, not the earliest time: with A for 20 and then B for 10,
    // A is shown first at 25.
    const auto due = std::ranges::find_if(scheduled_, IsDue);
    if (banner_ || due == scheduled_.end()) return;
    // Copied before the erase, which invalidates `due`.
    const auto notification = *due;
    scheduled_.erase(due);
    notification->Scheduled = false;
    Show(*notification);
}

void DesktopNotifications::Show(const Notification& notification) {
    banner_ = Sheet::Open("NotificationBanner");
    bannerId_ = notification.Id;
    banner_->SetText("Title", notification.Title);
    banner_->SetText("Body", notification.Body);
    // Bound to this banner, so its timer can't close a later one.
    Engine::Tween::Timer(kBannerTime).OnComplete(Bind(banner_, &Sheet::Decline));
}

void DesktopNotifications::RemoveBanner() {
    if (banner_) banner_->Decline();
}

}  // namespace Platform
