#pragma once
// The strip image's canvas. The strip is drawn by many routines one after another, and each
// leaves the pen, the brush and the font as the next one finds them, as on one long-lived
// canvas; the state is kept here between the drawings. A guard opens the canvas on the strip
// image, or shares the one already open, and repaints the strip when the outermost closes.
#include <memory>

#include "platform/Canvas.h"

class PlatnoPasu {
public:
    PlatnoPasu();
    ~PlatnoPasu();
    PlatnoPasu(const PlatnoPasu&) = delete;
    PlatnoPasu& operator=(const PlatnoPasu&) = delete;

    platform::Canvas& operator*() const { return *platno_; }
    platform::Canvas* operator->() const { return platno_; }

private:
    std::unique_ptr<platform::Canvas> vlastni_;
    platform::Canvas* platno_ = nullptr;
};
