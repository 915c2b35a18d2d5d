/*
 * Forwards an advert name to the phone's host, ignoring the banner flag.
 */
#include "publisher/OpenAD.h"

#include "engine/app/PhoneHost.h"

namespace ng {

void OpenAD::YSAD(const std::string& actionName, bool /*openBanner*/) {
    PhoneHost::Request(actionName);
}

}  // namespace ng
