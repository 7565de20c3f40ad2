#pragma once
// The two kinds of gun. The profile stores the kind of the next mission's gun as its integer
// ("GunTypeA"); LevelInfo::e_PlayerType mirrors it with None at 0.
namespace game {

enum class GunKind : int { Sniper = 1, Assault = 2 };

constexpr GunKind GunKindOf(int stored) { return static_cast<GunKind>(stored); }

constexpr const char* GunKindName(GunKind kind) { return kind == GunKind::Assault ? "Assault" : "Sniper"; }

}  // namespace game
