#pragma once
// The export dialog: the picture's width and height, a preview, and the save of the route's
// profile as a JPEG or a Windows bitmap. The picture is drawn on the preview window's image.
#include <QDialog>

#include "ui/Klavesy.h"

class QFileDialog;
class QLabel;
class QPushButton;
namespace platform { class SpinEdit; }

class TFExport : public QDialog {
    Q_OBJECT
public:
    explicit TFExport(QWidget* parent = nullptr);

    QLabel* LSirka = nullptr;
    platform::SpinEdit* SWidth = nullptr;
    QLabel* LVyska = nullptr;
    platform::SpinEdit* SHeight = nullptr;
    QPushButton* BOK = nullptr;
    QPushButton* BStorno = nullptr;
    QPushButton* BNahled = nullptr;
    QFileDialog* SaveDialog1 = nullptr;

    // The preview at the size of the two fields; the dialog stays open behind it.
    void BNahledClick();
    // Checks the size, asks for the file, draws and saves; closes the dialog once a file is
    // written. Throws BrindelError when the file cannot be written, the dialog staying open.
    void UlozObrazek();

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    // Enter in a field saves; on a button it presses the button. Esc closes the dialog.
    ui::KlavesyDialogu klavesy_;

    // The picture for the two fields drawn on the preview window's image.
    void KresliObrazek(int W, int H);
};

inline TFExport* FExport = nullptr;

// The route menu's "Export do obrázku...": the dialog for a route of at least 2 points, else
// the no-route message.
void MExportDoObrazkuClick();
