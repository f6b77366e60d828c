// The one camera that looks at one screen region of the canvas at a time.
#pragma once

namespace platform {

struct Point3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Point3&, const Point3&) = default;
};

class Camera {
public:
    virtual ~Camera() = default;
    virtual void set_position(Point3 p) = 0;
    virtual Point3 position() const = 0;
};

}  // namespace platform
