#include "support/MeteorPilot.h"

#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/draw/Camera.h"
#include "engine/objects/World.h"
#include "slots/view/bonus/meteor/Enemy.h"
#include "slots/view/bonus/meteor/Player.h"
#include "slots/view/bonus/meteor/Projectile.h"
#include "slots/view/bonus/meteor/Scenery.h"

namespace Testing {

using Engine::Vec2;
using Engine::Vec3;
using namespace SlotsEngine;

// Of the places along the bottom, the one under an enemy where no shot or enemy is about to fall.
void MeteorPilot::Steer() {
    const auto ship = Player::Instance();
    const auto camera = Engine::Camera::Main();
    if (!ship || !camera) return Release();
    const Vec3 at = ship->Object().Position();
    std::vector<Vec3> threats;
    for (const auto& shot : Engine::FindAllInScene<Projectile>()) {
        if (shot->enemyBullet) threats.push_back(shot->Object().Position());
    }
    std::vector<std::pair<Vec3, float>> prey;  // and how much it is wanted
    for (const auto& enemy : Engine::FindAllInScene<Enemy>()) {
        const Vec3 there = enemy->Object().Position();
        if (there.y < at.y + 250) {
            threats.push_back(there);
        } else {
            prey.emplace_back(there, 3.0f);
        }
    }
    for (const auto& powerUp : Engine::FindAllInScene<Bonus>()) prey.emplace_back(powerUp->Object().Position(), 8.0f);
    float bestX = at.x;
    float bestScore = -1e9f;
    for (float x = -840; x <= 840; x += 30) {
        float score = -std::abs(x - at.x) * 0.002f;  // stay put when all else is equal
        for (const Vec3& threat : threats) {
            const float dy = threat.y - at.y;
            if (dy < -60 || dy > 520) continue;
            // Whatever stands between the ship and its place threatens the way there too.
            const float dx = std::max(0.0f, std::abs(threat.x - x) - 20);
            score -= 60 * std::exp(-dx * dx / (2 * 70 * 70)) * (600 - dy) / 600;
        }
        for (const auto& [target, want] : prey) score += want * std::exp(-std::pow(target.x - x, 2.0f) / (2 * 60 * 60));
        if (score > bestScore) std::tie(bestScore, bestX) = std::pair(score, x);
    }
    const Vec3 screen = camera->WorldToScreen(Vec3(bestX, -360, 0));
    if (!std::exchange(isHeld_, true)) {
        send_(Engine::PointerPressed{Vec2(screen)});
    } else {
        send_(Engine::PointerMoved{Vec2(screen)});
    }
}

void MeteorPilot::Release() {
    if (std::exchange(isHeld_, false)) send_(Engine::PointerReleased{Vec2(0)});
}

}  // namespace Testing
