#pragma once
// Shared flat-shaded props of the bystanders' camps (each built once, in metres, standing on the
// origin): a tent, a log to sit on, and a supply camp's crates, jeep and fire.
#include "engine/render/mesh.h"

namespace content {

// A four-sided tent with its pole, 3 m across.
sc::MeshPtr TentMesh();
// A log lying along X, its top at person::kSeatHeight.
sc::MeshPtr SeatLogMesh();
// The supply camp around a clear middle (where an attacker stands): two tents, stacked crates,
// fuel drums, a jeep and a ring of stones round a fire.
sc::MeshPtr SupplyCampMesh();

}  // namespace content
