#pragma once
// A box along the world axes, as the physics queries bound their colliders with.
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <glm/glm.hpp>

namespace ng {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    // The stretch of a ray from `origin` along `direction` (any length but zero) inside the box,
    // in units of `direction` from the origin on; none when the ray never meets it. A ray that
    // starts inside enters at 0; one with a coordinate that is not a number misses.
    struct Span {
        float enter = 0.0f, leave = 0.0f;
    };
    std::optional<Span> RaySpan(const glm::vec3& origin, const glm::vec3& direction) const {
        Span span{0.0f, std::numeric_limits<float>::infinity()};
        for (int axis = 0; axis < 3; ++axis) {
            const float o = origin[axis], d = direction[axis];
            if (d == 0.0f) {
                if (!(o >= min[axis] && o <= max[axis])) return std::nullopt;
                continue;
            }
            float near = (min[axis] - o) / d, far = (max[axis] - o) / d;
            if (std::isnan(near) || std::isnan(far)) return std::nullopt;
            if (near > far) std::swap(near, far);
            span.enter = std::max(span.enter, near);
            span.leave = std::min(span.leave, far);
        }
        if (span.enter > span.leave) return std::nullopt;
        return span;
    }
};

}  // namespace ng
