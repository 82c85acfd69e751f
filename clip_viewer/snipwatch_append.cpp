#include "clip_viewer/snipwatch_append.h"

#include <QObject>
#include <algorithm>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::snipwatch {

namespace {

// Runs `step` with the control's error reports caught; the last reason
// said, or "" when none.
template <typename Step>
bool withReasons(TextControl &work, QString *reason, Step step) {
  QString said;
  const QMetaObject::Connection told =
      QObject::connect(&work, &TextControl::Error, [&said](int, const QString &description) { said = description; });
  const bool ok = step();
  QObject::disconnect(told);
  if (reason) *reason = said;
  return ok && said.isEmpty();
}

}  // namespace

QString appendSeparatorLine() { return QStringLiteral("+-").repeated(32) + QLatin1Char('+'); }

bool loadForAppend(TextControl &work, const QString &path, QString *reason) {
  const int format = TextFormatFromExtension(path, 0);
  if (!withReasons(work, reason, [&] { return work.load(path, format); })) return false;
  // A file whose text would not come back whole is never written back; nor
  // is a spreadsheet, which would be written anew from its text alone.
  const QString loss = LoadedFileLoss(work, path, format, false);
  if (reason && !loss.isEmpty()) *reason = loss;
  return loss.isEmpty();
}

bool appendAndSave(TextControl &work, const QString &path, const QByteArray &rtf, bool atStart, QString *reason) {
  const QString crlf = QStringLiteral("\r\n");
  if (atStart) {
    work.setSelStart(0);
    work.setSelText(crlf);
  } else {
    work.setSelStart(work.textLength());
    work.setSelText(crlf + crlf + appendSeparatorLine() + crlf + crlf);
  }
  work.setRtfSelText(rtf);
  work.setSelText(crlf);
  const int format = TextFormatFromExtension(path, 0);
  return withReasons(work, reason, [&] { return work.save(path, format); });
}

bool appendChangesEncoding(const TextControl &work, int format, const QString &added) {
  if (format != textformat::Plain && format != textformat::Xml && format != textformat::Css) return false;
  if (work.plainTextEncoding() != TextEncoding::Ansi || ansiCanHold(added)) return false;
  const QString old = work.text();
  return std::any_of(old.cbegin(), old.cend(), [](QChar c) { return c.unicode() > 0x7F; });
}

QString appendReencodeQuestion(const QString &path) {
  return joinLines({QStringLiteral("The text to append holds characters that this file's encoding (Windows-1252) "
                                   "cannot hold:"),
                    QString(), path, QString(),
                    QStringLiteral("Appending writes the whole file anew in UTF-8, so its old accented characters "
                                   "are written differently, and programs that read it as Windows-1252 show them "
                                   "wrongly. Append nonetheless?")});
}

QString appendLoadFailureText(const QString &path, const QString &reason) {
  QStringList lines{QStringLiteral("Cannot read this file whole; nothing was appended :"), QString(), path};
  if (!reason.isEmpty()) lines << QString() << reason;
  return joinLines(lines);
}

QString appendRewriteQuestion(const QString &path) {
  return joinLines({QStringLiteral("This file holds more than this program keeps of it (styles or codes of another "
                                   "program, line ends of more than one kind):"),
                    QString(), path, QString(),
                    QStringLiteral("Appending writes the whole file anew, and that part of its old text is lost. "
                                   "Append nonetheless?")});
}

QString appendUncheckedQuestion(const QString &path, const QString &reason) {
  QStringList lines{QStringLiteral("This program could not check whether it gives this file's old text back as it is: "
                                   "a trial copy could not be written."),
                    QString(), path};
  if (!reason.isEmpty()) lines << QString() << reason;
  lines << QString()
        << QStringLiteral("Appending writes the whole file anew, and may fail for the same reason; what this "
                          "program does not keep of the old text would be lost. Append nonetheless?");
  return joinLines(lines);
}

QString appendChangedMeanwhileText(const QString &path) {
  return joinLines({QStringLiteral("This file was changed on disk after it was read; nothing was appended :"),
                    QString(), path, QString(),
                    QStringLiteral("Give the command again to append to the file as it is now.")});
}

}  // namespace vh::snipwatch
