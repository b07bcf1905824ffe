#pragma once
// How many of each toy the child has won, kept in the progress store under
// "ToyCount1" ... "ToyCount4": read back safely whatever the file holds, added to
// without ever wrapping round, and written through at once like every stored key.

#include "engine/scene/SceneServices.h" // callers hand over services().store()

#include <string>

namespace pk::toys {

inline constexpr int kKinds = 4; ///< "toy1" ... "toy4"

/// The count of toy `toy` (1 .. kKinds). A damaged value below 0 reads as 0:
/// nothing was won that the shelf could show. Any other toy number throws.
int won(const ProgressStore& store, int toy);
/// One more of toy `toy`, stored before it returns; the new count. A count at the
/// largest stored number stays there.
int addWon(ProgressStore& store, int toy);
/// The badge's text: the count, or "99+" past 99 (three digits would not fit).
std::string badgeText(int count);

} // namespace pk::toys
