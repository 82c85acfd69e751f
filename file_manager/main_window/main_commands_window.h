#pragma once
// frmMainCommands "Main commands (double click on entry to view in text
// bos)" ("&Main commands as list   ( Alt-M )"): the program's commands
// from "VH_Shelver_Commands.lst" under their headings; "&Proceed" hands
// the chosen entry's code (DialogResult 1) or key (100) to the main window
// in "MainCommandChoice", which runs it.

#include <QFont>
#include <QList>

#include "common/core/main_commands_window.h"
#include "common/platform/system/modal_driver.h"
#include "file_manager/core/main_commands.h"

class QPushButton;

namespace vh::shelver {

class frmFileManager;

class frmMainCommands : public MainCommandsWindow, public ModalDriver<frmMainCommands> {
 public:
  explicit frmMainCommands(frmFileManager &main);
  static void showModal(frmFileManager &main);

  void FillList();
  void Proceed();
  void FindStringInGrid();
  void ViewItem();
  void ChooseHeading(const QString &heading);
  void CentreOnMain();
  void BackgroundColour();
  void GridColour();
  void GridFont();
  // The list's font: the kept name and size over the window's own.
  QFont gridFont() const;
  // Rows counted from 0.
  void RunListBarRow(int row);

  QPushButton *cmdOk = nullptr, *cmdFind = nullptr, *cmdFont = nullptr, *cmdGridcolour = nullptr,
              *cmdBackgroundColour = nullptr, *cmdCentreOnScreen = nullptr, *cmdSmallExplorer = nullptr,
              *cmdEmailProgram = nullptr, *cmdWebsites = nullptr, *cmdWord = nullptr, *cmdPowerPoint = nullptr,
              *cmdExcel = nullptr, *cmdExit = nullptr, *cmdHelp = nullptr;
  QList<MainCommandEntry> entries;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent *event) override;
  void sideBarCommand(int row) override;
  QString commandFolder() const override;
  void runSmallExplorer() override;
  QWidget *mainWindow() const override;
  bool listKey(QObject *watched, const KeyCode &key) override;

 private:
  void paintColours();
  frmFileManager &main_;
  QString findText_;
  bool panesArranged_ = false;
};

}  // namespace vh::shelver
