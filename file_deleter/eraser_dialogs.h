#pragma once
// VH_Eraser's small windows: the clipboard viewer's form that offers the
// file names in the clipboard, and the find window that stays open while
// the list is searched.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/clipboard_viewer.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vh::eraser {

// "Current contents of Windows clipboard": the suite's clipboard viewer in
// VH_Eraser's editable form, the clipboard's text reduced to the lines that
// name existing files, which the user may edit and retrieve.  Its place is
// kept by the roles "ClipWindow.Left", ".Top", ".Width" and ".Height".
ViewAndPasteForm fileNamesClipboardForm();
using vh::frmViewAndPaste;
// The retrieved text, or nothing when the window was closed without.
std::optional<QString> retrieveClipboardFileNames(QWidget *parent = nullptr);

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
