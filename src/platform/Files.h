#pragma once
// The program folder and file lookups. Region files are named by the catalogue with one
// spelling and by the readers with another (".Uzl" and ".uzl"), and Linux names are
// case-sensitive, so existing files are found ignoring letter case.
#include <QDateTime>
#include <QString>

namespace platform {

// The folder of the running program file, ending with "/". Worked out at every call.
QString AdresarProgramu();
// Tests run against a folder of their own; an empty text returns to the program's folder.
void setProgramFolderOverride(const QString& folder);

// The existing file whose path equals `path` ignoring letter case, component by component;
// `path` itself when it exists or when nothing matches.
QString findFileIgnoringCase(const QString& path);
bool fileExistsIgnoringCase(const QString& path);
// Last modification of a file; an invalid date when it does not exist.
QDateTime fileModified(const QString& path);
// A reference as stored (".\" relative to the program folder, "\" as separator) turned into
// a path of this system.
QString resolveReference(const QString& reference);

} // namespace platform
