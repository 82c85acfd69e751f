#pragma once
// VH_Eraser's own small windows: the clipboard window that offers the file
// names in the clipboard, and the find window that stays open while the
// list is searched.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vh::eraser {

// "Current contents of Windows clipboard": the clipboard's text reduced to
// the lines that name existing files, which the user may edit and
// retrieve.  Its place is kept by the roles "ClipWindow.Left", ".Top",
// ".Width" and ".Height".
class frmViewAndPaste : public QDialog, public ModalDriver<frmViewAndPaste> {
 public:
  explicit frmViewAndPaste(QWidget *parent = nullptr);
  // The retrieved text, or nothing when the window was closed without.
  static std::optional<QString> retrieve(QWidget *parent = nullptr);

  QLabel *Label1, *Label2;
  QPlainTextEdit *Text1;
  QPushButton *cmdRetrieve, *cmdExit;
  bool retrieved = false;

  // Fills the text box afresh from the clipboard (each activation).
  void FillFromClipboard();
  void ShowNoFileNames();
  void Retrieve();

 protected:
  void changeEvent(QEvent *event) override;
  void done(int r) override;
};

QString noFileNamesText();

// "Find item in list": "&Search" finds the next entry after the current
// one holding the text (ignoring case) and the window stays open; "&Goto
// top" makes the first entry current; "&Close" or Esc closes.  The box
// opens with the kept find text and keeps it when it closes.
class frmFindStringInList : public QDialog, public ModalDriver<frmFindStringInList> {
 public:
  frmFindStringInList(const QString &findText, std::function<void(const QString &)> search,
                      std::function<void()> gotoTop, QWidget *parent = nullptr);
  static QString showModal(const QString &findText, std::function<void(const QString &)> search,
                           std::function<void()> gotoTop, QWidget *parent = nullptr);

  QLineEdit *txtStrToFind;
  QPushButton *cmdSearch, *cmdGotoTop, *cmdClose;

 private:
  std::function<void(const QString &)> search_;
};

}  // namespace vh::eraser
