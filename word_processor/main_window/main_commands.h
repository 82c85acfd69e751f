#pragma once
// frmMainCommands, "Main commands": the program's commands as a table read
// from "VH_Scribe_Commands.lst", with group headings, a find box and a
// side grid of quick tools; and the dispatcher that opens it and runs the
// chosen row's command code.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "word_processor/core/command_list.h"

class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QTreeWidget;
class QMenuBar;
class QLabel;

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
QString &HelpTopic();

// The brief-help window with the program's nine entries; with `run` the
// chosen entry runs (the quick command), else the window only shows them.
void ShowScribeBriefHelp(bool run, QWidget *parent = nullptr);

// The whole pick-and-dispatch cycle.
void RunMainCommand();
// Runs one code as the dispatcher does; false when it names nothing.
bool RunCommandCode(const QString &code);

class frmMainCommands : public QDialog, public ModalDriver<frmMainCommands> {
 public:
  explicit frmMainCommands(QWidget *parent = nullptr);
  ~frmMainCommands() override;
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *menu;
  QTreeWidget *ListView1;
  QListWidget *List1;
  QLineEdit *txtFindString;
  QPushButton *cmdFindString, *cmdOk, *cmdExit, *cmdHelp, *cmdCentreOnScreen, *cmdScanner, *cmdWebsites, *cmdWord,
      *cmdExcel, *cmdPowerPoint;
  QTableWidget *iGridListBar;
  class QSplitter *imgSplitV;
  // The splitter at its kept place (settings line 869, pixels).
  void ArrangePanes();
  QLabel *lblListBar;

  void LoadCommandList();
  void Proceed();
  void ShowItemHelp();
  void FindInCommandList();
  // The next row holding the stored search text, the find box left as it is.
  void SearchOn();
  void CycleFocus();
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
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  void showEvent(QShowEvent *event) override;

 private:
  void buildListBar();
  int focusCycle_ = 0;
  int hoveredTool_ = -1;
  bool panesArranged_ = false;
};

}  // namespace vh::scribe
