/*
 * Keeps the texts and the last notification sent, and passes scheduling and removal to the game's
 * NotificationsManager under one id.
 */
#include "server/integrations/PushNotify.h"

#include "core/GameCore.h"
#include "platform/INotifications.h"
#include "util/time/TimeUtils.h"

namespace Core {

void PushNotify::Create(std::string title, std::string message) {
    title_ = std::move(title);
    body_ = std::move(message);
}

bool PushNotify::Send(int64_t delayTimestamp) {
    // Clears the way for the new one, which takes the same id.
    if (pendingNotif_ && pendingNotif_->Scheduled) Cancel();
    pendingNotif_ = Game().NotificationsManager->ScheduleNotification({
        .Id = notificationId_,
        .Group = groupId_,
        .Title = title_,
        .Body = body_,
        .SmallIcon = "logo_s",
        .DeliveryTime = TimeUtils::GetDateTimeUTC(double(delayTimestamp)),
    });
    return pendingNotif_->Scheduled;
}

void PushNotify::Cancel() {
    // The pointer is emptied at the same time, so a second Cancel, or a Dismiss after it, does
    // nothing.
    if (std::exchange(pendingNotif_, nullptr)) Game().NotificationsManager->CancelNotification(notificationId_);
}

void PushNotify::Dismiss() {
    if (std::exchange(pendingNotif_, nullptr)) Game().NotificationsManager->DismissNotification(notificationId_);
}

}  // namespace Core
