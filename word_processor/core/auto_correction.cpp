#include "word_processor/core/auto_correction.h"

#include <QDir>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
inline constexpr int kAutoCorrectionLine = 51, kAutoCorrectionFileLine = 52;
// A list far longer than anyone keeps by hand is read as far as this.
inline constexpr int kMaxAutoCorrectionLines = 200000;
}  // namespace

AutoCorrectionList &autoCorrectionList() {
  static AutoCorrectionList list;
  return list;
}

AutoCorrectionList parseAutoCorrectionList(const QStringList &lines) {
  AutoCorrectionList out;
  bool wrongNext = true;
  for (const QString &line : lines) {
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    if (wrongNext) {
      out.wrong.append(line);
      out.right.append(QString());
    } else {
      out.right.last() = line;
    }
    wrongNext = !wrongNext;
  }
  return out;
}

void LoadAutoCorrectionList(int show) {
  ScribeSettings &s = G().settings;
  if (s.number(kAutoCorrectionLine) != 1 && show == 0) return;
  const QString path = s.text(kAutoCorrectionFileLine);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    s.set(kAutoCorrectionLine, 0);
    FocusActiveText();
    return;
  }
  ListFileOptions options;
  options.maxLines = kMaxAutoCorrectionLines;
  const ListFileContents read = readListFile(path, options);
  if (!read.ok()) {
    if (show == 1) msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path), mb::OkOnly | mb::Critical);
    FocusActiveText();
    return;
  }
  autoCorrectionList() = parseAutoCorrectionList(read.lines);
  publishAutoCorrectionList();
  FocusActiveText();
}

void publishAutoCorrectionList() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("AutoCorrectWords"), autoCorrectionList().wrong);
  host.setValue(QStringLiteral("AutoCorrectReplacements"), autoCorrectionList().right);
}

}  // namespace vh::scribe
