// What the in-level flow reads of the level being played. The level's game
// controller lives above the interface, so it implements this and the scene
// hands it to the UIHandler.
#pragma once

namespace Kestrel::UserInterface {

class ILevelProgress {
public:
    virtual ~ILevelProgress() = default;
    // The level number being played, 1..10.
    virtual int CurrentLevel() const = 0;
    // Coins for completing the open level the first time.
    virtual int LevelRewardCoins() const = 0;
};

}  // namespace Kestrel::UserInterface
