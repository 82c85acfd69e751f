#include "word_processor/core/command_list.h"

#include "common/platform/system/ansi.h"

namespace vh::scribe {

QList<CommandRecord> parseCommandList(const QByteArray &bytes, bool *cut) {
  QList<CommandRecord> out;
  if (cut) *cut = false;
  QStringList fields;
  auto finish = [&out](const QStringList &f, bool complete) {
    CommandRecord r;
    r.caption = f.value(0);
    r.keyText = f.value(1);
    r.code = f.value(2);
    if (complete && !r.caption.isEmpty())
      r.icon = r.keyText.isEmpty() && r.code.isEmpty() ? QStringLiteral("arrow") : QStringLiteral("flash");
    out.append(r);
  };
  qsizetype start = 0;
  while (start < bytes.size()) {
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0) end = bytes.size();
    QByteArray raw = bytes.mid(start, end - start);
    start = end + 1;
    if (raw.endsWith('\r')) raw.chop(1);
    if (raw.startsWith(';')) continue;
    fields.append(fromAnsi(raw));
    if (fields.size() == 3) {
      if (out.size() >= kMaxCommandRecords) {
        if (cut) *cut = true;
        return out;
      }
      finish(fields, true);
      fields.clear();
    }
  }
  // A record the file's end cut short still gives its row, without icon.
  if (!fields.isEmpty() && out.size() < kMaxCommandRecords) finish(fields, false);
  return out;
}

QByteArray commandListBytes(const QList<CommandRecord> &records, const QString &headerComment) {
  QByteArray out;
  if (!headerComment.isEmpty()) out += "; " + toAnsi(headerComment) + "\r\n";
  for (const CommandRecord &r : records) out += toAnsi(r.caption) + "\r\n" + toAnsi(r.keyText) + "\r\n" + toAnsi(r.code) + "\r\n";
  return out;
}

}  // namespace vh::scribe
