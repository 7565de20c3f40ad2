#pragma once
// The plain daylight of the test and viewer scenes: a blue gradient sky, soft ambient light,
// linear fog into the horizon colour from `fogStart` to `fogEnd` metres, and one sun.
namespace content {

void BuildDaylightSky(float fogStart, float fogEnd);

}  // namespace content
