#pragma once
// frmCorpusMain: the corpus program's main window.  It starts the program
// (recent corpora, settings, the dataset named on the command line), loads
// datasets into the node table and its views, shows a node's file, and on
// a confirmed close writes the recent corpora and the settings.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <functional>

#include "common/platform/text_document_io.h"
#include "corpus/corpus_file_dialog.h"
#include "corpus/corpus_settings.h"
#include "corpus/node_tree.h"
#include "corpus/node_viewer.h"
#include "corpus/recent_corpora.h"

class QLabel;
class QListWidget;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
}

namespace vh::corpus {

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

  // Asks before closing; tests and the exit window replace it.
  std::function<bool()> confirmExit;
  // Starting the image viewer and the sound player; replaceable by tests.
  std::function<void(const QString &)> runImageViewer;
  std::function<void(const QString &)> runSoundPlayer;

  // --- Shared state of the program ---
  CorpusSettings settings;
  RecentCorpora recent;
  NodeTable NodeTable_;
  FileDialogState fileDialog;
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

  QString currentCorpus() const { return settings.text(line::CurrentCorpus); }

  // The views, for the tests.
  QTreeWidget *tree() const { return svyTree_; }
  QListWidget *fileList() const { return lstFileLabel_; }
  TextControl *textPane() const { return textPane_; }
  QLabel *pictureView() const { return imageKit_; }
  int selectedNode() const;
  // Clicking a tree item, as the mouse does.
  void clickNode(int node);

 protected:
  void closeEvent(QCloseEvent *event) override;
  bool event(QEvent *event) override;

 private:
  QSplitter *splitter_ = nullptr;
  QTreeWidget *svyTree_ = nullptr;
  QListWidget *lstFileLabel_ = nullptr;
  TextControl *textPane_ = nullptr;
  QLabel *imageKit_ = nullptr;

  void buildWindow();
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
