/*
 * Serves the program's pictures by name, along with two icon lists, drawing each set when it is
 * first asked for and then sharing it, so returned references stay valid while the program runs.
 */
#include "Art.h"

#include <QHash>

#include "Paint.h"

namespace art {
namespace {

struct Pictures {
    QHash<QString, QImage> byName;
    QStringList names;
};

// Drawn once, on first use, and kept for the life of the program.
const Pictures& pictures()
{
    static const Pictures all = [] {
        detail::Catalogue list;
        detail::addStripPictures(list);
        detail::addSkinPictures(list);
        detail::addMapPictures(list);
        detail::addGlyphPictures(list);
        Pictures p;
        for (auto& [name, image] : list) {
            p.names.append(name);
            // A name added twice is listed twice, but the later image replaces the earlier.
            p.byName.insert(name, image);
        }
        return p;
    }();
    return all;
}

} // namespace

// An unknown name gives a null image.
QImage picture(const QString& name) { return pictures().byName.value(name); }

QStringList pictureNames() { return pictures().names; }

const std::vector<QImage>& Ikonky()
{
    static const std::vector<QImage> icons = detail::drawPlaceIcons();
    return icons;
}

const std::vector<QImage>& ILMenu()
{
    static const std::vector<QImage> icons = detail::drawMenuIcons();
    return icons;
}

} // namespace art
