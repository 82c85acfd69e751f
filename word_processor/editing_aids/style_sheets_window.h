#pragma once
// frmStyleSheets, "Available style sheet features": the current style
// sheet (settings line 820) with what it sets, another one chosen from
// disk, the sheet saved under a name ("&Save style sheet"), "Load style
// sheet on startup" (line 821), and "&Accept", which puts its fonts and
// paragraph presets on the active text.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace vh::scribe {

class frmStyleSheets : public QDialog, public ModalDriver<frmStyleSheets> {
 public:
  explicit frmStyleSheets(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLabel *lblStyleSheet = nullptr;
  QListWidget *lstFeatures = nullptr;
  QCheckBox *chkLoadStyleOnStartup = nullptr;
  QPushButton *cmdGetStyleSheet = nullptr, *cmdSaveStyleSheet = nullptr, *mnuAccept = nullptr, *cmdCancel = nullptr;
  void cmdGetStyleSheet_Click();
  void cmdSaveStyleSheet_Click();
  void mnuAccept_Click();

 private:
  void showSheet();
  // The sheet shown: the default one, one chosen, or the one saved last.
  QString currentPath_;
};

}  // namespace vh::scribe
