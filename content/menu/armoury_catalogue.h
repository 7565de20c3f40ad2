#pragma once
// What the armoury shows of each gun: name, the four display statistics and the price, and the
// 3D display model of gun n of a type. The armoury builder takes both from here only. Both types
// come from the gun catalogue (content/data/guns.json) and its models; should the catalogue be
// unreadable, the armoury shows stand-in sniper rifles and no assault rifles.
#include <string>
#include <vector>

namespace sc {
class GameObject;
}

namespace content {

struct ArmouryGun {
  std::string name;
  float accuracy = 0;    // percent
  float fireRate = 0;    // percent
  float reloadTime = 0;  // seconds
  float magazine = 0;
  int price = 0;  // coins; 0 for the gun owned from the start
};

struct ArmouryCatalogue {
  std::vector<ArmouryGun> snipers;
  std::vector<ArmouryGun> assaults;
};

ArmouryCatalogue LoadArmouryCatalogue();

// A display model of gun `gun` (1-based) of the type, built under `parent` at unit scale, its
// barrel along +X and its middle at the origin. Assault rifles must be in the catalogue.
sc::GameObject* BuildArmouryModel(bool sniper, int gun, sc::GameObject* parent);

}  // namespace content
