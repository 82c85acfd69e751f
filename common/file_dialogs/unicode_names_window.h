#pragma once
// frmUnicodeFiles: the names of a folder's files as the file system holds
// them, with those the code page cannot hold set apart.  One grid shows
// every name (the others faded), the other only the Unicode names; the
// first scan of an opening shows the Unicode names and each refresh turns
// to the other grid.  "&View" shows a text file in the program's secondary
// text window; its "&Edit file" closes this window with the host value
// "EditFileRequest" 2 and the file in "TextWindowFile", which the caller
// opens.  A program that shows a file its own way hands in a viewer,
// which "&View" calls with the file's full path instead.

#include <QDialog>
#include <functional>

#include "common/file_dialogs/unicode_names.h"
#include "common/platform/system/modal_driver.h"
#include "common/platform/documents/text_format.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QTreeView;
class QMenuBar;
class QPushButton;

namespace vh {

class UnicodeNamesModel;

using UnicodeFileViewer = std::function<void(const QString &path, QWidget *owner)>;

// The program's own rule for which names "&View" takes for texts (the file
// manager takes form and project files too); the standard rule unless a
// program sets its own.
void setUnicodeFilesTextFormats(TextFormatVariant variant);

class frmUnicodeFiles : public QDialog, public ModalDriver<frmUnicodeFiles> {
 public:
  explicit frmUnicodeFiles(const QString &folder, QWidget *parent = nullptr, UnicodeFileViewer viewer = {});
  ~frmUnicodeFiles() override;
  static void showModal(const QString &folder, QWidget *parent = nullptr, UnicodeFileViewer viewer = {});
  // The same, answering the file "&Edit file" of the text window opened
  // from it asked for ("" when none): the window has closed for it, so the
  // caller opens it as one of the program's texts or the request is lost.
  static QString showModalForEdit(const QString &folder, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QTreeView *igFiles, *igFiles2;
  QGroupBox *Frame1;
  QLabel *lblCount;
  QLineEdit *txtInfo, *txtANSI, *txFileName;
  QPushButton *btnHideNonUnicode, *cmdView, *btnRefresh, *btnHelp, *cmdCancel, *cmdExplore, *cmdGlyphAtlas;

  // Space and Enter view the current file in the Unicode-only grid too
  // (a program whose window takes them in the full grid alone clears it).
  bool viewKeysInUnicodeGrid = true;

  void ScanFolder();
  void ToggleDisplay();
  void ViewChosenFile();
  void Help();
  // The name of the visible grid's current row ("" when none).
  QString currentName() const;
  QStringList allNames() const;
  QStringList unicodeNames() const;
  const FolderNames &names() const { return names_; }

 protected:
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showName(const QString &name);
  QString folder_;
  UnicodeFileViewer viewer_;
  FolderNames names_;
  UnicodeNamesModel *all_ = nullptr, *unicodeOnly_ = nullptr;
  bool firstActivation_ = true;
  // The view key pressed in a grid: a release whose press went to another
  // window (the Enter that closed a message box) views nothing.
  int viewKeyPressed_ = 0;
};

}  // namespace vh
