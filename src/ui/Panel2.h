#pragma once
// The About box: the program's name, version and maker, a link to the maker's web page, the
// date of the program file and the credits.
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTextEdit>

#include "platform/okna/ImageBox.h"

// The maker's web page, a setting of the build.
QString AdresaWebu();
// "(c) " and the last-modification date of the given file in the short date format; only
// "(c)" when the file cannot be read.
QString TextDataProgramu(const QString& soubor);

class TAbout : public QDialog {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    platform::ImageBox* Ikona = nullptr;
    QLabel* PrgName = nullptr;
    QLabel* PrgVersion = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* PrgDate = nullptr;
    QTextEdit* Memo1 = nullptr;
    QPushButton* Navrat = nullptr;

    // Name, version and date, once, when the box is made.
    void FormCreate();
    void NavratClick();
    // Marks the link as visited and opens the page in the system's browser.
    void Label2Click();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
};

inline TAbout* About = nullptr;

// The help menu's "O programu...": shows the About box modally.
void ZobrazOProgramu();
