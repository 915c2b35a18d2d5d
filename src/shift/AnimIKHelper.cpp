/*
 * Passes its look-at callback on as layer 0, or does nothing without a customer.
 */
#include "shift/AnimIKHelper.h"

#include "shift/Customer.h"

namespace ng {

void AnimIKHelper::OnLookAt() {
    if (Customer* customer = customerObj.get()) customer->OnLookAtPass(0);
}

}  // namespace ng
