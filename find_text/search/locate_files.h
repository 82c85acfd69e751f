#pragma once
// Locating a string, plain or with "?" and "*", in the files of a folder
// tree: every find with one line of its context (key word in context),
// its place and its file.  Plain code: the locate window shows it.

#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace vh::seeker {

struct LocateRequest {
  QString startFolder;
  QString templates;  // ";"-separated; "*.*" when empty
  QString pattern;
  bool caseSensitive = false;
  bool wholeWord = false;
  int leftSize = 20;  // one more than the characters shown in front of a find
  int rightSize = 20;
  QString leftDelimiter, rightDelimiter;
  bool exclusionsOn = false;
  QStringList exclusions;
};

struct LocateFind {
  QString row;
  qint64 position = 0;  // of the find's first character in the file's text, from 0
  QString text;         // the characters found
  QString path;
};

struct LocateOutcome {
  QList<LocateFind> finds;
  qint64 filesSearched = 0;
  qint64 folders = 0;
  QStringList unreadable;  // files that could not be read, each with its reason
  bool stopped = false;
};

// A locate string may not begin with "*" or "?".
bool isValidLocateString(const QString &pattern);

// The sizes as a row can use them: the left size at least 1, both at most
// 10,000 (a huge size would make rows of the whole file).
int clampLeftSize(qint64 size);
int clampRightSize(qint64 size);
// How many threads a locate reads and searches its files on, at most.
int locateThreadCount();

// The row of a find at `position` (from 0) and `length` in `text`: the
// context in front, the delimiters round the find, the context behind it,
// then "  ( " place " )  |  " file name.  Line ends and page breaks in the
// context are blanks.  Every row has leftSize + rightSize + length + 1
// characters before "  ( " unless the text ends inside its window.
QString locateRow(const QString &text, qint64 position, qint64 length, const LocateRequest &request,
                  const QString &fileName);

// The finds of one text, in order; the search goes on right behind each
// find, so overlapping and adjacent finds are all listed.
QList<std::pair<qint64, qint64>> locateInText(const QString &text, const LocateRequest &request);
// The same over a text's Windows-1252 bytes, one a character.
QList<std::pair<qint64, qint64>> locateInBytes(const QByteArray &bytes, const LocateRequest &request);

// Runs the whole locate: the folders in the order of their paths, the
// files that fit the template and are not excluded.  `progress` is told
// each file in order as the caller's thread reaches it (a file another
// thread has in hand may be told as it ends), and a document another thread
// left to the caller's again by its whole path as it is read there; a set
// stop flag ends the walk at the next folder, the search on every thread at
// its next file and the telling at once, so the files searched are the
// first ones and every file told is searched (files other threads searched
// before the stop stand searched, though not told).
// `stopped` is then true unless every file was searched.  `folderEntered`
// is told each folder's path in the order searched, before its first file is
// told (a folder without a file to search before the next one's).
LocateOutcome runLocate(const LocateRequest &request, const std::atomic<bool> *stop = nullptr,
                        const std::function<void(const QString &file, qint64 finds)> &progress = {},
                        const std::function<void(const QString &folder)> &folderEntered = {});

}  // namespace vh::seeker
