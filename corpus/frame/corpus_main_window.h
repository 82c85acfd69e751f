#pragma once
// frmCorpusMain: the corpus program's main window.  It starts the program
// (recent corpora, settings, the dataset named on the command line), loads
// datasets into the node table and its views, shows a node's file, and on
// a confirmed close writes the recent corpora and the settings.

#include <QHash>
#include <QKeyCombination>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/commented_text.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_layout.h"
#include "corpus/frame/node_tree.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/recent_corpora.h"

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QListWidget;
class QMenu;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
}

namespace vh::corpus {

struct ShowTextRequest;

class CorpusMainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit CorpusMainWindow(QWidget *parent = nullptr);
  ~CorpusMainWindow() override;

  // The load handler: runs the start sequence with the command-line
  // arguments (the first one, if any, names a dataset).
  void startUp(const QStringList &arguments);
  // The first activation: offers the load choice when nothing was loaded.
  void firstActivation();
  // "Help &tips": the tips window; the task chosen there runs after it
  // has closed.
  void showHelpTips();
  // Zoom and page of the text pane as an arrangement leaves them.
  void applyTextPage(const TextPage &page);

  // Loads a dataset; true when one was read.  Only then do the caption and
  // CurrentCorpus change.
  bool loadDataset(bool askForFile, bool useCurrentCorpus);
  // Reads DatasetPath into the node table and both views; false on failure.
  bool readDatasetFile();
  // Shows node i's file (text, picture, table or sound).
  void showNodeFile(int node);
  // The load choice of the start dialog, when AskHowToLoad is 1.
  void askWhatToLoad();
  // "&Open a dataset" (Ctrl+O).
  void openDataset();
  // The load choice on demand: loads and records the corpus in the recent list.
  void openDatasetAnew();
  // Empties the table and both views.
  void clearDataset();
  // Alt+F3 in the text pane: normal view with the grey margin strip, or
  // page view; kept as TextViewMode.
  void toggleViewMode();
  // After the settings changed how returns are displayed: the shown text
  // is loaded again with the text font of the settings.
  void reloadShownText();
  // The menu font of the settings, for the bar and every menu.
  void applyMenuFont();
  // Ctrl+F in the text pane: the find dialog, its find scrolled into view.
  void findInTextPane();
  // The test dataset (kTestDataset) or the sample corpus (kSampleCorpus)
  // of the load choice; true when it was read.
  bool loadBuiltInDataset(int sampleChoice);

  // Texts loaded straight from their folder, without a dataset file; false
  // when the one chosen file is a dataset after all.
  bool loadTextsDirectly(const QStringList &files);
  // "Tree or list di&splay" (F11).
  void toggleTreeListDisplay();
  // "Expand tree to &right" and "Collapse tree to &left".
  void expandOneLevel();
  void collapseOneLevel();
  void applyExpansionLevel(bool levelAlreadySet);
  // "Find string in &tree" (Ctrl+T).
  void findStringInTree();
  // "Size of tree &branch".
  void showBranchSize();
  // "&Save list of files to dataset" (Ctrl+S).
  void saveListToDisk();
  // "&Directory lister" (F2, Alt+L).
  void showDirectoryLister();
  // "Copy tree to text &buffer".
  void copyTreeToBuffer();
  // The tree font (only in tree display) and the file-list font (only in
  // list display) through the program's font dialog; stored and applied
  // when a font was chosen.
  void chooseTreeFont();
  void chooseFileListFont();

  // --- Layout ---
  // Form_Resize: places every pane for the client size and the layout state.
  void arrangePanes();
  PaneGeometry paneGeometry() const;
  LayoutState layoutState() const;
  // "&Toggle full/divided screen" (F12); nothing for sound, picture and
  // table nodes.
  void toggleFullScreen();
  // Ctrl+Alt+F12 in the panes: maximised <-> normal.
  void toggleScreenSize();
  // "&Reset division of screen".
  void resetDivision();
  // A drag of a splitter bar to a client position; ignored outside bounds.
  void dragVerticalSplitter(int x);
  void dragHorizontalSplitter(int y);
  // "Set screen si&ze" (Ctrl+Shift+F2).
  void setScreenSize();
  // "Dockst&rip": the side bar on or off.
  void toggleSideBar();
  int FullScreenMode = 0;
  int WindowLayoutChoice = 0;

  // --- Commands ---
  // Runs a command of the menus, the toolbar, the keys and the side bar.
  void runCommand(const QString &id);
  // The enabling of a menu as it opens ("mnuFile", "mnuEdit", "mnuSearch").
  void updateMenuStates(const QString &menuName);
  QAction *menuAction(const QString &caption) const;
  QMenu *menu(const QString &name) const;
  QToolButton *toolButton(const QString &name) const;
  // Switc&h tree <> text: text pane, tree or list, side bar in turn.
  void cycleFocus();
  int focusStep() const { return focusStep_; }
  void copyInTextPane();
  void pasteInTextPane();
  void cutInTextPane();
  void deleteInTextPane();
  // The side bar's item of a row (1 to 16).
  void runListBarEntry(int row);
  // "Show &recent files" (F5): chooses from the recent corpora and loads.
  void openFromRecentList();
  // "&Load text file(s) directly" (Ctrl+L).
  void startFromDirectoryLevel();
  // The context menus of the tree and list and of the text pane.
  void popupTreeMenu();
  void popupTextMenu();
  // The key used to send Ctrl+Insert and Shift+Insert to the pane when
  // QuickDisplay is on; tests watch it.
  std::function<void(QWidget *, int key, Qt::KeyboardModifiers)> sendKeystroke;

  // Asks before closing; tests and the exit window replace it.
  std::function<bool()> confirmExit;
  // Starting the image viewer and the sound player; replaceable by tests.
  std::function<void(const QString &)> runImageViewer;
  std::function<void(const QString &)> runSoundPlayer;
  // The text viewer, set by the searches, whose comment-code choice it
  // shares; unset, a text goes into an information box.
  std::function<void(const ShowTextRequest &, QWidget *owner)> showTextInViewer;
  // The comment codes and comment lines as the searches keep them, set by
  // the searches; the word count leaves out what they mark.  Unset, it
  // counts every word.
  std::function<CommentSettings()> commentSettings;
  // Puts the search parameters the searches hold into the settings, set by
  // the searches; the exit runs it before the settings are written, so that
  // a value changed in a search window outlives the session.
  std::function<void()> keepSearchParameters;
  // The file-information window on a given file, set by the file
  // interface; the searches show it for the text of a return.
  std::function<void(const QString &path)> showFileInformation;

  // --- Shared state of the program ---
  CorpusSettings settings;
  RecentCorpora recent;
  NodeTable NodeTable_;
  FileDialogState fileDialog;
  FontDialogState fontDialog;
  QString DatasetPath, BaseFolder, ChosenFile, NodeFilePath, PlaceholderPath, ImageFileToShow;
  QString DirectLoadFolder, LastDatasetName = QStringLiteral("New_data_set.vhx"), LastTreeFind;
  QString TextExtension = QStringLiteral("***");
  QString ManualFile, FaqFile, FactSheetFile;
  QString CurrentDbFolder, CurrentDbTable, CurrentDbPath;
  int NodeCount = 0, FileDisplayMode = 0, DirectLoadMode = 0, ActivePane = 1;
  int StartingUp = 0, HonourHomeDirectory = 1, StartChoice = 0, SampleChoice = 0;
  int ContinueSearch = 1, LevelsVisible = 1, ExpansionLevel = 1, ShowOnNodeClick = 1;
  int TextZoom = 90;
  ShownKind Shown = ShownKind::None;
  int ShownFormat = textformat::Plain;
  bool NothingLoaded = false, FirstActivation = true, StartedWithArgument = false;
  // The tree spans the window: texts were loaded directly in full screen.
  bool SpanTree = false;

  QString currentCorpus() const { return settings.text(line::CurrentCorpus); }

  // The views, for the tests.
  QTreeWidget *tree() const { return svyTree_; }
  QListWidget *fileList() const { return lstFileLabel_; }
  TextControl *textPane() const { return textPane_; }
  QLabel *pictureView() const { return imageKit_; }
  QListWidget *sideBar() const { return sideBar_; }
  QWidget *toolbar() const { return toolbar_; }
  QWidget *client() const { return client_; }
  QLabel *marginStrip() const { return margin_; }
  QFrame *verticalSplitter() const { return splitV_; }
  QFrame *horizontalSplitter() const { return splitH_; }
  int selectedNode() const;
  // Clicking a tree item, as the mouse does.
  void clickNode(int node);

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  QWidget *client_ = nullptr;
  QWidget *toolbar_ = nullptr;
  QListWidget *sideBar_ = nullptr;
  QLabel *sideBarTitle_ = nullptr;
  QLabel *margin_ = nullptr;
  QFrame *splitV_ = nullptr, *splitH_ = nullptr;
  QStackedWidget *textStack_ = nullptr;
  QHash<QString, QAction *> actions_;
  QHash<QString, QMenu *> menus_;
  QHash<QString, QToolButton *> buttons_;
  QHash<int, QString> windowKeys_, paneKeys_, textPaneKeys_;
  int focusStep_ = 0;
  bool arranging_ = false;
  // DirectLoadMode of what the views show, for a load that is cancelled.
  int shownDirectLoadMode_ = 0;
  // How many times the views were emptied for another corpus; a load that
  // leaves it unchanged read nothing.
  int datasetsReplaced_ = 0;
  void keepShownCorpusUnlessReplaced(int replacedBefore, const QString &corpus, int displayMode);
  // Set while a node is shown because the user chose it in the tree, so
  // that a missing file lists the nodes with their files; a search or a
  // list build walking the texts only asks whether to go on.
  bool userChoseNode_ = false;
  // Set while the tree handles a key other than Up and Down: the node the
  // key moves to is shown at once, as a click would show it.
  bool treeKeyMoves_ = false;
  // The list entry that a mouse press has just made current and shown, so
  // that the click that ends the press does not show it a second time.
  int listRowShownByPress_ = -1;
  bool listPressed_ = false;
  void showChosenNode(int node);
  QTreeWidget *svyTree_ = nullptr;
  QListWidget *lstFileLabel_ = nullptr;
  TextControl *textPane_ = nullptr;
  QLabel *imageKit_ = nullptr;

  void buildWindow();
  void buildMenus();
  void buildToolbar();
  void buildSideBar();
  void registerCommands();
  void runSibling(const QString &title, const QString &argument, bool restoreFolder);
  void explore(const QString &folder);
  void showDisplayMode();
  int currentNodeForFullScreen() const;
  void enterFullScreen();
  void leaveFullScreen();
  bool routeKey(QWidget *receiver, QKeyEvent *event, bool overrideOnly);
  void applyHeader(const QStringList &header);
  void applyTextFont();
  void applyColours();
  void applyWindowPlace();
  void setPaneBackground();
  void keepWindowPlace();
  void loadPlaceholder();
  void onTreeItemClicked(QTreeWidgetItem *item);
  void onListRowActivated(int row);
};

}  // namespace vh::corpus
