#pragma once
// frmWordsLines ("Text statistics"): for each file of a list its length on
// disk and its characters, words and lines, a word total, and the figures
// as a small report on the clipboard.  The file window's "Sta&tistics"
// menu opens it on the files chosen there.

#include <QByteArrayView>
#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vh::corpus {

class CorpusSettings;

// Words are the runs of bytes other than blank, TAB, LF, FF and CR; a CR
// (or an LF without one before it) counts a line.
struct TextCounts {
  qint64 words = 0;
  qint64 lines = 0;
};
TextCounts countWordsAndLines(QByteArrayView bytes);

class frmWordsLines : public QDialog, public ModalDriver<frmWordsLines> {
  Q_OBJECT
 public:
  // `files` are full paths; the rows show them relative to the current
  // folder.
  frmWordsLines(const QStringList &files, QWidget *parent = nullptr);
  static void open(const QStringList &files, CorpusSettings &settings, QWidget *parent = nullptr);

  QTreeWidget *ListView1 = nullptr;
  QLabel *lblFileCount = nullptr, *lblWordCount = nullptr, *lblRunningCount = nullptr;
  QPushButton *cmdProceed = nullptr, *cmdPutInClip = nullptr, *cmdExit = nullptr;

  void Count();
  QString reportText() const;
  bool counting() const { return counting_; }

 protected:
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void sizeColumns();
  QStringList files_;
  bool counting_ = false, stopRequested_ = false, closeAfterStop_ = false;
  qint64 wordTotal_ = 0;
};

}  // namespace vh::corpus
