#pragma once
// The rule that keeps one character from coming twice in a row: a draw equal
// to the last one drawn is replaced by its neighbour below (0 by 2). Only the
// rule; the draws themselves are ServingScript's.

namespace pk {

/// The customer index to use for `draw`. A fresh draw becomes `prevCustomer`;
/// a substitute does not, so the substitute may come twice in a row.
int customerAfter(int draw, int& prevCustomer, int customerCount = 3);

} // namespace pk
