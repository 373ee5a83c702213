/*
 * Builds the generated region on demand and remembers two sizes separately: that of the network in
 * the global lists and that of the files on disk. A request for the same size reuses what is
 * there. Code that alters the lists must call OblastZmenena, or a later request returns a
 * description that no longer matches them.
 */
#include "Priprava.h"

#include <QDir>
#include <QHash>
#include <QTemporaryDir>
#include <memory>

#include "database/Model.h"
#include "database/SouborBin.h"
#include "database/SouborIni.h"
#include "planning/Trasa.h"
#include "planning/okna/Pas.h"
#include "platform/Files.h"

namespace {
int vModelu = 0;     // size of the generated region now in Uzly/Hrany, 0 = none
int sSoubory = 0;    // size of the region whose files are written
GenerovanaOblast posledni;

QTemporaryDir& slozka()
{
    static QTemporaryDir d;
    return d;
}
} // namespace

const GenerovanaOblast& Oblast(int n)
{
    if (vModelu != n) {
        posledni = GenerujOblast(n);
        vModelu = n;
    }
    return posledni;
}

void OblastZmenena() { vModelu = 0; }

const GenerovanaOblast& NactenaOblast(int n)
{
    const GenerovanaOblast& o = Oblast(n);
    PripravHledani();
    return o;
}

QString SouboryOblasti(int n)
{
    const QString program = slozka().path() + "/";
    platform::setProgramFolderOverride(program);
    // When the files are already written, the model and JmenoOblasti stay as the caller left them.
    if (sSoubory != n) {
        // The INI writer keeps sections above the new count; a smaller region must not
        // inherit a larger one's.
        for (const QString& o : {OblastBin, OblastIni})
            QDir(program + o).removeRecursively();
        Oblast(n);
        JmenoOblasti = OblastBin;
        ZmenaUzlu = ZmenaHran = true;
        UlozDatabaziBin();
        JmenoOblasti = OblastIni;
        // Raised again so the second save does not depend on what the first left.
        ZmenaUzlu = ZmenaHran = true;
        UlozDatabaziIni();
        sSoubory = n;
    }
    return program;
}

void TrasaPoSiti(const GenerovanaOblast& o, int n)
{
    QHash<QString, QStringList> sousede;
    for (const THrana& h : Hrany) {
        sousede[h.Uzel1] << h.Uzel2;
        sousede[h.Uzel2] << h.Uzel1;
    }
    BodyTrasy.clear();
    QString predchozi, bod = o.Prvni;
    unsigned stav = 12345u;
    for (int i = 0; i < n; ++i) {
        BodyTrasy.push_back(TBod{bod});
        const QStringList& s = sousede[bod];
        if (s.isEmpty())
            break;
        // The low bits of such a generator repeat quickly, so the choice takes higher ones.
        stav = stav * 1103515245u + 12345u;
        QString dalsi = s[qsizetype((stav >> 16) % unsigned(s.size()))];
        // With neighbours A, B, C and C just left, index 2 becomes (2 + 1) % 3 = 0, so A.
        if (dalsi == predchozi && s.size() > 1)
            dalsi = s[(s.indexOf(dalsi) + 1) % s.size()];
        predchozi = bod;
        bod = dalsi;
    }
}
