/*
 * Decides from counts and flags alone what follows a walk-out or a payment, keeping no state of
 * its own.
 */
#include "restaurant/LevelCheck.h"

namespace pk {

VisitClose afterWalkOut(int customerCount, int customerNo, bool coinsPending) {
    if (coinsPending) return VisitClose::Wait;
    return customerCount >= customerNo ? VisitClose::LevelResult : VisitClose::NextCustomer;
}

VisitClose afterCoins(int customerCount, int customerNo, bool coinsPending, bool customerGone) {
    // Without the customerGone test, a fifth and last customer still walking out would be compared
    // as 4 >= 5 and wrongly bring a NextCustomer.
    if (coinsPending || !customerGone) return VisitClose::Wait;
    return customerCount >= customerNo ? VisitClose::LevelResult : VisitClose::NextCustomer;
}

} // namespace pk
