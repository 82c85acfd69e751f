#include "clip_viewer/snipwatch_append.h"

#include <QFile>
#include <QObject>
#include <QTextDocument>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"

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
  // Rich text and HTML cannot carry control characters: a file that holds
  // them would lose them when it is written back.
  if (format == textformat::Plain || format == textformat::Xml || format == textformat::Css) return true;
  auto refuse = [reason](const QString &why) {
    if (reason) *reason = why;
    return false;
  };
  if (format == textformat::Rtf) {
    // A file named as rich text that holds plain text would be written
    // back as rich text, no longer the file it was.
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
    if (!head.isEmpty() && !rtf::looksLikeRtf(head))
      return refuse(QStringLiteral("The file is named as rich text but holds plain text."));
  }
  const QString text = work.document()->toPlainText();
  if (!QStringView(text).isValidUtf16())
    return refuse(QStringLiteral("The file holds characters its format cannot keep."));
  for (const QChar c : text) {
    if ((c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c.isNonCharacter() ||
        c == QChar::ReplacementCharacter)
      return refuse(QStringLiteral("The file holds characters its format cannot keep."));
  }
  return true;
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

QString appendLoadFailureText(const QString &path, const QString &reason) {
  QStringList lines{QStringLiteral("Cannot read this file whole; nothing was appended :"), QString(), path};
  if (!reason.isEmpty()) lines << QString() << reason;
  return joinLines(lines);
}

}  // namespace vh::snipwatch
