#pragma once
// The preview window: the exported picture at its own size, closed by a click or Esc. Its
// image's picture is the drawing surface of the export too, so the preview and the saved
// file are one drawing.
#include <QDialog>

namespace platform { class ImageBox; }

class TFUkazka : public QDialog {
    Q_OBJECT
public:
    explicit TFUkazka(QWidget* parent = nullptr);

    // 2000 x 2000 at (0, 0); its picture holds the last drawn profile.
    platform::ImageBox* ImUkazka = nullptr;

    // The window's inside made W x H; the picture is drawn separately.
    void NastavVelikost(int W, int H);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

inline TFUkazka* FUkazka = nullptr;
