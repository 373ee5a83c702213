#pragma once
// Small helpers the tests share: a temporary program folder and raw file access.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <vector>

#include "database/Model.h"
#include "database/Oznameni.h"
#include "platform/Messages.h"

namespace testsupport {

// A temporary folder that serves as the program folder while the object lives.
class ProgramFolder {
public:
    ProgramFolder();
    ~ProgramFolder();
    QString path() const; // ends with "/"
    QString file(const QString& relative) const { return path() + relative; }
private:
    QTemporaryDir dir_;
};

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes); // creates parent folders

// Pictures written by libjpeg itself, as other programs write them: colour at a quarter of the
// pixels (libjpeg's default), colour at all of them, or grey; baseline, or progressive in
// libjpeg's own progression.
enum class JpegLayout { Colour, FullColour, Grey };
QByteArray writtenJpeg(const QImage& image, JpegLayout layout, bool progressive);
// The picture in grey in `scans` scans, 1 to 127: the DC, then the AC coefficients one a scan
// (the last of up to 64 scans taking the rest), and beyond 64 a second scan adding the last bit
// of the first scans - 64 of them.
QByteArray jpegInScans(const QImage& image, int scans);

// Answers the message layer while it lives: each box takes the next queued answer (OK when
// none is left), and what was shown is kept for the test to read.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();
    ScriptedMessages(const ScriptedMessages&) = delete;
    ScriptedMessages& operator=(const ScriptedMessages&) = delete;
    std::vector<platform::MessageShown> shown;
    std::deque<platform::MsgResult> answers;
};

// Put in front of the notification objects while it lives (a main window made before it
// still hears everything), and counts what it was told. Made after the window it passes on
// to and ended before it.
class Notifications : public PredavaneOznameni {
public:
    void SitVymazana() override { ++networkCleared; PredavaneOznameni::SitVymazana(); }
    // Counted, not drawn: the tests look at what asks for a redraw.
    void ProfilZastaral() override { ++profiles; }
    void NastaveniZmenena() override { ++settingsChanged; PredavaneOznameni::NastaveniZmenena(); }
    void ZacatekPrubehu(int maximum) override { progressMaximum = maximum; progress = 0; }
    void DalsiKrokPrubehu() override { ++progress; }
    bool JeNacitaniZobrazeno() override { return loadingShown; }
    // The save-as dialog: counted, and answered with saveAs.
    bool UlozTrasuJako() override { ++saveAsShown; return saveAs; }
    int networkCleared = 0;
    int profiles = 0;
    int settingsChanged = 0;
    int progressMaximum = -1;
    int progress = 0;
    bool loadingShown = false;
    int saveAsShown = 0;
    bool saveAs = false;
};

// Installed as the core's settings provider while it lives; the fields are what it answers.
class Settings : public ZdrojNastaveni {
public:
    Settings() { NastavZdrojNastaveni(this); }
    ~Settings() override { NastavZdrojNastaveni(nullptr); }
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;
    NastaveniHledani Hledani() const override { return search; }
    FormatSouradnic Stupne() const override { return coordinates; }
    NastaveniZobrazeni Zobrazeni() const override { return display; }
    NastaveniHledani search;
    FormatSouradnic coordinates;
    NastaveniZobrazeni display;
};

// A place or a path appended to the network, as a loader appends them.
TUzel& misto(const QString& nazev, const QString& vyska, int typ = 1, const QString& pozn = QString());
THrana& cesta(const QString& a, const QString& b, const QString& delka = QStringLiteral("1"));

// A fresh network of n places "M1".."Mn" (elevation 200 + i, kind i % 40), each joined to the
// one before by a 1.25 km path, and the route through all of them.
void retezMist(int n);

// A tiny file system of its own (a tmpfs mounted while the object lives), to see what a save
// does on a full disk. Only root can mount: `available()` tells whether the test can run.
class TinyDisk {
public:
    explicit TinyDisk(int kilobytes = 64);
    ~TinyDisk();
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;
    bool available() const { return mounted_; }
    QString path() const; // ends with "/"
    // Fills what is left of the disk with a file of its own.
    void fill();
private:
    QTemporaryDir dir_;
    bool mounted_ = false;
};

// The folder of the built program, where the shipped regions lie.
QString buildFolder();

} // namespace testsupport
