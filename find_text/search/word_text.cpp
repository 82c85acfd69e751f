#include "find_text/search/word_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "common/platform/documents/text_document_io.h"

namespace vh::seeker {

constexpr int kBatchTimeoutMs = 10 * 60 * 1000;

namespace {
int &batchLimitMs() {
  static int limit = 0;
  return limit;
}
}  // namespace

bool isWordDocument(const QString &fileName) {
  return fileName.endsWith(QLatin1String(".doc"), Qt::CaseInsensitive) ||
         fileName.endsWith(QLatin1String(".docx"), Qt::CaseInsensitive);
}

WordTextConverter::WordTextConverter() = default;
WordTextConverter::~WordTextConverter() = default;

bool WordTextConverter::available() {
  if (availability_ < 0) {
    program_ = officeProgram();
    availability_ = program_.isEmpty() ? 0 : 1;
  }
  return availability_ == 1;
}

QHash<QString, QString> WordTextConverter::convert(const QStringList &documents, const std::atomic<bool> *stop) {
  QHash<QString, QString> out;
  lastError_.clear();
  if (documents.isEmpty()) return out;
  if (!available()) {
    lastError_ = QStringLiteral("LibreOffice is not installed");
    return out;
  }
  if (!work_) work_ = std::make_unique<QTemporaryDir>();
  if (!work_->isValid()) {
    lastError_ = QStringLiteral("no temporary folder for the conversion");
    return out;
  }
  // Each run in a folder of its own; the documents under plain numbered
  // names, so that a.doc and a.docx do not meet in one a.txt and no
  // character of a name can trouble the converter.
  const QString run = work_->filePath(QString::number(++runs_));
  QDir().mkpath(run + QStringLiteral("/in"));
  QHash<QString, QString> inputOf;
  QStringList inputs;
  for (int i = 0; i < documents.size(); ++i) {
    const QString suffix = QFileInfo(documents[i]).suffix().toLower();
    const QString input = QStringLiteral("%1/in/%2.%3").arg(run).arg(i + 1, 5, 10, QLatin1Char('0')).arg(suffix);
    if (!QFile::copy(documents[i], input)) continue;
    inputs << input;
    inputOf.insert(documents[i], input);
  }
  if (inputs.isEmpty()) {
    lastError_ = QStringLiteral("the documents could not be read");
    return out;
  }
  // The process's one office apart from the user's (text_document_io.h),
  // set up before its first conversion.  A batch has the ten minutes it
  // always had, however many documents it holds: a hung office is not
  // waited for by the document.
  const OfficeRun office =
      runOfficeApart(program_, {QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8")},
                     run + QStringLiteral("/out"), inputs, [stop] { return !(stop && stop->load()); },
                     batchLimitMs() > 0 ? batchLimitMs() : kBatchTimeoutMs);
  if (office.stopped) {
    lastError_ = QStringLiteral("the conversion was stopped");
    return out;
  }
  // An office ended in mid-batch (its time ran out, or it was killed) may
  // have cut the text it was writing short, and a cut text searched as the
  // whole document would hide its finds.  It converts the documents one
  // after another and names each in turn, so only the texts of those named
  // before the last one it named are known whole; the others are not
  // searched.
  auto textName = [](const QString &input) -> QString {
    return QStringLiteral("/out/") + QFileInfo(input).completeBaseName() + QStringLiteral(".txt");
  };
  QSet<QString> whole;
  if (office.cutShort) {
    qsizetype lastAt = -1;
    QString last;
    for (const QString &input : std::as_const(inputs)) {
      const qsizetype at = office.said.indexOf(textName(input));
      if (at < 0) continue;
      whole.insert(input);
      if (at > lastAt) {
        lastAt = at;
        last = input;
      }
    }
    whole.remove(last);
  }
  for (auto it = inputOf.constBegin(); it != inputOf.constEnd(); ++it) {
    if (office.cutShort && !whole.contains(it.value())) continue;
    const QString text = run + textName(it.value());
    if (QFileInfo::exists(text)) out.insert(it.key(), text);
  }
  if (out.size() < inputOf.size())
    lastError_ = QStringLiteral("LibreOffice could not convert it: ") + (office.ok ? office.said : office.reason).left(200);
  return out;
}

}  // namespace vh::seeker

namespace vh::test {
void setWordBatchLimitMs(int ms) { seeker::batchLimitMs() = ms; }
}  // namespace vh::test
