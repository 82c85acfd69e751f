#include "find_text/search/word_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/platform/documents/text_document_io.h"

namespace vh::seeker {

constexpr int kBatchTimeoutMs = 10 * 60 * 1000;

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
                     kBatchTimeoutMs);
  if (office.stopped) {
    lastError_ = QStringLiteral("the conversion was stopped");
    return out;
  }
  for (auto it = inputOf.constBegin(); it != inputOf.constEnd(); ++it) {
    const QString text = run + QStringLiteral("/out/") + QFileInfo(it.value()).completeBaseName() + QStringLiteral(".txt");
    if (QFileInfo::exists(text)) out.insert(it.key(), text);
  }
  if (out.size() < inputOf.size())
    lastError_ = QStringLiteral("LibreOffice could not convert it: ") + (office.ok ? office.said : office.reason).left(200);
  return out;
}

}  // namespace vh::seeker
