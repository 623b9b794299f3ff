// The game's item database, as the JSON document the resources hold.
// Guns are listed in the menu's gun order and carry the magazine (rounds
// loaded, starting full) and fire-mode (SemiAuto 2, Burst 4, FullAuto 8)
// properties the weapons read. Stack sizes of ammunition bound how much of
// it one container can hold.
#include "content/items/ItemDatabaseDocument.h"

namespace Kestrel::Content {

// The returned pointer refers to a string literal, so it stays valid for the whole run and must
// not be freed. Names in the text act as keys for other code: LookOfCategory matches a category by
// its exact name to choose a pickup's size, colour and target containers, and the pouch, heals and
// belt recipes list categories by the constants in ItemNames. Renaming a category here without its
// constant would, for example, turn its pickups into the default grey box aimed at the ammunition
// pouch. Item names such as "Pistol Ammo" are repeated in ItemNames too and must keep their spaces
// and capitals.
const char* ItemDatabaseDocument() {
    // The raw string ends at its json delimiter, so quotes and brackets in the text need no
    // escapes, and a backslash would reach the JSON reader as it stands. Notes cannot go inside,
    // as JSON has no comments. Stack sizes and magazines belong together with the pouch recipe:
    // its 60 Pistol Ammo fit in one stack of 120 and refill the Pistol's 12-round magazine five
    // times, but the Uzi's 32 rounds not quite twice. With a stackSize below the matching starting
    // count, that reserve would no longer fit in one stack.
    return R"json({
  "properties": ["Magazine", "FireMode"],
  "categories": [
    {
      "name": "Guns",
      "items": [
        {"name": "Pistol", "icon": "Pistol", "descriptions": ["A light sidearm that never lets you down."],
         "properties": [{"name": "Magazine", "current": 12}, {"name": "FireMode", "current": 2}]},
        {"name": "Revolver", "icon": "Revolver", "descriptions": ["Six heavy rounds, one at a time."],
         "properties": [{"name": "Magazine", "current": 6}, {"name": "FireMode", "current": 2}]},
        {"name": "Uzi", "icon": "Uzi", "descriptions": ["Sprays pistol rounds at a furious rate."],
         "properties": [{"name": "Magazine", "current": 32}, {"name": "FireMode", "current": 8}]},
        {"name": "Shotgun", "icon": "Shotgun", "descriptions": ["A wall of pellets at close range."],
         "properties": [{"name": "Magazine", "current": 8}, {"name": "FireMode", "current": 2}]},
        {"name": "AK47", "icon": "AK47", "descriptions": ["A rugged rifle for long fights."],
         "properties": [{"name": "Magazine", "current": 30}, {"name": "FireMode", "current": 8}]},
        {"name": "M4", "icon": "M4", "descriptions": ["An accurate rifle that fires in bursts."],
         "properties": [{"name": "Magazine", "current": 30}, {"name": "FireMode", "current": 4}]},
        {"name": "Sniper", "icon": "Sniper", "descriptions": ["One shot, one zombie, at any distance."],
         "properties": [{"name": "Magazine", "current": 5}, {"name": "FireMode", "current": 2}]},
        {"name": "Minigun", "icon": "Minigun", "descriptions": ["Spins up and shreds everything ahead."],
         "properties": [{"name": "Magazine", "current": 100}, {"name": "FireMode", "current": 8}]}
      ]
    },
    {
      "name": "Ammo",
      "items": [
        {"name": "Pistol Ammo", "stackSize": 120, "icon": "Pistol Ammo",
         "descriptions": ["Rounds for the pistol and the uzi."]},
        {"name": "Revolver Ammo", "stackSize": 48, "icon": "Revolver Ammo",
         "descriptions": ["Heavy rounds for the revolver."]},
        {"name": "Shotgun Shells", "stackSize": 48, "icon": "Shotgun Shells",
         "descriptions": ["Shells for the shotgun."]},
        {"name": "Rifle Ammo", "stackSize": 180, "icon": "Rifle Ammo",
         "descriptions": ["Rounds for the AK47 and the M4."]},
        {"name": "Sniper Ammo", "stackSize": 30, "icon": "Sniper Ammo",
         "descriptions": ["Long rounds for the sniper rifle."]},
        {"name": "Minigun Ammo", "stackSize": 500, "icon": "Minigun Ammo", "descriptions": ["A belt for the minigun."]},
        {"name": "Rocket", "stackSize": 6, "icon": "Rocket", "descriptions": ["A rocket for the launcher."]},
        {"name": "Bolt", "stackSize": 20, "icon": "Bolt",
         "descriptions": ["A crossbow bolt; pull it out of what it hit and shoot it again."]}
      ]
    },
    {
      "name": "Melee",
      "items": [
        {"name": "Machete", "icon": "Machete", "descriptions": ["Quiet, and it never runs dry."]}
      ]
    },
    {
      "name": "Throwables",
      "items": [
        {"name": "Grenade", "stackSize": 5, "icon": "Grenade", "descriptions": ["Pull the pin, count to three."]}
      ]
    },
    {
      "name": "Launchers",
      "items": [
        {"name": "Crossbow", "icon": "Crossbow", "descriptions": ["Silent, and its bolts can be used again."],
         "properties": [{"name": "Magazine", "current": 1}, {"name": "FireMode", "current": 2}]},
        {"name": "Rocket Launcher", "icon": "Rocket Launcher", "descriptions": ["Clears a street in one shot."],
         "properties": [{"name": "Magazine", "current": 1}, {"name": "FireMode", "current": 2}]}
      ]
    },
    {
      "name": "Heals",
      "items": [
        {"name": "Medkit", "icon": "Medkit", "descriptions": ["Patches you up in a few seconds."]}
      ]
    },
    {
      "name": "Tools",
      "items": [
        {"name": "Compass", "icon": "Compass", "descriptions": ["Always points north."]},
        {"name": "Flashlight", "icon": "Flashlight", "descriptions": ["Lights the way in the dark."]}
      ]
    }
  ]
})json";
}

}  // namespace Kestrel::Content
