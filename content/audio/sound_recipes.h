#pragma once
// How each sound of the game is synthesised. Each recipe is deterministic (fixed seeds) and
// returns a normalised mono buffer; the sound library turns them into clips on first use.
#include "content/audio/synth.h"

namespace content::recipes {

// Weapons.
synth::Buffer RifleShot();
synth::Buffer AssaultShot();
synth::Buffer BoltClick();
synth::Buffer MagClick();
synth::Buffer MagOut();
synth::Buffer MagIn();
synth::Buffer ChargeClick();
synth::Buffer EmptyClick();
synth::Buffer ShellTinkle();
synth::Buffer Reload();
synth::Buffer ScopeZoom();
synth::Buffer BulletWhoosh();

// Creatures.
synth::Buffer Growl(int variant);
synth::Buffer Roar(int variant);
synth::Buffer RoarSmall();
synth::Buffer Chirp();
synth::Buffer Bite();
synth::Buffer Sniff();
synth::Buffer Swallow();
synth::Buffer DinoDie();
synth::Buffer DinoAttack();
synth::Buffer PteranodonScreech();

// Animals.
synth::Buffer DeerBleat();
synth::Buffer LionRoar();
synth::Buffer ZebraBark();
synth::Buffer HyenaWhoop();
synth::Buffer Grunt();
synth::Buffer Snort();
synth::Buffer ChestBeat();
synth::Buffer CamelGroan();

// Foley.
// Variant 0 is the creatures' step; the player's walk takes turns with the others.
synth::Buffer StepDirt(int variant = 0);
synth::Buffer StepSnow();
synth::Buffer StepSplash();
synth::Buffer BloodSplat();
synth::Buffer Heartbeat();

// Interface.
synth::Buffer UiClick();
synth::Buffer UiSwoosh();
synth::Buffer Coin();
synth::Buffer Unlock();
synth::Buffer Complete();
synth::Buffer Failed();

// Loops.
synth::Buffer MenuTheme();
enum class Landscape { Forest, Snow, Desert };
synth::Buffer Ambience(Landscape landscape);

}  // namespace content::recipes
