#pragma once
// The main window. Its components are members under their own names and lie at fixed pixel
// positions for 96 DPI; the handlers of each area are defined beside the code of that area.
#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include "platform/ImageBox.h"
#include "platform/ListView.h"

class Tform1 : public QWidget {
    Q_OBJECT
public:
    explicit Tform1(QWidget* parent = nullptr);
    ~Tform1() override;

    // Route-building tab: the strip panel and what lies on it.
    QWidget* Trasa = nullptr;
    platform::ImageBox* ImTrasa = nullptr;
    platform::ImageBox* TrasaZpet = nullptr;
    QFrame* Starty = nullptr;
    QLabel* LStartovniMisto = nullptr;
    QLineEdit* EStart = nullptr;
    platform::ListView* ListStartu = nullptr;
    QFrame* Dalsi = nullptr;
    platform::ListView* ListUzlu = nullptr;
    QComboBox* CHledat = nullptr;

    // Scroll bar of the strip on the middle bar.
    platform::ImageBox* Lista = nullptr;
    platform::ImageBox* Lista2 = nullptr;
    platform::ImageBox* BtnZpet = nullptr;
    platform::ImageBox* BtnVpred = nullptr;

    // Routes tab.
    QWidget* Cesty = nullptr;
    platform::ListView* ListTrasy = nullptr;

    // Profile area.
    QScrollArea* Profil = nullptr;
    platform::ImageBox* ImProfil = nullptr;

    // Route menu items that carry the route's state.
    QAction* MUlozit = nullptr;
    QAction* MPridatDoDeniku = nullptr;

    // Client width and height.
    int W() const { return width(); }
    int H() const { return height(); }
};

inline Tform1* form1 = nullptr;
