#pragma once

#include "engine/objects/Component.h"

namespace Engine {
class Button;
}

namespace View {

class GridSystem;
class MapAnchorController;

/// Runs the lobby: its music and map, then gifts, consent, and whatever the missions or the features have to show.
/// It must start after the map, which has to hear of a change of planet.
class LobbyController final : public Engine::Component {
public:
    /// Draws the map again and offers the pending gifts.
    void UpdateView(bool scrollView);
    /// The earliest one; the others wait for the next visit.
    static void ShowGifts();

    static void ClickSound();
    static void ClickSoundBonusDown();
    static void ClickSoundBonusUp();
    static void OnBonusClicked();

    /// The grid on the same object.
    Ref<GridSystem> LobbyGrid() const;

    /// Gets its sound here and its action from the scene.
    Ref<Engine::Button> GoButton;
    Ref<Engine::Button> BonusButton;
    Ref<MapAnchorController> PlanetsView;
    float LobbyMusicPrefferedVolume = 1;  // a share of the player's music volume

private:
    void OnCreate() override;
    void OnStart() override;

    void AddCheatPanels();

    BOOST_DESCRIBE_CLASS(LobbyController, (Engine::Component),
                         (GoButton, BonusButton, PlanetsView, LobbyMusicPrefferedVolume, UpdateView), (), ())
};

}  // namespace View
