#pragma once
// Global find and replace with lists: every chosen string of a find list is
// replaced by its partner of the replace list in each file of a folder tree
// that fits the file template.  The run has no window: what it asks goes to
// its ListReplaceQuestions, which the window answers.

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vh::seeker {

// A find or replace list file: one item a line; empty lines and lines that
// begin with ";" are left out.  False when the file cannot be read (the
// list is then untouched).
bool readStringList(const QString &path, QStringList *items, QString *error = nullptr);

struct ReplacePair {
  QString find, replace;
  bool operator==(const ReplacePair &) const = default;
};

// The pairs of the chosen rows (indices of the find list, in its order):
// in combined mode the find string is a row's text before its first tab and
// the replace string the rest with further tabs taken out; otherwise the
// replace string is the replace list's row of the same index (empty when
// there is none).
QList<ReplacePair> chosenPairs(const QStringList &findItems, const QStringList &replaceItems,
                               const QList<int> &chosen, bool combined);

// Whether text[at, at + length) stands as a whole word: the characters
// before and after it (where there are any) are delimiters (the given ones
// and blank, tab, form feed, line feed, carriage return).
bool isWholeWordAt(const QString &text, qsizetype at, qsizetype length, const QString &delimiters);

struct ListReplaceOptions {
  QString startFolder;
  QString templates;
  bool caseSensitive = false;
  bool wholeWord = false;
  QString wordDelimiters;
  bool autoReplace = false;
  bool autoSave = false;
  // The list files themselves are never edited, wherever they lie.
  QStringList listFiles;
};

// Answers of ListReplaceQuestions::confirm.
namespace listanswer {
inline constexpr int Yes = 0, No = 2, Cancel = 99;
}

class ListReplaceQuestions {
 public:
  virtual ~ListReplaceQuestions() = default;
  // Each folder as the tree is read, before any file is taken up: a large
  // tree takes a while, and a stop asked for meanwhile ends the run with
  // nothing changed.
  virtual void collecting(const QString &folder) {}
  // Each file as it is taken up.
  virtual void currentFile(const QString &path, const QString &controlText) {}
  // The file's text as it now stands, with the occurrence about to be
  // asked for (control positions).
  virtual void showFind(const QString &controlText, qint64 position, qint64 length) {}
  // One occurrence of a pair (without automatic replacement).
  virtual int confirm(const QString &path, const ReplacePair &pair, qint64 position, qint64 length) {
    return listanswer::Yes;
  }
  // After Cancel or a stop request: true ends the whole run; false goes on
  // with the next pair (the asker clears its stop request).
  virtual bool terminate() { return true; }
  // Without automatic saving: whether the altered file is written.
  virtual bool saveFile(const QString &path) { return true; }
  // The count of replacements after each folder.
  virtual void progress(qint64 replacements) {}
};

struct ListReplaceOutcome {
  QStringList saved;      // "name  |  folder" of each file written
  QStringList notSaved;   // altered files left as they were, each with its reason
  QStringList unreadable;  // files that could not be read as they stand, each with its reason
  qint64 replacements = 0;  // in the files written
  qint64 filesExamined = 0;
  qint64 pairs = 0;
  bool terminated = false;
};

ListReplaceOutcome runListReplace(const ListReplaceOptions &options, const QList<ReplacePair> &pairs,
                                  ListReplaceQuestions &questions, const std::atomic<bool> *stop = nullptr);

// "3 replacements made for 2 strings in 1 files of 4 examined."
QString listReplaceResultText(const ListReplaceOutcome &outcome);

}  // namespace vh::seeker
