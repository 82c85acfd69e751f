#pragma once
// The recent-files window: the program's recent-files table as a list with
// the columns File, Location, Offset and Date.  The caller sets
// DialogResult to 0, shows it modally and reads DialogResult afterwards:
// 1 load ("FilesToLoad", "LoadPositions", "LoadPosition",
// "RecentChosenFolder", "RecentChosenName"), 11 start a new text, 99 go to
// "RecentChosenFolder"; 0 nothing chosen.

#include <QDialog>
#include <QVariant>
#include <QFont>
#include <QList>
#include <QPoint>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"
#include "common/viewer_dialogs/recent_files.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QToolBar;
class QTreeWidget;

namespace vh {

class TextControl;

// The font dialog, replaceable so tests never block: the chosen font,
// nullopt on cancel.  Empty restores the real one.
using RecentFontDialog = std::function<std::optional<QFont>(QWidget *owner, const QFont &initial)>;
void setRecentFontDialog(RecentFontDialog dialog);

// The command bar beside a word processor's list (with its text pane): rows
// 3 to 9 ("Small Explorer", "Directory Lister", "Text Tool", "Your
// Browser", "Find Text", "Find Files", "Windows Explorer") run the
// program's command for the row with the current row's folder; rows 1
// ("Load file(s)") and 2 ("Text pane") are the window's own.  Set once at
// the program's start.
using RecentBarCommand = std::function<void(int row, const QString &folder, QWidget *owner)>;
void setRecentBarCommand(RecentBarCommand command);
// The word processor's list also runs these of the program's commands
// through the same hook: its help text, and the text editor on a row's
// file (the second argument then the file's full path).
inline constexpr int kRecentHelpCommand = 10, kRecentTextEditorCommand = 11;
// Ctrl+Alt+V in the text tool's preview: the program's view-and-paste
// window inserting into the preview.  Unset: the not-available text.
using RecentPaneViewAndPaste = std::function<void(TextControl &preview, QWidget *owner)>;
void setRecentPaneViewAndPaste(RecentPaneViewAndPaste show);

class frmFileList : public QDialog, public ModalDriver<frmFileList> {
 public:
  explicit frmFileList(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *Label2;
  QToolBar *toolBar;
  QAction *mnuLoad, *mnuInfo, *mnuNewText, *mnuFileFolder, *mnuExit;
  QAction *mnuExternalEdit, *mnuDelete, *mnuEmptyList, *mnuWhenToEmpty;
  QAction *mnuViewFile, *mnuColsToView, *mnuColour, *mnuFont;
  // With the host value "RecentBrowseCommands" 1 only: "Browse for files"
  // (DialogResult 2) and the tile preview of the listed files.
  QAction *mnuBrowse = nullptr, *mnuTileView = nullptr;
  // With the host value "RecentEditorForm" 1 (an HTML editor's list): the
  // menu bar "E&xit", "&Delete", "&Empty", "&Load", "&Info", "&Cols to
  // view", "&View file" and only their buttons; the check box for
  // "EmptyRecentListWhenFull", kept by "E&xit" and a load but not by Esc;
  // a load with no row selected leaves the window open.
  class QCheckBox *chkAutoReleaseList = nullptr;
  // With the host value "RecentWorkbenchForm" 1 (the text tool's list):
  // the menu bar "&Load", "&Info", "&View file", "&Goto file folder",
  // "&External edit", "E&xplorer", "&Delete", "E&mpty", "Cols to vie&w",
  // "&Close", and the check box as in the editor's list.
  QAction *mnuExplorer = nullptr;
  void Explorer();
  // The right button on its list: "&Load", "&Info", "&View file",
  // "&External edit", "E&xplorer", "&Close".
  class QMenu *mnuListPopup = nullptr;
  void ShowListPopup(const QPoint &globalPos);
  // Ctrl+Y in its preview: the selection into the cumulative clipboard.
  void SendPreviewSelectionToClip();

  void BuildFileList();
  void SizeColumns();
  void ColumnClick(int column);
  const QList<RecentFileRow> &rows() const { return rows_; }

  // The commands.
  void LoadItem();
  void ShowInfo();
  void StartNewText();
  void GotoFileFolder();
  void ExternalEdit();
  void DeleteItem();
  void EmptyGrid();
  void WhenToEmpty();
  void ViewFile();
  void ColsToView();
  void GridColour();
  void GridFont();
  void BrowseForFiles();
  void TileView();

  // The word processor's list (host value "RecentBrowseCommands" 1): its
  // further commands, and the right button's menu of them over the list.
  QAction *mnuTemplates = nullptr, *mnuFavourites = nullptr, *mnuUserSettings = nullptr, *mnuListFields = nullptr,
          *mnuRowHeight = nullptr, *mnuHelpText = nullptr, *mnuTextEditor = nullptr, *mnuYourBrowser = nullptr,
          *mnuYourProgram = nullptr, *mnuSmallExplorer = nullptr, *mnuWindowsExplorer = nullptr;
  class QMenu *mnuPopupMenu = nullptr;
  void ShowPopupMenu(const QPoint &globalPos);
  // "File &templates": a template chosen there is loaded as the list's
  // one file, at its start.
  void FileTemplates();
  // "&Favourite locations": the folder chosen there, as "&Goto file folder".
  void FavouriteLocations();
  // "Set row &height" ("Enter value for row height.", 8 to 96 pixels,
  // "RecentFiles.RowHeight").
  void SetRowHeight();
  void YourProgram();
  void SmallExplorer();
  void WindowsExplorer();
  void YourBrowser();
  void TextEditor();

  // With the host value "RecentTextPane" 1 (a word processor's list): a
  // text pane beside the list shows the current row's file and lets it be
  // edited and saved under a new name ("RecentFiles.ShowPane" 1 shows it;
  // "RecentFiles.Splitter" keeps the division in pixels, "RecentFiles.Find"
  // the pane's find text).  Leaving an altered pane, for another row or by
  // closing the window, asks first.
  QSplitter *splitter = nullptr;
  QWidget *Frame2 = nullptr;
  TextControl *TXTextControl1 = nullptr;
  QLineEdit *txtFind = nullptr;
  QPushButton *cmdTXSelectAll = nullptr, *cmdTXFind = nullptr, *cmdTXPaste = nullptr, *cmdTXDelete = nullptr,
              *cmdTXCut = nullptr, *cmdTXCopy = nullptr, *cmdTXSaveAs = nullptr, *cmdTXFont = nullptr,
              *cmdTXCumClip = nullptr;
  // The pane's selection to the program's storage area (Ctrl+Y, cmdTXCumClip).
  void SendToStorageArea();
  QAction *mnuShowTextPane = nullptr, *mnuCentrePanes = nullptr, *mnuCentreWindow = nullptr,
          *mnuButtonColour = nullptr;
  // "&Button colour" (Ctrl+B, "RecentFiles.ButtonColour"): the window, its
  // buttons and the command bar in the user's colour where the program's
  // settings ask for coloured buttons; the bar's row under the pointer lit.
  void ChooseButtonColour();
  void ApplyButtonColours();
  void HoverBarRow(class QListWidgetItem *hovered);
  QListWidget *iGridListBar = nullptr;
  QLabel *lblListBar = nullptr;
  // Row 1 to 9 of the command bar.
  void RunListBarCommand(int row);
  // Shift+Alt+F7: the bar's width steps from 2,250 to 3,450 twips and
  // round ("RecentFiles.BarStep", 0 to 6).
  void thisDockstripWidth(int change);
  // Ctrl+Alt+S, Alt+X: list, command bar, text pane in turn.
  void CycleFocus();
  int focusState = 1;
  QString panePath;
  int paneRow = -1;
  // The row the pane's text came from, by its path and name: rows move
  // when one is deleted or the list is filled again.
  QString paneRowPath_, paneRowFile_;
  // The file of the pane's row when the pane could not read it whole (or
  // at all), and what its text lacks: the pane's text is never saved over it.
  QString paneUnread_, paneLoss_;
  void syncPaneRow();
  // Filling the list moves its current row; that is no choice of the user's.
  bool refilling_ = false;
  // The current row's file into the pane; false when the user chose to
  // go back to the altered text.
  bool ShowRowInPane();
  // False (the pane stays altered) when nothing was saved.
  bool SavePaneAs();
  void ShowTextPaneQuestion();
  void CentrePanes();
  void CentreWindow();
  void FindInPane();
  // The pane's keys: the text control's dialogs, styles, insertion texts
  // ("ReturnText1" to "3"), zoom ("RecentFiles.Zoom") and view.
  void PaneKeyDown(int &key, int &mods);

 protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int r) override;

 private:
  // The answer as the caller preset it: a command that chose files or a
  // folder and then stayed (the pane's question cancelled) takes its
  // choice back, so a later Exit hands nothing over.
  int entryResult_ = 0;
  QVariant entryFiles_, entryPositions_;
  int currentRow() const;
  void buildScribeCommands(class QMenuBar *bar, QMenu *file, QMenu *view);
  bool scribeForm_ = false;
  int rowHeight_ = 0;
  QString currentFolder() const;
  QString currentPath() const;
  // A folder chosen by a command: result 99 and the window closes, or the
  // box that it cannot be changed to.
  void goToFolder(const QString &folder);
  // The list's keys of the word processor's form; true when one acted.
  bool scribeKey(int key, int shift);
  void keepWhenFullBox();
  bool editorForm_ = false;
  bool workbenchForm_ = false;
  void fillList();
  void buildPane(class QVBoxLayout *layout);
  bool paneAltered() const;
  bool movingBack_ = false;
  int splitAt_ = 0;

  QList<RecentFileRow> rows_;
  RecentSortState sort_;
};

}  // namespace vh
