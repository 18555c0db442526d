#pragma once
// Gives a canvas its page orientation back when a printout that turns its pages ends,
// however it ends (also by an exception).

#include "Canvas.h"

namespace platform {

class OrientationKept {
public:
    explicit OrientationKept(Canvas& canvas) : canvas_(canvas), landscape_(canvas.landscape()) {}
    ~OrientationKept() { canvas_.setLandscape(landscape_); }
    OrientationKept(const OrientationKept&) = delete;
    OrientationKept& operator=(const OrientationKept&) = delete;

private:
    Canvas& canvas_;
    bool landscape_;
};

} // namespace platform
