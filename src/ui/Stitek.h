#pragma once
// A label that reports the mouse to its owner, as the window's menu bar and tab labels need:
// the menu labels open their popup on a button press, the tab labels switch on a click.
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <functional>

#include "ui/Hlidej.h"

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
            ui::Hlidej([&] { onMouseDown(e); });
        else
            QLabel::mousePressEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        const bool klik = stisknuto_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        stisknuto_ = false;
        if (klik && onClick)
            ui::Hlidej(onClick);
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
    bool eventFilter(QObject*, QEvent* e) override
    {
        bool spotrebovano = false;
        ui::Hlidej([&] { spotrebovano = obsluha_(e); });
        return spotrebovano;
    }

private:
    std::function<bool(QEvent*)> obsluha_;
};
