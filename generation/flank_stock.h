#pragma once

namespace palvex {
class Gear;
}

namespace palvex::generation {

// Turns the gear into the thicker one that a stock s left on each flank (measured normal to the
// flank) makes: the base space angle narrows by twice the angle that s / cos(base helix angle)
// spans on the base circle, and the gear takes the profile shift of that space angle. The gear
// must give its thickness as a normal profile-shift coefficient; it keeps that kind.
void LeaveFlankStock(Gear& gear, double stock);

}  // namespace palvex::generation
