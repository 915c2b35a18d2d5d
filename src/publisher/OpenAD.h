#pragma once
// The advert request: asks the phone's host application to run its advert method of the given
// name. Which advert (if any) the name shows is the host's business; without a host, as on the
// desktop, the request is simply lost and nothing is logged.
#include <string>

#include "publisher/Singleton.h"

namespace ng {

class OpenAD : public Singleton<OpenAD> {
  public:
    // `openBanner` is carried for the host's protocol; nothing here depends on it.
    void YSAD(const std::string& actionName, bool openBanner);

  private:
    friend class Singleton<OpenAD>;
    OpenAD() = default;
};

}  // namespace ng
