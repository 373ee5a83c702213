/*
 * Paints a QImage in a widget and passes mouse and context-menu events to the callbacks the owner
 * has set. The setters ask for a repaint; an event with no callback goes on to QWidget's own
 * handling.
 */
#include "platform/okna/ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/Hlidej.h"

namespace platform {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void ImageBox::setPicture(const QImage& image)
{
    picture_ = image;
    update();
}

void ImageBox::makePicture(int width, int height, const QColor& fill)
{
    picture_ = QImage(width, height, QImage::Format_RGB32);
    picture_.fill(fill);
    update();
}

void ImageBox::paintEvent(QPaintEvent*)
{
    // With no picture set, the widget draws nothing of its own.
    if (picture_.isNull())
        return;
    QPainter p(this);
    // Stretching fills the whole widget and does not keep the picture's proportions.
    if (stretch_)
        p.drawImage(rect(), picture_);
    else
        p.drawImage(0, 0, picture_);
}

// The owner's handlers are entries from Qt: an error there ends the handler with an error box.
void ImageBox::mousePressEvent(QMouseEvent* e) { if (onMouseDown) ui::Hlidej([&] { onMouseDown(e); }); else QWidget::mousePressEvent(e); }
void ImageBox::mouseMoveEvent(QMouseEvent* e) { if (onMouseMove) ui::Hlidej([&] { onMouseMove(e); }); else QWidget::mouseMoveEvent(e); }
void ImageBox::mouseReleaseEvent(QMouseEvent* e) { if (onMouseUp) ui::Hlidej([&] { onMouseUp(e); }); else QWidget::mouseReleaseEvent(e); }
void ImageBox::mouseDoubleClickEvent(QMouseEvent* e) { if (onDoubleClick) ui::Hlidej([&] { onDoubleClick(e); }); else QWidget::mouseDoubleClickEvent(e); }
void ImageBox::contextMenuEvent(QContextMenuEvent* e) { if (onContextMenu) ui::Hlidej([&] { onContextMenu(e); }); else QWidget::contextMenuEvent(e); }

} // namespace platform
