#pragma once
// Checks an interface as it is drawn on the current Screen: every button and label that can be
// seen (switched on, not at zero scale, not fully transparent, not clipped away and not under a
// panel that takes the touches above it) stays on the screen, no two of them overlap (a label
// over its own button is fine), no picture drawn later covers part of a label, and every label's
// text fits its rect and the panel it sits on.
#include <string>
#include <vector>

namespace sc {
class World;
}

namespace sc::test {

// What is wrong, one line per fault, naming the objects; empty when the layout is tidy.
std::vector<std::string> LayoutProblems(World& world);

}  // namespace sc::test
