#include "platform/okna/ImageBox.h"

#include <QMouseEvent>
#include <QPainter>

namespace platform {

ImageBox::ImageBox(QWidget* parent) : QWidget(parent)
{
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
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (stretch_)
        p.drawImage(rect(), picture_);
    else
        p.drawImage(0, 0, picture_);
}

void ImageBox::mousePressEvent(QMouseEvent* e) { if (onMouseDown) onMouseDown(e); else QWidget::mousePressEvent(e); }
void ImageBox::mouseMoveEvent(QMouseEvent* e) { if (onMouseMove) onMouseMove(e); else QWidget::mouseMoveEvent(e); }
void ImageBox::mouseReleaseEvent(QMouseEvent* e) { if (onMouseUp) onMouseUp(e); else QWidget::mouseReleaseEvent(e); }
void ImageBox::mouseDoubleClickEvent(QMouseEvent* e) { if (onDoubleClick) onDoubleClick(e); else QWidget::mouseDoubleClickEvent(e); }
void ImageBox::contextMenuEvent(QContextMenuEvent* e) { if (onContextMenu) onContextMenu(e); else QWidget::contextMenuEvent(e); }

} // namespace platform
