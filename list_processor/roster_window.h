#pragma once
// The list processor's one window, "List Processor": three lists side by
// side or stacked (input 1, input 2, output), the command strip above them,
// the pending-action frame where the operation and its options are chosen,
// and the progress frame of a run.

#include <QList>
#include <QString>
#include <QWidget>
#include <optional>

#include "list_processor/item_list.h"
#include "list_processor/roster_settings.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vh::roster {

class RosterListView;

// The background of the command strip's flat buttons.
inline constexpr const char *kStripButtonColour = "#dce6f0";

// The program's first step: false, after the warning, when another copy
// runs; that copy is left as it is.
bool startAsOnlyCopy();

class frmRoster : public QWidget {
 public:
  explicit frmRoster(QWidget *parent = nullptr);
  ~frmRoster() override;

  // Reads the settings, applies them and places the window.  The help and
  // settings files lie in the program folder.
  void startUp();

  // Command strip.
  QGroupBox *Frame1;
  QLabel *Label4, *Label7, *Label8, *Label2;
  QLabel *lblInput1, *lblInput2, *lblOutput, *lblWhatAction;
  QPushButton *cmdProceed, *cmdAction, *cmdSaveOutput, *cmdMkExcelTable, *cmdFromCLipboard;
  QPushButton *cmdColours, *cmdListSizes, *cmdExit;
  QToolButton *imgQuickHelp, *cmdCentreScreen, *InfoAboutLists;

  // Lists.
  QWidget *frameMain;
  RosterListView *lstInput1, *lstInput2, *lstOutput;
  QToolButton *MarkAll_1, *MarkAll_2, *MarkAll_3;
  QToolButton *ToClip_1, *ToClip_2, *ToClip_3;
  QToolButton *GetFile_1, *GetFile_2, *GetFile_3;
  QToolButton *Empty_Output;

  // Pending action.
  QWidget *frameAction;
  QGroupBox *frame_Action;
  QRadioButton *optUniqueList, *optListDIfference, *optMergeLists;
  QCheckBox *chkNumberList, *chkAddOutputSource, *chkOutputToLowercase;
  QPushButton *cmdHide;

  // Progress of a run.
  QWidget *frameProgress;
  QGroupBox *frame_Progress;
  QLabel *lblTotal, *lblProgress;

  RosterSettings settings;
  QString HelpPath, SettingsPath, OutputFilePath;

  void ArrangeLists();
  void MakeListHeaders();
  void ShowCurrentAction();
  void ApplyListDisplay();

  // A run is going on: the list commands wait for its end.
  bool running() const { return running_; }

  // Handlers, reached through the window's own buttons and keys.
  void cmdProceed_Click();
  void cmdAction_Click();
  void cmdHide_Click();
  void cmdListSizes_Click();
  void cmdColours_Click();
  void cmdCentreScreen_Click();
  void imgQuickHelp_Click();
  void InfoAboutLists_Click();
  void Empty_Output_Click();
  void MarkAll_Click(int list);
  void ColumnClick(int list);
  void GetFile_Click(int list);
  void ToClip_Click(int list);
  void cmdFromCLipboard_Click();
  void cmdSaveOutput_Click();
  void cmdMkExcelTable_Click();
  void SaveParameterFile();

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  RosterListView *list(int index) const;
  QLabel *pathLabel(int index) const;
  void buildCommandStrip();
  void buildLists();
  void buildActionFrame();
  void buildProgressFrame();
  void placeAtStart();
  void setListCommandsEnabled(bool on);
  bool reportProgress(qsizetype position);
  // The save question: true for the selected rows only, nullopt on Cancel.
  std::optional<bool> askSelectedOnly(bool toDisk);
  std::optional<QString> chooseOutputFile(const QString &title, const char *filter, const QString &suffix);
  ItemList outputRows(bool selectedOnly) const;
  int selectedAction() const;

  QList<QWidget *> listCommands_;
  bool running_ = false;
  bool stopRequested_ = false;
  bool closeAfterRun_ = false;
  QString lastDialogFile_;  // the file dialogs' last choice, open or save
};

}  // namespace vh::roster
