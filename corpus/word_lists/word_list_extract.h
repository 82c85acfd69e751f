#pragma once
// frmWordlistForSearch ("Create extract from full word list and use for
// search"): words picked from a full word list file into an extract, kept
// as a list file, then searched with the quick search or handed to the
// word list as its input forms (through the clipboard).

#include <QDialog>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh::corpus {

class CorpusSettings;
struct FileDialogState;

// The two paths are kept while the program runs.
struct ExtractPaths {
  QString FullWordListPath, ExtractListPath;
};
ExtractPaths &extractPaths();

// The lines of a list file that are neither empty nor comments, as they
// stand.
QStringList extractListLines(const QByteArray &bytes, const QString &commentIndicator);

class frmWordlistForSearch : public QDialog, public ModalDriver<frmWordlistForSearch> {
  Q_OBJECT
 public:
  frmWordlistForSearch(CorpusSettings &settings, FileDialogState &files, bool forWordList, QWidget *parent = nullptr);
  // True after "&Proceed to Basic Search level" or "E&xtract to clipboard".
  static bool run(CorpusSettings &settings, FileDialogState &files, bool forWordList, QWidget *parent = nullptr,
                  QStringList *searchForms = nullptr);

  QListWidget *lstAllWords = nullptr, *lstCustomList = nullptr;
  QLabel *lblAllWords = nullptr, *lblCustomList = nullptr;
  QPushButton *cmdLoadFullList = nullptr, *cmdAddToCustomList = nullptr, *cmdDeleteFromCustomList = nullptr,
              *cmdLoadCustomList = nullptr, *cmdSaveCustomList = nullptr, *cmdExtractToClip = nullptr,
              *cmdProceed = nullptr, *cmdCancel = nullptr;
  QFrame *Line1 = nullptr;

  void LoadList(QListWidget *list, QLabel *label, const QString &path);
  void AddToCustomList();
  void DeleteFromCustomList();
  void SaveCustomList();
  void ExtractToClipboard();
  void ProceedToSearch();

  int DialogAccepted = 0;
  bool QuickUseExtract = false;
  QStringList QuickExtractForms;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  // The places of the lists and buttons for the window's size.
  void layOut();
  QString chooseFile(bool saving, const QString &proposed);
  void showCount(QListWidget *list, QLabel *label, const QString &path);
  CorpusSettings &settings_;
  FileDialogState &files_;
};

}  // namespace vh::corpus
