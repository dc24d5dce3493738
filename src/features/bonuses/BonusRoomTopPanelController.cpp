/*
 * Plays an intro as a coroutine that OnStart launches: after a short delay it builds one sequence
 * of tweens. The shield's moves are appended and run one after the other, while the tiles are
 * inserted at set times and may overlap them. The sequence is kept in a member so that OnDestroy
 * can kill it.
 */
#include "features/bonuses/BonusRoomTopPanelController.h"

namespace Features {
namespace {

using Engine::Ease;
using Engine::Tween;

constexpr double kStartDelay = 0.1;  // seconds
constexpr float kShieldDrop = -185;
constexpr float kShieldBounce = 40;
constexpr float kTileShare = 0.3f;  // of `duration`, for the bounce and each tile
constexpr std::array<float, BonusRoomTopPanelController::kTilePairs> kTileSlides = {100, 90, 70, 50};

Tween MoveBy(const Ref<SceneObject>& object, Engine::Vec3 by, float seconds, Ease ease) {
    // Relative, so each object moves from wherever the layout has put it.
    return Tween::LocalMove(object, by, seconds).SetRelative().SetEase(ease);
}

}  // namespace

void BonusRoomTopPanelController::OnStart() {
    StartRoutine(PlayIntro());
}

Routine BonusRoomTopPanelController::PlayIntro() {
    co_await Engine::Seconds(kStartDelay);
    // With the default duration of 0.5 this is 0.15: the shield lands at 0.5 and settles at 0.65,
    // 145 below its start, and the last tiles stop at 0.95.
    const float tileSeconds = duration * kTileShare;
    sequence_ = Engine::Sequence(this);
    if (TopShield) {
        sequence_.Append(MoveBy(TopShield, {0, kShieldDrop, 0}, duration, Ease::InExpo));
        sequence_.Append(MoveBy(TopShield, {0, kShieldBounce, 0}, tileSeconds, Ease::InSine));
    }
    const std::array starts = {FirstTileDuration, SecondTileDuration, ThirdTileDuration, FourthTileDuration};
    for (size_t pair = 0; pair < kTilePairs; ++pair) {
        if (LeftTiles[pair]) {
            sequence_.Insert(starts[pair],
                             MoveBy(LeftTiles[pair], {-kTileSlides[pair], 0, 0}, tileSeconds, Ease::InBack));
        }
        if (RightTiles[pair]) {
            sequence_.Insert(starts[pair],
                             MoveBy(RightTiles[pair], {kTileSlides[pair], 0, 0}, tileSeconds, Ease::InBack));
        }
    }
}

void BonusRoomTopPanelController::OnDestroy() {
    sequence_.Kill();
}

}  // namespace Features
