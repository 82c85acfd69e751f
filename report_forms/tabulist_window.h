#pragma once
// frmTabulist, "VH Report Form Generator": the report form as a list of
// field rows labelled with a model table's field names, the controls that
// edit the selected row, the menus and tool bar of the program (forms,
// model table, table viewer, export), its start-up, settings and exit.

#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <functional>

#include "common/report_forms/report_form.h"
#include "report_forms/tabulist_settings.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolBar;

namespace vh::tabulist {

inline constexpr char kProgramTitle[] = "VH_Tabulist";
inline constexpr char kWindowCaption[] = "VH Report Form Generator";
// The window is never smaller than this (twips).
inline constexpr int kMinWidthTwips = 10416, kMinHeightTwips = 8832;

// The title and filter of the file choice of each mode.
QString fileDialogTitle(int mode);
QStringList fileDialogFilters(int mode);


class frmTabulist : public QMainWindow {
  Q_OBJECT
 public:
  frmTabulist();
  ~frmTabulist() override;

  TabulistSettings settings;
  QString settingsPath;
  QString HelpFilePath;
  QString ViewFolder, ViewFileName;
  // The arguments "&Your program" gives its program, kept for the run.
  QString YourProgramArgs;
  QString LastChosenFile;
  // The model table's field names in field order.
  QStringList lstFieldNames;
  // How many groups the loaded form file held: what a save writes when no
  // model table names the fields.
  int LoadedGroupCount = 0;

  // The form the editor works on (shared with the export) and its state.
  QList<ReportField> &ReportFields();
  QString &ReportFormPath();
  int &ReportFormChanged();

  void startUp();

  // --- Commands ---
  bool runCommand(const QString &name);
  QAction *action(const QString &name) const;
  // The chosen path, "" when cancelled.
  QString ChooseFileWithDialog(int mode);
  void GetReportForm();
  // True when the form was written.
  bool SaveReportForm();
  void LoadReportForm();
  void ChooseModelDatabase();
  void ReadModelDatabase();
  void ResetReportForm();
  void SelectDatabaseToView();
  void GotoLoadedDatabase();
  void ExportData();
  void ShowDatabaseInStatusBar();
  void ShowSmartQuotesCaption();
  void ToggleSmartQuotes();
  void SetMenuFont();
  void ShowHelp();
  void ExploreCurrentFolder();
  // Rewrites a column group of the selected row from its control.
  void ShowEntryColumn(int column);
  // Rewrites a column group of row i from the entry.
  void showEntryColumnOf(int row, int column);
  void SetControl(int which);  // "Set 1" to "Set 4"
  void AcceptFlank(int side);  // 0 left, 1 right
  void StoreRtfCode();
  void StoreEndOfLine();
  // The font chart's characters added to a flank box (0 left, 1 right).
  void AddCharacterToFlank(int side);
  // The exit questions; true when the program may end.
  bool ConfirmExit();

  // --- Controls ---
  QGroupBox *frameSettings, *frameMain;
  QLabel *lblFieldName, *lblInclude;
  QListWidget *lstFieldValues;
  QPushButton *cmdSet1, *cmdSet2, *cmdSet3, *cmdSet4;
  QListWidget *lstRTFCodes, *lstEndOfLine;
  QComboBox *lstLeftFlank, *lstRightFlank;
  QPushButton *cmdAcceptLeft, *cmdAcceptRight, *cmdLeftFont, *cmdRightFont, *cmdSmartQuotes;
  QToolBar *toolBar;
  QLabel *statusDrive;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildMenus();
  void buildToolBar();
  void buildEditor();
  void layOut();
  void placeWindow();
  void showViewer();
  int selectedRow() const;
  void setRowText(int row, const QString &text);
  QString rowText(int row) const;
  QAction *addCommand(class QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                      std::function<void()> handler);
  QList<QAction *> commands_;
  bool fillingRows_ = false;
  // The form file last loaded when its text was not taken whole: a save
  // over it would lose what was not taken.
  QString formNotHeldWhole_;
  // Form files chosen since the last load that could not be read at all:
  // the rows still hold an earlier form, which a save would put in their
  // place.
  QStringList formsUnread_;
};

}  // namespace vh::tabulist
