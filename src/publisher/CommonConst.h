#pragma once
// Fixed settings shared with the publisher's other titles. This build is the Chinese one.
#include "publisher/Singleton.h"

namespace ng {

class CommonConst : public Singleton<CommonConst> {
  public:
    bool isChinesization = true;
};

}  // namespace ng
