#pragma once
// Who closes a visit. A served customer's visit ends in two events in either
// order: its walk-out ends, and its coins are paid. Whichever comes last
// brings the next customer or, once the level's customers are served, decides
// the level's result; the other one only waits. Decisions only, no actions.

namespace pk {

enum class VisitClose {
    Wait,         ///< the other event has still to come
    NextCustomer, ///< customers still to come
    LevelResult,  ///< every customer served and paid
};

/// The walk-out has ended. `customerCount` already counts this customer;
/// `coinsPending`: its coins lie on the counter or are still being paid.
VisitClose afterWalkOut(int customerCount, int customerNo, bool coinsPending);

/// The coins have been paid. `customerCount` counts this customer only once
/// it has walked out, which `customerGone` (ServingScript.isReady) tells.
VisitClose afterCoins(int customerCount, int customerNo, bool coinsPending, bool customerGone);

} // namespace pk
