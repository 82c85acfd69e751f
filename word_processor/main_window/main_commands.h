#pragma once
// frmMainCommands, "Main commands": the program's commands as a table read
// from "VH_Scribe_Commands.lst", with group headings, a find box and a
// side grid of quick tools; and the dispatcher that opens it and runs the
// chosen row's command code.

#include <QList>
#include <QString>

#include "common/core/main_commands_window.h"
#include "common/platform/system/modal_driver.h"
#include "word_processor/core/command_list.h"

class QPushButton;

#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

// What a code runs: a document command, a main-window menu item, a
// window of its own, or the help text.
struct DispatchRow {
  const char *code;
  enum Kind { Document, Main, Window, Help } kind;
  const char *target;
};
const QList<DispatchRow> &dispatchTable();
const DispatchRow *findDispatchRow(const QString &code);

// The list the program ships: a heading per group and a record per code,
// its caption and key text taken from the menus.
QList<CommandRecord> shippedCommandList();

// The values the window leaves (program-wide).
QString &ChosenCommand();
// HelpTopic(), the topic the help window opens at, is the core's
// (word_processor/core/scribe_messages.h).

// The brief-help window with the program's nine entries; with `run` the
// chosen entry runs (the quick command), else the window only shows them.
void ShowScribeBriefHelp(bool run, QWidget *parent = nullptr);

// The whole pick-and-dispatch cycle.
void RunMainCommand();
// Runs one code as the dispatcher does; false when it names nothing.
bool RunCommandCode(const QString &code);

class frmMainCommands : public MainCommandsWindow, public ModalDriver<frmMainCommands> {
 public:
  explicit frmMainCommands(QWidget *parent = nullptr);
  ~frmMainCommands() override;
  static void showModal(QWidget *parent = nullptr);

  QPushButton *cmdOk, *cmdExit, *cmdHelp, *cmdCentreOnScreen, *cmdScanner, *cmdWebsites, *cmdWord, *cmdExcel,
      *cmdPowerPoint;
  // The splitter at its kept place (settings line 869, pixels).
  void ArrangePanes();

  void LoadCommandList();
  void Proceed();
  void ShowItemHelp();
  void FindInCommandList();
  // The next row holding the stored search text, the find box left as it is.
  void SearchOn();
  // Rows counted from 1.
  void RunListBarItem(int row);
  void List1_Click(int index);
  void CentreOnScreen();
  // The table's font, its colour and the group list's colour, each kept in
  // the settings.
  void ChooseTableFont();
  void ChooseColour(bool groupList);
  void ApplyColours();
  QFont tableFont() const;

 protected:
  void done(int result) override;
  void showEvent(QShowEvent *event) override;
  void sideBarCommand(int row) override;
  QString commandFolder() const override;
  void runSmallExplorer() override;
  bool listKey(QObject *watched, const KeyCode &key) override;

 private:
  bool panesArranged_ = false;
};

}  // namespace vh::scribe
