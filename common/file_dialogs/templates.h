#pragma once
// The user's list of text templates (a description and the full path of
// each template file, "Templates.lst" in the program folder by default)
// and the list of file-name patterns the file dialog's "&Template" button
// offers (one pattern a line, "<program>-CustomTemplates.lst").

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh {

// 12 em dashes alternating with 11 plus signs: a divider between groups,
// written as description and as path.
QString templateDivider();

struct TemplateEntry {
  QString description;
  QString path;
  bool isDivider() const { return description == templateDivider(); }
};

// The entries of a template list's lines: lines beginning with ";" and
// empty lines are skipped, the others alternate description, path.  A
// last description without a path gets an empty path.
QList<TemplateEntry> templateEntriesFromLines(const QStringList &lines);
// The written form: ";", then description, path, ";" for each entry, then
// ";", "; End of File: " + the list file's path, ";".
QStringList templateListLines(const QList<TemplateEntry> &entries, const QString &listPath);
// The description an added file gets: its name without the extension, or
// the whole name where that would leave nothing (".profile").
QString templateDescriptionOf(const QString &path);
// Why a description cannot stand in the list ("" when it can): an empty
// one or one beginning with ";" would be read back as a comment and shift
// every later entry.
QString templateDescriptionProblem(const QString &description);

// Why a list of entries cannot be written so that it reads back as the
// same entries ("" when it can): a description or path that would read
// as a comment or be skipped shifts every later pair.
QString templateListProblem(const QList<TemplateEntry> &entries);

// Where a template of a list lies: a path without a drive or root (as a
// list shipped with a program holds) is taken in the list file's folder.
QString templateFilePath(const QString &entryPath, const QString &listPath);
// The same file as this system names it: a path in the Windows form
// (X:\rest, as a list kept from Windows holds) is taken through the drive
// table, and a name that differs from the one on disk only in case finds it.
// A path that names a file as written stays as it is.
QString templateFileOnDisk(const QString &entryPath, const QString &listPath);

// Template list and pattern list files: false with the system's reason.
// A list saved as UTF-16 or UTF-32 is read by its characters; a file that
// is no list (a zero byte, past the size limit) is refused and withheld
// from the writer.  Lists are written whole or not at all.
bool readTemplateList(const QString &path, QList<TemplateEntry> &entries, QString *error = nullptr);
bool writeTemplateList(const QString &path, const QList<TemplateEntry> &entries, QString *error = nullptr);

// The pattern list of the program: program folder + "/" + name.
QString customPatternListPath(const QString &programName);

}  // namespace vh
