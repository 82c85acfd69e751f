#pragma once
// frmXML: VH_Tagscope's main window.  From left to right a side panel of
// commands, the element tree of the open XML file, a splitter and two
// tabs: "Text section" shows the source of the element clicked last,
// " XML file contents" the whole file as editable plain text.  The window
// opens files (command line or chooser), builds the tree, opens it level
// by level, exports it as text and saves the XML text.

#include <QMainWindow>

#include "common/core/command_availability.h"
#include "common/core/status_panel.h"
#include <QPointer>
#include <memory>

#include "common/platform/system/positional_settings.h"
#include "xml_viewer/viewer/element_tree_model.h"
#include "xml_viewer/viewer/element_tree_view.h"
#include "xml_viewer/viewer/xml_file.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;

namespace vh {
class Grid;
class LocateDocuments;
class LocateWindow;
class TextControl;
}  // namespace vh

namespace vh::xml {

inline const QString kNewFileName = QStringLiteral("New_File.xml");

// The splitter's place: within 40 pixels of either edge it is moved in.
int clampSplitter(int position, int clientWidth);

class frmXML : public QMainWindow {
  Q_OBJECT
 public:
  explicit frmXML(QWidget *parent = nullptr);
  ~frmXML() override;

  // The start-up: settings, icons, place, the command line (one argument,
  // or the whole line; enclosing quotes removed) and its file.
  void startUp(const QStringList &arguments);
  // The first activation: a file from the command line opens the tree
  // entirely and shows the XML contents.
  void firstActivation();

  PositionalSettings settings{68};

  // Commands.
  void Open();
  bool StartNewFile();  // false when the user cancelled
  bool SaveCurrentFile();
  bool SaveAs();
  void DirectoryLister();
  void OpenTreeOneLevel();
  void CloseTreeOneLevel();
  void OpenTreeEntirely();
  void ExpandTreeToLevel();
  void ToggleIcon();
  void LoadTreeIcons();
  void ExportTree();
  void ShowTextEditor();
  void ViewLogFile();
  void ShowHelp();
  void ShowTime();
  void ShowSettings();
  void ShowTaskList();
  void ShowAbout();
  void ExploreCurrentFolder();
  void CopyText();
  void CutText();
  void PasteText();
  // The XML pane's editing commands.
  void EnterCommentLine();
  void CleanSelectedText();
  void InsertFormatTag(int which);
  void PlaceCursor(const QString &text, int back);
  void HtmlColorCode();
  void RemoveTagColours();
  bool tagsColoured() const;
  void CopyXmlSelection();
  void ShowFileInfo();
  void ShowTagList();
  // Find a string in the text section (target 0) or the XML pane (1).
  void FindString(int target, bool keepChangedFlag);
  void FindStringInTree();
  // The string locator beside the window, one for the program.
  void ShowLocateWindow();
  LocateWindow *locateWindow() const;
  // A located find's highlight over the pane's selection, and all of
  // them taken off; neither touches the text.
  void highlightSelection(long fore, long back);
  void clearHighlights();
  QString TagListFile;
  // The pane's text as bytes (UTF-8) searched from startPos; -1 when the
  // pattern is not there.
  qsizetype InByteStr(qsizetype startPos, const QByteArray &pattern, int caseFlag) const;
  // Esc in the pane asks a running locate to stop (27).
  int BreakKey = 0;
  void RunSidePanelCommand(int row);
  void NodeClick(const QModelIndex &index);
  void SetTVBackColour(long colour);
  void ShowTextAltered();
  void ShowTextUnaltered();
  void selectTab(int tab);  // 1 text section, 2 XML contents
  int currentTab() const;
  void LayoutPanes();
  void FocusCurrentPane();
  // The chooser: its result, "" when nothing was chosen.
  QString chooseFile(int kind, int saveMode);

  // State.
  QString CurrentFile = kNewFileName;
  QString CurrentFolder;
  QString CommandLineFile;
  QString XmlVersionInfo;
  QString ClickedNodeLabel;
  int SplitterPosition = 200;
  int ExpansionLevel = 1;
  // The level the tree shows opened, while no node was opened or closed by
  // other means and no other file came; 0 when not known.
  int shownExpansionLevel_ = 0;
  bool applyingExpansionLevel_ = false;
  bool TextAltered = false;
  bool SavedByDialog = false;
  bool firstActivationPending = true;
  const XmlFile &file() const { return file_; }

  // Controls, named as the program's code and tests know them.
  QWidget *picToolbar = nullptr;
  QList<QPushButton *> toolButtons;
  QLabel *lblListBar = nullptr;
  Grid *iGrid1 = nullptr;
  ElementTreeView *tvTreeView = nullptr;
  ElementTreeModel *treeModel = nullptr;
  QFrame *imgSplitter = nullptr;
  QTabWidget *tsTabStrip = nullptr;
  QPlainTextEdit *txtRTF = nullptr;
  TextControl *XML_contents = nullptr;
  // A text of at least this many characters shows through largeView until
  // an edit needs the pane's document.
  qsizetype largeTextThreshold = 8 * 1024 * 1024;
  class LargeTextView *largeView = nullptr;
  bool paneIsLarge() const { return largeShown_; }
  // The pane ready for edits: a large text goes into its document first,
  // with the caret and selection where the view had them.
  TextControl *pane();
  StatusPanel *panelDrive = nullptr;
  StatusPanel *panelTime = nullptr;
  StatusPanel *panelAltered = nullptr;
  QMenu *mnuPopupMenu1 = nullptr;
  QMenu *mnuPopupMenu2 = nullptr;
  QMenu *mnuPopupMenu3 = nullptr;
  QAction *action(const QString &name) const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void changeEvent(QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void buildAvailability();
  CommandAvailability *availability_ = nullptr;
  void buildMenus();
  void buildToolbar();
  void buildSidePanel();
  void buildPanes();
  void buildStatusBar();
  void openFile(const QString &chosen);
  bool writePaneToCurrentFile();
  void BuildElementTree();
  void loadPane(const QString &text);
  QString paneText() const;
  bool paneEmpty() const;
  int paneSelStart() const;
  int paneSelLength() const;
  QString paneSelText() const;
  void selectInPane(int start, int length);
  void focusPane();
  void fillPaneDocument(const QString &text);
  bool largeShown_ = false;
  bool forwardingKey_ = false;
  bool askChangedText(int *answer);
  bool treeKeyReleased(int key, int shift);
  void paneKeyDown(int &key, int &shift);
  void InsertTextAtCaret(const QString &text);
  void RecolourXmlPane();
  class TagColouring *tagColouring_ = nullptr;
  std::unique_ptr<LocateDocuments> locateDocuments_;
  QPointer<QWidget> locate_;
  void popup(QMenu *menu);

  XmlFile file_;
  // The current directory when CurrentFile was opened, and the file's
  // path from there.
  QString currentFileBase_;
  // "CurrentFile" and, for a file of the disk, its whole path
  // ("ShownXmlFile"), which the other windows never write over.
  void publishCurrentFile();
  QString currentFilePath() const;
  // Why the pane is not written over the file it stands for, "" when it
  // may be.
  QString fileNotReadWhole() const;
  bool loadingPane_ = false;
  // The pane's text has changed since the tree was read from it (saved or
  // not): the tree's places no longer hold in it.
  bool paneEdited_ = false;
  bool closing_ = false;
  QTimer *clock_ = nullptr;
  QList<QAction *> actions_;
};

}  // namespace vh::xml
