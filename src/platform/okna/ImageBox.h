#pragma once
// An image component: a widget that shows a picture it owns and that code draws on, either
// at its own size or stretched to the widget. Mouse events go to handlers the owner sets.
#include <QImage>
#include <QWidget>
#include <functional>

namespace platform {

class ImageBox : public QWidget {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);

    // The picture; draw on it and call update() to show the change.
    QImage& picture() { return picture_; }
    const QImage& picture() const { return picture_; }
    void setPicture(const QImage& image);
    // A picture surface of the given size, filled with `fill`.
    void makePicture(int width, int height, const QColor& fill);

    void setStretch(bool stretch) { stretch_ = stretch; update(); }
    bool stretch() const { return stretch_; }

    std::function<void(QMouseEvent*)> onMouseDown;
    std::function<void(QMouseEvent*)> onMouseMove;
    std::function<void(QMouseEvent*)> onMouseUp;
    std::function<void(QMouseEvent*)> onDoubleClick;
    std::function<void(QContextMenuEvent*)> onContextMenu;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    QImage picture_;
    bool stretch_ = false;
};

} // namespace platform
