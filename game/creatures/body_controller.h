#pragma once
// What every dinosaur model's body controller carries, so a creature viewer can drive any
// species through one type: `AI` (set: input is ignored), the body and eye skin indexes, the
// forced level of detail, the uniform size and the triangle count of the mesh on show.
//
// The species controllers (rap_cs, anky_csDino, SpeciesBodyController) derive from it and share
// the helpers below. Sizes: `scale` 0.25 stands a creature at life size (the models are built
// at four body units per metre under their root).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/image.h"
#include "engine/core/object.h"
#include "engine/render/material.h"

namespace sc {
class LODGroup;
class SkinnedMeshRenderer;
}  // namespace sc

namespace game {

class BodyController : public sc::Component {
 public:
  enum class skinselect : int { SkinA = 0, SkinB = 1, SkinC = 2 };
  enum class eyesselect : int {
    Type0, Type1, Type2, Type3, Type4, Type5, Type6, Type7,
    Type8, Type9, Type10, Type11, Type12, Type13, Type14, Type15
  };
  enum class lodselect : int { Auto = -1, Lod_0 = 0, Lod_1 = 1, Lod_2 = 2 };

  static constexpr float kLifeSizeScale = 0.25f;

  std::vector<sc::ImagePtr> skin;  // body textures, by BodySkin
  std::vector<sc::ImagePtr> eyes;  // eye textures, by EyesSkin
  float scale = kLifeSizeScale;
  skinselect BodySkin = skinselect::SkinA;
  eyesselect EyesSkin = eyesselect::Type0;
  lodselect LodLevel = lodselect::Auto;
  std::string infos;  // "<n> triangles" of the last visible mesh
  bool AI = false;

 protected:
  // Every skinned mesh among the descendants, with the two materials each shows at creation
  // (the model gives each creature its own body and eye materials), and the level-of-detail
  // group on this object.
  void TakeMeshes();
  // Material 0 of each mesh gets skin[BodySkin], material 1 eyes[EyesSkin] (an index past the
  // end of its list leaves that material as it is).
  void ApplySkins();
  // infos = the triangle count of the last visible mesh; rebuilt only when it changes.
  void ShowTriangleCount();
  // Forces the level-of-detail group to LodLevel (Auto returns it to choosing by distance).
  void ForceLodLevel();
  void ApplyScale();

  struct MeshSlot {
    sc::Ref<sc::SkinnedMeshRenderer> renderer;
    sc::MaterialPtr body, eyes;  // null when the mesh shows fewer materials
  };
  std::vector<MeshSlot> rend;
  sc::Ref<sc::LODGroup> lods;

 private:
  size_t shownTriangles_ = 0;
};

}  // namespace game
