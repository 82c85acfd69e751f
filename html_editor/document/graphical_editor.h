#pragma once
// frmGraphicalEdit: the active document's page in the engine's editing
// mode, a side window that changes nothing in the document (results go
// back by the clipboard).  Its Qt tool bar and element path follow the
// page's selection.

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;

namespace vh {
class EditingView;
}

namespace vh::pagewright {

class Pagewright;

// The default style sheet of the page.
QString graphicalEditStyleSheet();
// The base address of a document path: its folder as a file address with
// "/" separators and a trailing "/", empty for a path naming no file.
QString graphicalEditBase(const QString &documentPath);

class frmGraphicalEdit : public QDialog, public ModalDriver<frmGraphicalEdit> {
 public:
  frmGraphicalEdit(Pagewright &g, const QString &documentPath, const QString &source, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, const QString &documentPath, const QString &source, QWidget *parent = nullptr);

  EditingView *zoopleHTML5Editor1;
  QToolBar *toolBar;
  QLabel *lblDomBar, *lblElementPath;
  QPushButton *cmdExit, *cmdCentreOnScreen, *cmdViewAndPaste, *cmdRetrieve;
  QAction *mnuFile_Exit, *mnuEdit_ViewClip, *mnuEdit_Retrieve;
  QList<QAction *> formatActions;  // by editing command, in the tool bar

  const QString &openingSource() const { return source_; }
  void ViewAndPaste();
  void RetrieveOriginal();
  void CentreOnScreen();
  // True when the window may close: an unchanged page, or the user's answer
  // to the question about the edited one (Yes puts it on the clipboard).
  bool MayClose();

 protected:
  void done(int r) override;

 private:
  void followSelection(const QStringList &path, const QStringList &active);
  // The page's text as the engine first showed it, to tell edits from none.
  std::optional<QString> pageText();
  // True when the source handed over is a page of its own, not a piece.
  bool wholePage() const;
  // The page, whole or as the piece it was handed over as.
  void readPageText(const std::function<void(const QString &)> &done);
  Pagewright &g_;
  QString source_;
  std::optional<QString> shown_;
};

}  // namespace vh::pagewright
