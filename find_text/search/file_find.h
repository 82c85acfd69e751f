#pragma once
// Finding files on disk from the find-text program: every file below a
// folder whose name fits a template, or holds a part of a name, at most
// as large as a limit; the list they make, the list file they are saved
// to, and how a found file is viewed.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vh::seeker {

struct FoundFile {
  QString name;    // "- - -" once the file was deleted from the list
  QString folder;  // ending in "/"
  QDateTime modified;
  qint64 size = 0;
  bool gone() const { return name == QLatin1String("- - -"); }
};

struct FileFindRequest {
  QString startFolder;
  QString templates;   // ";"-separated; ignored when a part of a name is given
  QString partOfName;  // compared without case; trimmed empty: none
  bool sizeLimitOn = false;
  qint64 sizeLimit = 250000;  // a file as large as the limit is kept
};

struct FileFindOutcome {
  QList<FoundFile> files;
  QStringList unreadableFolders;  // named once, after the search
  bool stopped = false;
};

FileFindOutcome findFiles(const FileFindRequest &request, const std::atomic<bool> *stop = nullptr,
                          const std::function<void(qint64 found)> &progress = {});

// The files of one folder that fit the templates, in the file list's
// order, as the file lists of the program's windows show them.
QStringList filesOfFolder(const QString &folder, const QString &templates);

// The size limits offered, as shown and in bytes.
struct SizeLimit {
  QString text;
  qint64 bytes;
};
const QList<SizeLimit> &sizeLimits();

// "mm/dd/yyyy  hh:mm" and "###,###,###" as the list shows them.
QString foundDateText(const QDateTime &when);
QString foundSizeText(qint64 size);

// The list file: an empty line, then "name<TAB><TAB>folder" for each row
// still on disk; a tab or a line break in a name or folder is written as
// listFieldText writes it, so that every row keeps its one line.
QByteArray fileListBytes(const QList<FoundFile> &files);

// Deletes the files of the rows; only a file that is gone afterwards
// turns its row into "- - -".  The rows whose files stay are named in
// `failed` with the reason.
void deleteFoundFiles(QList<FoundFile> &files, const QList<int> &rows, QStringList *failed);

// How a found file is viewed: by the program's view routine, except that
// programs are never started from here unless the system marks them
// executable, and then through the launcher.
enum class ViewRoute { Shortcut, Program, NotAProgram, Routine };
ViewRoute viewRouteOf(const QString &path);

}  // namespace vh::seeker
