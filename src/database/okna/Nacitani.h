#pragma once
// The region load: the loading window, a small modal window with one progress bar, runs the
// load sequence once it is on screen and closes itself when the sequence ends.
#include <QDialog>
#include <memory>

class QProgressBar;
class QTimer;

// Loads the region JmenoOblasti while no places are loaded, switches the main window to the
// route-building tab and shows the start list. Throws BrindelError when the region's files
// are missing or damaged; the lists are then empty.
void NactiOblast();

class TFNacitani : public QDialog {
    Q_OBJECT
public:
    explicit TFNacitani(QWidget* parent = nullptr);
    ~TFNacitani() override;

    QProgressBar* Proces = nullptr;

    // The bar's position; the bar itself follows it only when that moves it visibly.
    int pozice() const { return pozice_; }
    void nastavPozici(int pozice);
    // Maximum and position 0.
    void nastavMaximum(int maximum);
    bool maximumNastaveno() const { return maximumNastaveno_; }
    // Before a run: position 0, and the maximum waits for the reader.
    void zacni();
    void krok() { if (++pozice_ >= dalsiZobrazeni_) zobrazPozici(); }

    // The load cannot be broken off: Esc and the title bar leave the window up.
    void reject() override {}

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Prubeh;
    // While the window is on screen, the loaders' progress comes to its bar.
    std::unique_ptr<Prubeh> prubeh_;
    void spust();
    void zobrazPozici();

    QTimer* casovac_ = nullptr;
    int pozice_ = 0;
    int dalsiZobrazeni_ = 0;  // the next position at which the bar's filled width changes
    bool maximumNastaveno_ = false;
};

// The window while it exists. A load creates one for its run when none is there.
inline TFNacitani* FNacitani = nullptr;

// Shows the loading window modally with the bar at 0; it runs NactiOblast. An error of the
// load is shown to the user and ends the sequence; the program goes on with an empty network.
void ZobrazNacitani();

// The first show of the main window: loads the region named by the settings.
void NactiOblastPriStartu();
