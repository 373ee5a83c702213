#include "Art.h"

namespace art {

QImage picture(const QString&) { return {}; }
QStringList pictureNames() { return {}; }

const std::vector<QImage>& Ikonky()
{
    static const std::vector<QImage> icons = [] {
        std::vector<QImage> v;
        for (int i = 0; i < 41; ++i) {
            QImage img(16, 16, QImage::Format_ARGB32);
            img.fill(Qt::transparent);
            v.push_back(img);
        }
        return v;
    }();
    return icons;
}

const std::vector<QImage>& ILMenu()
{
    static const std::vector<QImage> icons;
    return icons;
}

} // namespace art
