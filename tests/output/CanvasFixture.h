#pragma once
// A white image with a canvas on it, and ways to look at what was drawn.
#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <memory>

#include "platform/Canvas.h"

class CanvasTest : public ::testing::Test {
protected:
    QImage image{200, 120, QImage::Format_RGB32};
    std::unique_ptr<platform::Canvas> canvas;

    void SetUp() override
    {
        image.fill(Qt::white);
        canvas = std::make_unique<platform::Canvas>(image);
    }
    platform::Canvas& c() { return *canvas; }
    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    // The smallest rectangle holding every pixel that is not white; empty when none is.
    QRect drawn() const
    {
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255))
                    box |= QRect(x, y, 1, 1);
        return box;
    }
};
