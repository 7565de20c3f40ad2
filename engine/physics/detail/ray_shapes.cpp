/*
 * Finds where a ray first enters a box, a sphere or a capsule by solving for s directly. The box
 * clips the ray between its pairs of faces, the sphere solves a quadratic, and the capsule
 * combines a quadratic for its side with RaySphere on both ends. d need not have unit length, as s
 * counts multiples of d. s and normal are left untouched when there is no hit.
 */
#include "engine/physics/detail/ray_shapes.h"

#include <cmath>

#include "engine/physics/detail/shape_math.h"

namespace sc::detail {

bool RayBox(const Vector3& o, const Vector3& d, const Vector3& h, float maxS, float& s,
            Vector3& normal) {
  float enter = -math::kInfinity, leave = math::kInfinity;
  int axis = -1;
  bool inside = true;
  for (int a = 0; a < 3; ++a) {
    if (std::fabs(o[a]) > h[a]) inside = false;
    if (std::fabs(d[a]) < 1e-20f) {
      if (std::fabs(o[a]) > h[a]) return false;
      continue;
    }
    // With o.x = -3, d.x = 2 and h.x = 1 the ray is between the x faces from s = 1 to s = 2.
    const float inv = 1.0f / d[a];
    float t0 = (-h[a] - o[a]) * inv, t1 = (h[a] - o[a]) * inv;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      axis = a;
    }
    if (t1 < leave) leave = t1;
    if (enter > leave) return false;
  }
  // axis stays -1 when d is zero on every axis, so there is no face to take a normal from.
  if (inside || axis < 0 || enter < 0.0f || enter > maxS) return false;
  s = enter;
  normal = Vector3(0.0f);
  normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float maxS, float& s,
               Vector3& normal) {
  const Vector3 oc = o - c;
  const float cc = glm::dot(oc, oc) - r * r;
  if (cc <= 0.0f) return false;  // starts inside
  const float a = glm::dot(d, d);
  const float b = glm::dot(oc, d);
  if (b >= 0.0f || a <= 0.0f) return false;  // moving away
  // b is half the usual linear coefficient, so the factors 4 and 2 of the quadratic formula drop
  // out.
  const float disc = b * b - a * cc;
  if (disc < 0.0f) return false;
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0.0f || t > maxS) return false;
  s = t;
  normal = (oc + d * t) / r;
  return true;
}

bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r,
                float maxS, float& s, Vector3& normal) {
  if (math::Distance(ClosestOnSegment(o, a, b), o) <= r) return false;  // starts inside
  // The first entry into the union is the earliest entry into its pieces: the side of the
  // cylinder (within the segment) and the two end spheres.
  bool hit = false;
  float best = maxS;
  Vector3 bestNormal(0.0f);
  const Vector3 ab = b - a;
  const float abab = glm::dot(ab, ab);
  if (abab > 1e-12f) {
    const Vector3 ao = o - a;
    const float abd = glm::dot(ab, d), abao = glm::dot(ab, ao);
    const float qa = abab * glm::dot(d, d) - abd * abd;
    const float qb = abab * glm::dot(ao, d) - abao * abd;
    const float qc = abab * glm::dot(ao, ao) - abao * abao - r * r * abab;
    const float disc = qb * qb - qa * qc;
    // qa is near zero for a ray parallel to the axis, which can then enter only through an end
    // sphere.
    if (qa > 1e-12f && disc >= 0.0f) {
      const float t = (-qb - std::sqrt(disc)) / qa;
      const float along = abao + t * abd;  // position along the axis, times |ab|
      if (t >= 0.0f && t <= best && along >= 0.0f && along <= abab) {
        const Vector3 p = o + d * t;
        const Vector3 onAxis = a + ab * (along / abab);
        hit = true;
        best = t;
        bestNormal = (p - onAxis) / r;
      }
    }
  }
  for (const Vector3& c : {a, b}) {
    float t;
    Vector3 n;
    // Passing best as the limit makes a sphere refuse entries beyond the hit already found.
    if (RaySphere(o, d, c, r, best, t, n) && (!hit || t < best)) {
      hit = true;
      best = t;
      bestNormal = n;
    }
  }
  if (!hit) return false;
  s = best;
  normal = math::Normalize(bestNormal);
  return true;
}

}  // namespace sc::detail
