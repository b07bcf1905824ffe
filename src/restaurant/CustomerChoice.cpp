/*
 * Turns a raw draw into a customer index, while the caller keeps the last draw.
 */
#include "restaurant/CustomerChoice.h"

namespace pk {

int customerAfter(int draw, int& prevCustomer, int customerCount) {
    if (draw != prevCustomer) {
        prevCustomer = draw;
        return draw;
    }
    // With 3 customers, draws 0, 0, 2 give 0, 2, 2, because prevCustomer stays 0 after the
    // substitute.
    return draw == 0 ? customerCount - 1 : draw - 1;
}

} // namespace pk
