/*
 * Adds up frame times and drops the excess on a request: 30.02 restarts from 0, not 0.02.
 */
#include "publisher/Add30AD.h"

#include "engine/core/Engine.h"
#include "publisher/OpenAD.h"

namespace ng {

void Add30AD::OnFrame() {
    addAD += Time::deltaTime();
    if (addAD > kIntervalSeconds) {
        OpenAD::Instance().YSAD("Show30s", false);
        addAD = 0.0f;
    }
}

}  // namespace ng
