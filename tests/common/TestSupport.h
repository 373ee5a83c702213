#pragma once
// Small helpers the tests share: a temporary program folder and raw file access.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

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

// The folder of the built program, where the shipped regions lie.
QString buildFolder();

} // namespace testsupport
