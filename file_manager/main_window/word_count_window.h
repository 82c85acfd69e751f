#pragma once
// frmWordsLines "Text statistics" ("&Word count on files    ( Alt-F2 )"):
// the words and characters of the files selected in the main list, each
// file's share of all words, and the pages they make; the results as a
// plain-text report on the clipboard.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace vh::shelver {

class frmFileManager;

namespace line {
inline constexpr int WordsPerPage = 135;
}

// Words are runs of bytes other than tab, line feed, form feed, carriage
// return and blank, counted in each file on its own.
qint64 countWords(QStringView text);
qint64 countWordsInBytes(const QByteArray &bytes);

struct FileWordCount {
  qint64 bytes = 0;       // length on disk
  qint64 characters = 0;  // of the file's plain text
  qint64 words = 0;
  // Escape came while the file was being read: it has no counts.
  bool stopped = false;
};
// A file's counts, its text read as the program reads the file's type
// (rich text through the RTF reader, plain text by its encoding); nullopt
// with the reason when the file cannot be read as a text.  A plain text is
// read in pieces, `keepGoing` asked between them: false stops the count.
std::optional<FileWordCount> countFileWords(const QString &path, QString *reason = nullptr,
                                            const std::function<bool()> &keepGoing = {});

class frmWordsLines : public QDialog, public ModalDriver<frmWordsLines> {
 public:
  explicit frmWordsLines(frmFileManager &main);
  static void showModal(frmFileManager &main);

  void CountWords();        // "&Proceed"
  void PutInClipboard();    // "&Copy to clipboard"
  QString reportText() const;

  QTreeWidget *ListView1 = nullptr;
  QLabel *lblFileCount = nullptr, *lblWordCount = nullptr, *lblPageCount = nullptr;
  QLineEdit *txtWordsPerPage = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdPutInClip = nullptr, *cmdExit = nullptr;
  int StopFlag = 0;  // 27 once Escape was pressed
  qint64 TotalWords = 0;

 protected:
  void keyPressEvent(QKeyEvent *event) override;

 private:
  frmFileManager &main_;
  QString folder_;
};

}  // namespace vh::shelver
