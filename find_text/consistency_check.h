#pragma once
// The file consistency check: every sound (WAV, MP3) and every picture
// (JPG, GIF, BMP, PNG) below a folder that fits the templates is decoded
// whole, each by its own type, to find the damaged ones.  Plain code; the
// main window shows its progress and its log.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

#include "find_text/search/search_engine.h"

namespace vh::seeker {

enum class MediaKind { None, Sound, Picture };
MediaKind mediaKindOf(const QString &fileName);
// Whether the templates name a sound or a picture type at all.
bool templatesNameMedia(const QString &templates);

struct MediaCheck {
  bool ok = true;
  bool noDecoder = false;  // the system has no decoder for it: not checked
  bool stopped = false;    // the check was stopped while it decoded: no verdict
  QString reason;
};

// A sound decoded whole: an error of the decoder, a WAV file shorter than
// its header says, or no sound at all fails.
MediaCheck checkSound(const QString &path, const std::atomic<bool> *stop = nullptr);
// A picture read whole: an error of the reader or a file cut before its
// closing mark (JPEG, PNG, GIF) fails.
MediaCheck checkPicture(const QString &path);
// By the file's own type.
MediaCheck checkMediaFile(const QString &path, const std::atomic<bool> *stop = nullptr);

// Tests replace the sound decoder; empty restores it.
void setSoundChecker(std::function<MediaCheck(const QString &path)> checker);

struct ConsistencyRequest {
  QString startFolder;
  QString templates;
  bool onlyStartFolder = false;
  DateFilter date;
  bool exclusionsOn = false;
  QStringList exclusions;
};

struct ConsistencyOutcome {
  qint64 filesChecked = 0, filesFailed = 0, foldersWithFiles = 0;
  QStringList failed;       // each failed file
  QStringList notChecked;   // files the system has no decoder for
  // Folders that could not be read and names that cannot be read back as
  // text, each with what it is: files the check never reached.
  QStringList unreadable;
  bool stopped = false;
};

ConsistencyOutcome runConsistencyCheck(const ConsistencyRequest &request, const std::atomic<bool> *stop,
                                       const std::function<void(const QString &folder, const QString &file,
                                                                const ConsistencyOutcome &soFar)> &progress = {});

// The log as the check writes it: its heading, each failed file, the
// totals, and the note of a stop.
QString consistencyLog(const QString &startFolder, const QDateTime &when, const ConsistencyOutcome &outcome);
// Its parts, as the check's frame shows the log while it grows.
QString consistencyLogHeading(const QString &startFolder, const QDateTime &when);
QString consistencyLogEntry(const QString &failedPath);
// "File number": files checked and failed, "###,###,###" each.
QString consistencyFileNumber(const ConsistencyOutcome &soFar);

}  // namespace vh::seeker
