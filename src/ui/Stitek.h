#pragma once
// A label that reports the mouse to its owner, as the window's menu bar and tab labels need:
// the menu labels open their popup on a button press, the tab labels switch on a click.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

class Stitek : public QLabel {
public:
    using QLabel::QLabel;

    // Any button pressed over the label.
    std::function<void(QMouseEvent*)> onMouseDown;
    // The left button pressed and released over the label.
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            stisknuto_ = true;
        if (onMouseDown)
            onMouseDown(e);
        else
            QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool klik = stisknuto_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        stisknuto_ = false;
        if (klik && onClick)
            onClick();
        QLabel::mouseReleaseEvent(e);
    }

private:
    bool stisknuto_ = false;
};

// Hands the events of another object to a function; the function answers whether it consumed
// the event. Used where a list's mouse and key events need handlers of the window.
class FiltrUdalosti : public QObject {
public:
    FiltrUdalosti(QObject* sledovany, std::function<bool(QEvent*)> obsluha)
        : QObject(sledovany), obsluha_(std::move(obsluha))
    {
        sledovany->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override { return obsluha_(e); }

private:
    std::function<bool(QEvent*)> obsluha_;
};
