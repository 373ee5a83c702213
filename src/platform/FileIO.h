#pragma once
// Reading and writing whole files with the safety the program's data needs. Only regular files
// are read, so a FIFO or a device named where a file should be can neither block the program
// nor feed it without end. A write goes to a temporary file beside the target, is checked to
// the last byte and synced, and only then replaces the old file: a full disk, a dead process or
// a missing right leaves the old file whole. Every failure is a BrindelError with a Czech reason.
#include <QByteArray>
#include <QFile>
#include <QString>

namespace platform {

// The Czech reason for a system error number, ending with a full stop ("disk je plný.").
QString czechReason(int errorNumber);

// Opens an existing regular file for reading; a missing file, a folder, a FIFO or a device
// throws "Soubor … nelze otevřít: <reason>".
void openForReading(QFile& file, const QString& path);
// Reads at most `limit` bytes from the start of a regular file (the whole file when `limit` is
// negative); read errors throw "Soubor … nelze přečíst: <reason>".
QByteArray readFile(const QString& path, qint64 limit = -1);
// Reads what is left of a file opened by openForReading, at most `limit` bytes.
QByteArray readOpened(QFile& file, qint64 limit = -1);
// Reads the next at most `size` bytes of such a file into `data`; fewer only at its end.
qint64 readOpened(QFile& file, char* data, qint64 size);

// Replaces the file with `bytes` (creating its folder first when `createFolder`); on any failure
// the old file stays as it was and "Soubor … nelze uložit: <reason>" is thrown. The temporary
// file has a short name of its own, so every name that can be opened can be saved; what a
// killed save of the same file left is removed, and while another save of that file runs this
// one fails as busy.
void writeFileAtomically(const QString& path, const QByteArray& bytes, bool createFolder = false);

// For a save that must read its file first: an existing folder, FIFO or device at `path` is
// refused as writeFileAtomically refuses it ("Soubor … nelze uložit: …"), not as a file that
// cannot be opened.
void refuseIrregularSaveTarget(const QString& path);

// The texts of the three failures, for callers that find a reason of their own.
QString cannotOpen(const QString& path, const QString& reason);
QString cannotRead(const QString& path, const QString& reason);
QString cannotSave(const QString& path, const QString& reason);

} // namespace platform
