#pragma once
// Colours a creature's faces: base colour, lighter belly, the species' markings (stripes, spots,
// patches, a saddle), darker feet and claws, and a little per-face jitter for the faceted look.
#include "content/creatures/loft.h"
#include "content/creatures/species_catalogue.h"

namespace content {

class BodyPainter {
 public:
  explicit BodyPainter(const SpeciesInfo& species) : s_(species) {}

  sc::Color Paint(PartKind part, const FaceSpot& spot) const;
  FaceColorFn For(PartKind part) const {
    return [this, part](const FaceSpot& spot) { return Paint(part, spot); };
  }
  // A flat colour with the same jitter (features).
  sc::Color Jitter(const sc::Color& c, const sc::Vector3& at) const;

 private:
  bool Marked(PartKind part, const FaceSpot& spot) const;
  const SpeciesInfo& s_;
};

}  // namespace content
