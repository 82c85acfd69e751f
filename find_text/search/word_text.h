#pragma once
// The text of Word documents (DOC, DOCX) for the search: LibreOffice turns
// all documents of one folder into plain text in one run, so a folder of
// many documents costs one start of the converter.

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <memory>

namespace vh::seeker {

class WordTextConverter {
 public:
  WordTextConverter();
  ~WordTextConverter();

  // Whether LibreOffice is there at all (looked up once).
  bool available();

  // Converts the documents; the plain-text file of each document that
  // converted, by the document's path (of a batch the converter did not
  // finish, only the texts known to be whole).  Waits for the converter,
  // which ends early when stop is set, and then gives none.
  QHash<QString, QString> convert(const QStringList &documents, const std::atomic<bool> *stop = nullptr);
  // Why the last run gave nothing, for the files it left out.
  QString lastError() const { return lastError_; }

 private:
  std::unique_ptr<QTemporaryDir> work_;
  int runs_ = 0;
  int availability_ = -1;  // -1 not looked up yet
  QString program_;
  QString lastError_;
};

bool isWordDocument(const QString &fileName);

}  // namespace vh::seeker

namespace vh::test {
// The ten minutes a batch has, shortened so that a test's hung converter
// runs out of time; 0 puts the ten minutes back.
void setWordBatchLimitMs(int ms);
}  // namespace vh::test
