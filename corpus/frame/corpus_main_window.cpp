#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/sibling_programs.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/ansi.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/copy_tree_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/view_helpers.h"
#include "common/viewer_dialogs/open_with.h"

namespace vh::corpus {

namespace {

QString folderOf(const QString &path) { return QFileInfo(path).absolutePath(); }

// Stores an accepted font choice in the settings named prefix + "Name",
// "Size" and "Bold" and returns the pane font that follows from them: an
// empty name or a size of 0 keeps what was there.
QFont storeChosenFont(PositionalSettings &lines, const QString &prefix, const FontDialogState &chosen, QFont font) {
  if (!chosen.ChosenFontName.isEmpty()) lines.setValue(prefix + QStringLiteral("Name"), chosen.ChosenFontName);
  if (chosen.ChosenFontSize > 0) lines.setValue(prefix + QStringLiteral("Size"), chosen.ChosenFontSize);
  lines.setValue(prefix + QStringLiteral("Bold"), chosen.ChosenFontStyle == 1 ? 1 : 0);
  if (const QString name = lines.value(prefix + QStringLiteral("Name")).toString(); !name.isEmpty())
    font.setFamily(name);
  if (const int size = lines.value(prefix + QStringLiteral("Size")).toInt(); size > 0) font.setPointSize(size);
  font.setBold(lines.value(prefix + QStringLiteral("Bold")).toInt() == 1);
  return font;
}

bool isBuiltInChoice(int sampleChoice) { return sampleChoice == kTestDataset || sampleChoice == kSampleCorpus; }

bool sameFolder(const QString &a, const QString &b) {
  return QDir::cleanPath(a).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

class HourGlass {
 public:
  HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~HourGlass() {
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  }
};
}  // namespace

CorpusMainWindow::CorpusMainWindow(QWidget *parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmCorpusMain"));
  // A program or file that is not there is told with the advice to check
  // its path and nothing more.
  setCannotLocateForm(CannotLocateForm::Short);
  buildWindow();
  confirmExit = [] {
    return msgBox(QStringLiteral("Exit Varnholt ?"), mb::YesNo + mb::Question) == mb::Yes;
  };
  // The image viewer and the sound player are programs of their own, found
  // where the launcher finds every sibling (the install folder, a drive
  // folder, beside this program); an installation without them is told so,
  // not asked to check its disk.
  const auto runOrSayUnavailable = [](const QString &program, const QString &file) {
    if (!locateSuiteProgram(suiteProgramPath(program)).found) {
      ShowOptionNotAvailable();
      return;
    }
    runSiblingProgram(program, file, false);
  };
  runImageViewer = [runOrSayUnavailable](const QString &file) { runOrSayUnavailable(QStringLiteral("PixelGlance"), file); };
  runSoundPlayer = [runOrSayUnavailable](const QString &file) { runOrSayUnavailable(QStringLiteral("ToneCue"), file); };
}

CorpusMainWindow::~CorpusMainWindow() {
  qApp->removeEventFilter(this);
  CorpusCommands::shared().clearFallbacks(this);
}

void CorpusMainWindow::buildWindow() {
  client_ = new QWidget(this);
  client_->setObjectName(QStringLiteral("client"));
  setCentralWidget(client_);
  svyTree_ = new QTreeWidget(client_);
  svyTree_->setObjectName(QStringLiteral("svyTree"));
  svyTree_->setHeaderHidden(true);
  lstFileLabel_ = new QListWidget(client_);
  lstFileLabel_->setObjectName(QStringLiteral("lstFileLabel"));
  textStack_ = new QStackedWidget(client_);
  textPane_ = new TextControl(textStack_);
  textPane_->setObjectName(QStringLiteral("TX_TextCtrl"));
  // The pane's own load errors are shown only when the user asked for them.
  connect(textPane_, &TextControl::Error, this, [this](int, const QString &description) {
    if (settings.number(line::ShowErrorMessages) == 1) showCannotLoadFile(NodeFilePath, description);
  });
  // A field names itself while the pane is on it: its number and its text,
  // or its data when it has no text, on one line.
  connect(textPane_, &TextControl::FieldEntered, this, [this](int id) {
    textPane_->setFieldCurrent(id);
    QString shown = textPane_->fieldText();
    if (shown.isEmpty()) shown = textPane_->fieldData();
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    textPane_->setToolTip(QStringLiteral("Field No. ") + QString::number(id) + QStringLiteral(": ") + shown);
  });
  connect(textPane_, &TextControl::FieldLeft, this, [this](int) { textPane_->setToolTip(QString()); });
  imageKit_ = new QLabel(textStack_);
  imageKit_->setObjectName(QStringLiteral("ImageKit1"));
  imageKit_->setAlignment(Qt::AlignCenter);
  imageKit_->setFrameShape(QFrame::Box);
  textStack_->addWidget(textPane_);
  textStack_->addWidget(imageKit_);
  margin_ = new QLabel(client_);
  margin_->setObjectName(QStringLiteral("lblTextLeftMargin"));
  margin_->setAutoFillBackground(true);
  splitV_ = new QFrame(client_);
  splitV_->setObjectName(QStringLiteral("imgSplitV"));
  splitV_->setCursor(Qt::SplitHCursor);
  splitH_ = new QFrame(client_);
  splitH_->setObjectName(QStringLiteral("imgSplitH"));
  splitH_->setCursor(Qt::SplitVCursor);
  for (QFrame *bar : {splitV_, splitH_}) {
    bar->setFrameShape(QFrame::StyledPanel);
    bar->installEventFilter(this);
  }
  buildToolbar();
  buildSideBar();
  buildMenus();
  registerCommands();
  qApp->installEventFilter(this);

  connect(svyTree_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { onTreeItemClicked(item); });
  connect(svyTree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) { showChosenNode(nodeOfItem(item)); });
  connect(svyTree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
    if (!treeKeyMoves_ || !item) return;
    treeKeyMoves_ = false;
    showChosenNode(nodeOfItem(item));
    ActivePane = 1;  // the walk goes on in the tree
  });
  connect(lstFileLabel_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (listPressed_) listRowShownByPress_ = row;
    onListRowActivated(row);
  });
  // A click shows its entry even when it is the one already selected (a
  // search may have shown other texts since); a double click shows it again.
  connect(lstFileLabel_, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    const int row = lstFileLabel_->row(item);
    const bool shownByPress = row == listRowShownByPress_;
    listRowShownByPress_ = -1;
    if (!shownByPress) onListRowActivated(row);
    // As in the tree, the click leaves the list the pane in use though its
    // entry's text has just been loaded.
    ActivePane = 1;
  });
  connect(lstFileLabel_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) {
            const int row = lstFileLabel_->row(item);
            onListRowActivated(row);
            listRowShownByPress_ = row;  // the release that follows shows nothing more
          });
  for (QWidget *w : {static_cast<QWidget *>(svyTree_), static_cast<QWidget *>(lstFileLabel_)}) {
    w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(w, &QWidget::customContextMenuRequested, this, [this] { popupTreeMenu(); });
  }
  textPane_->editor()->setContextMenuPolicy(Qt::CustomContextMenu);
  // The pane's menu needs Ctrl with the right button; a plain right click
  // only makes the pane the active one.
  connect(textPane_->editor(), &QWidget::customContextMenuRequested, this, [this] {
    ActivePane = 2;
    if (QGuiApplication::keyboardModifiers() & Qt::ControlModifier) popupTextMenu();
  });
  resize(1000, 700);
  showDisplayMode();
}

int CorpusMainWindow::selectedNode() const {
  if (FileDisplayMode != 0) return lstFileLabel_->currentRow() + 1;
  return nodeOfItem(svyTree_->currentItem());
}

void CorpusMainWindow::clickNode(int node) {
  QTreeWidgetItem *item = treeItemOfNode(svyTree_, node);
  if (!item) return;
  svyTree_->setCurrentItem(item);
  onTreeItemClicked(item);
}

void CorpusMainWindow::onTreeItemClicked(QTreeWidgetItem *item) {
  if (ShowOnNodeClick == 1) showChosenNode(nodeOfItem(item));
  // The click leaves the tree the pane in use even though showing the node
  // has just loaded its text, so the tree's commands stay open to it.
  ActivePane = 1;
}

void CorpusMainWindow::showChosenNode(int node) {
  userChoseNode_ = true;
  showNodeFile(node);
  userChoseNode_ = false;
}

void CorpusMainWindow::onListRowActivated(int row) {
  if (FileDisplayMode == 0 || row < 0) return;
  if (!DirectLoadMode)
    if (QTreeWidgetItem *item = treeItemOfNode(svyTree_, row + 1)) svyTree_->setCurrentItem(item);
  showNodeFile(row + 1);
}

// --- Start-up -------------------------------------------------------------

void CorpusMainWindow::startUp(const QStringList &arguments) {
  StartingUp = 1;
  FirstActivation = true;
  NothingLoaded = false;
  recent.read();
  settings.loadMacroFile();
  FileDisplayMode = 0;
  PlaceholderPath = QDir(programFolder()).filePath(QString::fromLatin1(kPlaceholderName));
  // A relative path means the folder the program was started in, before
  // the settings move the current folder elsewhere.
  QString argument = arguments.value(0);
  if (argument.size() >= 2 && argument.startsWith(QLatin1Char('"')) && argument.endsWith(QLatin1Char('"')))
    argument = argument.mid(1, argument.size() - 2);
  if (!argument.isEmpty()) argument = QFileInfo(argument).absoluteFilePath();
  StartedWithArgument = !argument.isEmpty();

  settings.read(CorpusSettings::defaultPath(), StartedWithArgument);
  if (settings.text(line::RWorkspaceFile).isEmpty()) settings.set(line::RWorkspaceFile, QStringLiteral("R_Workspace.R"));
  applyTextFont();
  settings.loadSearchHistory();
  if (!StartedWithArgument) SampleChoice = -1;
  HonourHomeDirectory = 1;

  if (StartedWithArgument) {
    ChosenFile = argument;
    if (!QFileInfo(ChosenFile).isFile()) {
      showCannotFindFile(ChosenFile);
      NothingLoaded = true;
    } else {
      HonourHomeDirectory = 0;
      BaseFolder = folderOf(ChosenFile);
      if (QFileInfo(BaseFolder).isDir()) QDir::setCurrent(BaseFolder);
      loadDataset(false, false);
    }
  } else if (settings.number(line::StartFromDirLevel) == 1) {
    startFromDirectoryLevel();
  } else {
    NothingLoaded = true;
  }
  applyColours();
  applyMenuFont();
  textPane_->setViewMode(settings.number(line::TextViewMode) == 0 ? TextControl::NormalView : TextControl::PageView);
  StartingUp = 0;
  applyWindowPlace();
  arrangePanes();
  applyTextPage(textPageBelowToolbar(paneGeometry().text));
}

void CorpusMainWindow::firstActivation() {
  if (!FirstActivation) return;
  FirstActivation = false;
  // Only the window on show knows the text pane's real width.
  if (FullScreenMode == 0) applyTextPage(textPageBelowToolbar(paneGeometry().text));
  if (settings.number(line::NoHelpTips) != 1) {
    // The tips offer their own ways to load: nothing more is loaded here.
    showHelpTips();
  } else if (NothingLoaded) {
    NothingLoaded = false;
    askWhatToLoad();
    if (StartChoice < 0)
      openFromRecentList();
    else if (isBuiltInChoice(SampleChoice))
      loadBuiltInDataset(SampleChoice);
    else
      loadDataset(true, false);
  }
  SampleChoice = 0;
  // The user starts in the tree (or the list) with what was loaded.
  (FileDisplayMode == 0 ? static_cast<QWidget *>(svyTree_) : lstFileLabel_)->setFocus();
}

void CorpusMainWindow::showHelpTips() {
  frmQuickHelp tips(QDir(programFolder()).filePath(QStringLiteral("VH_QuickHelp.rtf")),
                    settings.number(line::NoHelpTips) == 1, this);
  connect(tips.chkDontShowAgain, &QCheckBox::toggled, this,
          [this](bool on) { settings.set(line::NoHelpTips, on ? 1 : 0); });
  tips.run();
  if (tips.DialogResult == 1) {
    const QString command = helpTipsChoiceCommand(tips.QuickHelpChoice);
    if (!command.isEmpty()) CorpusCommands::shared().run(command);
  }
}

bool CorpusMainWindow::event(QEvent *e) {
  const bool r = QMainWindow::event(e);
  if (e->type() == QEvent::WindowActivate && FirstActivation && !StartingUp) firstActivation();
  // A desktop without a window manager never activates the window: its
  // first showing stands in, once the show has been painted.
  if (e->type() == QEvent::Show && FirstActivation && !StartingUp)
    QTimer::singleShot(0, this, [this] {
      if (FirstActivation && !StartingUp) firstActivation();
    });
  return r;
}

void CorpusMainWindow::applyTextFont() {
  QFont f(settings.text(line::TextFontName));
  if (const qint64 size = settings.number(line::TextFontSize); size > 0) f.setPointSize(int(size));
  const qint64 style = settings.number(line::TextFontStyle);
  f.setBold(style == 1 || style == 3);
  f.setItalic(style == 2 || style == 3);
  f.setUnderline(style == 4);
  textPane_->document()->setDefaultFont(f);
  textPane_->editor()->setFont(f);
}

void CorpusMainWindow::applyColours() {
  const QColor treeBack = colourFromValue(long(settings.number(line::TreeBackColour)));
  for (QWidget *w : {static_cast<QWidget *>(svyTree_), static_cast<QWidget *>(lstFileLabel_)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, treeBack);
    w->setPalette(p);
  }
  setPaneBackground();
  QFont treeFont = svyTree_->font();
  if (const QString name = settings.text(line::TreeFontName); !name.isEmpty()) treeFont.setFamily(name);
  if (const qint64 size = settings.number(line::TreeFontSize); size > 0) treeFont.setPointSize(int(size));
  svyTree_->setFont(treeFont);
  QFont listFont = lstFileLabel_->font();
  if (const QString name = settings.text(line::FileListFontName); !name.isEmpty()) listFont.setFamily(name);
  if (const qint64 size = settings.number(line::FileListFontSize); size > 0) listFont.setPointSize(int(size));
  lstFileLabel_->setFont(listFont);
}

void CorpusMainWindow::setPaneBackground() {
  QPalette p = textPane_->editor()->palette();
  p.setColor(QPalette::Base, colourFromValue(long(settings.number(line::TextBackColour))));
  textPane_->editor()->setPalette(p);
}

void CorpusMainWindow::applyWindowPlace() {
  if (settings.number(line::MaximiseAtStartup) == 1) {
    setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  const TwipsRect saved{int(settings.number(line::MainLeft)), int(settings.number(line::MainTop)),
                        int(settings.number(line::MainWidth)), int(settings.number(line::MainHeight))};
  restoreWindowPlacement(this, saved, this);
}

void CorpusMainWindow::keepWindowPlace() {
  if (isMinimized()) showNormal();
  const TwipsRect place = placementOf(this);
  settings.set(line::MainLeft, place.left);
  settings.set(line::MainTop, place.top);
  settings.set(line::MainWidth, place.width);
  settings.set(line::MainHeight, place.height);
}

void CorpusMainWindow::closeEvent(QCloseEvent *e) {
  if (confirmExit && !confirmExit()) {
    e->ignore();
    return;
  }
  keepWindowPlace();
  recent.write();
  if (keepSearchParameters) keepSearchParameters();
  settings.write(CorpusSettings::defaultPath());
  e->accept();
}

// --- Datasets --------------------------------------------------------------

void CorpusMainWindow::clearDataset() {
  // Texts loaded directly in full screen give the panes back first.
  if (SpanTree) {
    SpanTree = false;
    arrangePanes();
  }
  svyTree_->clear();
  lstFileLabel_->clear();
  NodeTable_.clear();
  NodeCount = 0;
  ++datasetsReplaced_;
}

void CorpusMainWindow::keepShownCorpusUnlessReplaced(int replacedBefore, const QString &corpus, int displayMode) {
  if (datasetsReplaced_ != replacedBefore || NodeCount == 0) return;
  // Nothing new was read: the load choice must not have emptied or moved
  // what names the corpus on show, nor how it is shown.
  settings.set(line::CurrentCorpus, corpus);
  FileDisplayMode = displayMode;
}

void CorpusMainWindow::askWhatToLoad() {
  if (settings.number(line::AskHowToLoad) != 1) return;
  AskLoadDialog dialog(currentCorpus(), this);
  SampleChoice = 0;
  dialog.run();
  SampleChoice = dialog.sampleChoice();
  if (dialog.chosen()) {
    StartChoice = dialog.startChoice();
    DirectLoadMode = dialog.directLoad() ? 1 : 0;
    settings.set(line::CurrentCorpus, dialog.currentCorpus());
    if (StartChoice == 1 && DirectLoadMode == 1) fileDialog.ChosenFiles = {dialog.currentCorpus()};
  }
  if (StartChoice < 0) return;
  const QString corpus = currentCorpus();
  if (StartChoice == 1 && (corpus.isEmpty() || !QFileInfo(corpus).isFile())) {
    showMissingLastCorpus(corpus);
    StartChoice = 0;
  }
  const QString folder = corpus.isEmpty() ? QString() : folderOf(corpus);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
    QDir::setCurrent(folder);
    BaseFolder = folder;
  }
}

void CorpusMainWindow::openDataset() {
  const int replacedBefore = datasetsReplaced_, shownMode = FileDisplayMode;
  const QString shownCorpus = currentCorpus();
  settings.set(line::AskHowToLoad, 1);
  StartChoice = 0;
  FileDisplayMode = 0;
  askWhatToLoad();
  if (StartChoice == -1) {
    openFromRecentList();
    return keepShownCorpusUnlessReplaced(replacedBefore, shownCorpus, shownMode);
  }
  // The corpus on show stays until another one is read, so a cancelled
  // choice keeps it.  A built-in dataset chosen here is loaded as at
  // start-up rather than answered with a file dialog the user did not ask
  // for.
  if (isBuiltInChoice(SampleChoice))
    loadBuiltInDataset(SampleChoice);
  else
    loadDataset(true, false);
  keepShownCorpusUnlessReplaced(replacedBefore, shownCorpus, shownMode);
  showDisplayMode();
}

void CorpusMainWindow::openDatasetAnew() {
  const int replacedBefore = datasetsReplaced_, shownMode = FileDisplayMode;
  const QString shownCorpus = currentCorpus();
  StartChoice = 0;
  askWhatToLoad();
  if (StartChoice == -1) {
    openFromRecentList();
    return keepShownCorpusUnlessReplaced(replacedBefore, shownCorpus, shownMode);
  }
  if (isBuiltInChoice(SampleChoice) ? loadBuiltInDataset(SampleChoice) : loadDataset(true, false)) recent.add(currentCorpus());
  keepShownCorpusUnlessReplaced(replacedBefore, shownCorpus, shownMode);
  showDisplayMode();
}

bool CorpusMainWindow::loadBuiltInDataset(int sampleChoice) {
  if (!isBuiltInChoice(sampleChoice)) return false;
  // The choice is spent whatever happens: a later load must not repeat it.
  SampleChoice = 0;
  const QString path = prepareBuiltInDataset(sampleChoice);
  if (path.isEmpty()) return false;
  ChosenFile = path;
  BaseFolder = folderOf(path);
  // Loaded by its own path, not as the last session's corpus.
  StartChoice = 0;
  return loadDataset(false, false);
}

bool CorpusMainWindow::loadTextsDirectly(const QStringList &files) {
  if (files.size() == 1 && files.first().contains(QLatin1String(".vhx"), Qt::CaseInsensitive)) {
    DirectLoadMode = 0;
    ChosenFile = DatasetPath = files.first();
    StartChoice = 0;
    return false;
  }
  HourGlass wait;
  shownDirectLoadMode_ = DirectLoadMode;
  BaseFolder = QDir::currentPath();
  LevelsVisible = 1;
  settings.set(line::NodeIcons, 1);
  clearDataset();
  DirectLoadFolder = files.isEmpty() ? QString() : folderOf(files.first());
  for (const QString &f : files) {
    NodeRecord r;
    r.Level = 1;
    r.LabelLine = f + QStringLiteral("\r\n");
    r.Label = r.FileName = r.TreeText = f;
    NodeTable_.append(r);
    addFileListEntry(lstFileLabel_, DirectLoadMode ? QFileInfo(f).fileName() : f);
  }
  if (!DirectLoadMode) fillTree(svyTree_, NodeTable_, 2);
  NodeCount = NodeTable_.count();
  ExpansionLevel = 1;
  const QString last = files.isEmpty() ? QString() : QFileInfo(files.first()).fileName();
  const qsizetype dot = last.lastIndexOf(QLatin1Char('.'));
  TextExtension = dot < 0 ? QString::fromLatin1(kNoEntry) : last.mid(dot + 1);
  FileDisplayMode = DirectLoadMode ? 1 : 0;
  SpanTree = FullScreenMode == 1;
  showDisplayMode();
  if (lstFileLabel_->count() > 0) {
    const QSignalBlocker quiet(lstFileLabel_);
    lstFileLabel_->setCurrentRow(0);
  }
  showNodeFile(1);
  DatasetPath = files.value(0);
  // The choice that led here is spent; the next load asks anew.
  StartChoice = 0;
  return true;
}

void CorpusMainWindow::toggleTreeListDisplay() {
  const int node = selectedNode();
  applyColours();
  if (DirectLoadMode)
    FileDisplayMode = FileDisplayMode == 1 ? 2 : 1;
  else
    FileDisplayMode = (FileDisplayMode + 1) % 3;
  // A mode switch leaves full screen.
  FullScreenMode = 0;
  SpanTree = false;
  showDisplayMode();
  applyTextPage(textPageBesidePane());
  const QSignalBlocker quiet(lstFileLabel_);
  if (FileDisplayMode == 0) {
    if (QTreeWidgetItem *item = treeItemOfNode(svyTree_, lstFileLabel_->currentRow() + 1)) svyTree_->setCurrentItem(item);
    svyTree_->setFocus();
  } else {
    if (!DirectLoadMode && node > 0) lstFileLabel_->setCurrentRow(node - 1);
    lstFileLabel_->setFocus();
  }
}

void CorpusMainWindow::expandOneLevel() {
  if (FileDisplayMode != 0) return;
  ++ExpansionLevel;
  applyExpansionLevel(true);
}

void CorpusMainWindow::collapseOneLevel() {
  if (FileDisplayMode != 0 || ExpansionLevel < 2) return;
  --ExpansionLevel;
  applyExpansionLevel(true);
}

void CorpusMainWindow::applyExpansionLevel(bool levelAlreadySet) {
  const QString remembered = svyTree_->currentItem() ? svyTree_->currentItem()->text(0) : QString();
  const Expansion e = expansionFor(NodeTable_, ExpansionLevel, levelAlreadySet, remembered);
  ExpansionLevel = e.level;
  applyExpansion(svyTree_, NodeTable_, ExpansionLevel);
  if (QTreeWidgetItem *item = treeItemOfNode(svyTree_, e.select)) {
    svyTree_->setCurrentItem(item);
    svyTree_->scrollToItem(item);
  }
  svyTree_->setFocus();
}

void CorpusMainWindow::findStringInTree() {
  if (FileDisplayMode != 0) return;
  if (ActivePane == 2) return showTreeOnlyMessage(StartingUp == 1);
  const auto answer = inputBox(QStringLiteral("Enter string to find in tree."), QString(), LastTreeFind, this);
  if (!answer || answer->isEmpty()) return;
  LastTreeFind = *answer;
  const int found = findInTree(NodeTable_, selectedNode(), *answer, settings.number(33) == 1);
  if (found > 0) {
    svyTree_->setCurrentItem(treeItemOfNode(svyTree_, found));
    showNodeFile(found);
    svyTree_->setFocus();
    // The tree keeps the focus, so it stays the pane in use though the
    // find's text now shows: the next find goes on from here.
    ActivePane = 1;
    return;
  }
  msgBox(QStringLiteral("No (further) find for:") + kCrLf + kCrLf + QLatin1Char('"') + *answer + QLatin1Char('"') + kCrLf,
         mb::Information);
}

void CorpusMainWindow::showBranchSize() {
  const int n = countBranchTexts(NodeTable_, selectedNode());
  msgBox(QStringLiteral("No. of files in this branch:  ") + countText(n) +
             QLatin1Char('\t'),
         mb::OkOnly);
}

void CorpusMainWindow::saveListToDisk() {
  if (NodeTable_.isEmpty()) return;
  const QString c = settings.text(line::CommentIndicator);
  QStringList names;
  for (const NodeRecord &r : NodeTable_.records()) names << r.FileName;
  // A name that would split its line or read as a comment would move every
  // later node of the dataset written: such a list is not saved.
  if (const QString problem = datasetItemNamesProblem(names, c); !problem.isEmpty()) {
    msgBox(problem, mb::Exclamation);
    return;
  }
  // Each text is named by its path: one the reader would take for a
  // heading, or a name that leads to no file, would vanish from the corpus.
  for (const QString &n : names)
    if (const QString problem = datasetFileProblem(n, n, QDir::toNativeSeparators(n)); !problem.isEmpty()) {
      msgBox(problem, mb::Exclamation);
      return;
    }
  for (;;) {
    // Always the standard save dialog, whatever the file interface setting:
    // it asks before an existing dataset is replaced.
    FileDialogAsk ask;
    ask.saving = true;
    ask.title = QStringLiteral("Save file list to disk");
    ask.filter = fileDialogFilter(0);
    ask.proposedName = QDir(DirectLoadFolder).filePath(LastDatasetName);
    // The name saved last is proposed without its ending: taken as offered,
    // it must still become the dataset file the message names.
    ask.defaultSuffix = QStringLiteral("vhx");
    const QString chosen = askStandardFileDialog(ask).value(0);
    if (chosen.isEmpty()) return;
    if (!sameFolder(folderOf(chosen), DirectLoadFolder)) {
      msgBox(QStringLiteral("You must save the file list to the folder containing the text files.") + kCrLf + kCrLf +
                 QStringLiteral("Text file folder:   ") + DirectLoadFolder + kCrLf,
             mb::Information);
      continue;
    }
    const QString name = datasetBaseName(chosen);
    if (const QString problem = datasetNameProblem(name, c); !problem.isEmpty()) {
      msgBox(problem, mb::Exclamation);
      continue;
    }
    const DatasetDocument doc = listDataset(name, names, c);
    const QByteArray bytes = serializeDataset(doc);
    if (const QString problem = datasetReadBackProblem(doc, bytes, c); !problem.isEmpty()) {
      msgBox(problem, mb::Exclamation);
      return;
    }
    QString error;
    if (!writeDatasetFile(chosen, bytes, &error)) {
      reportSaveDeleteFailure(chosen, false, error);
      return;
    }
    LastDatasetName = name;
    msgBox(QStringLiteral("The names of the current set of texts has been saved as the following dataset file:\t") +
               kCrLf + kCrLf + QLatin1Char('\t') + name + QStringLiteral(".vhx") + kCrLf + kCrLf +
               QStringLiteral("This can be used in future to load your set of texts again."),
           mb::Information);
    return;
  }
}

void CorpusMainWindow::showDirectoryLister() { corpus::showDirectoryLister(fileDialog, settings, this); }

void CorpusMainWindow::copyTreeToBuffer() { showCopyTree(NodeTable_, FileDisplayMode, ActivePane, this); }

void CorpusMainWindow::chooseTreeFont() {
  if (FileDisplayMode != 0) return;
  fontDialog.FontDialogAccepted = 0;
  if (!chooseFontWithDialog(fontDialog, settings, fontarea::Tree, this)) return;
  svyTree_->setFont(storeChosenFont(settings.lines(), QStringLiteral("TreeFont"), fontDialog, svyTree_->font()));
}

void CorpusMainWindow::chooseFileListFont() {
  if (FileDisplayMode == 0) return;
  fontDialog.FontDialogAccepted = 0;
  if (!chooseFontWithDialog(fontDialog, settings, fontarea::FileList, this)) return;
  lstFileLabel_->setFont(
      storeChosenFont(settings.lines(), QStringLiteral("FileListFont"), fontDialog, lstFileLabel_->font()));
}

bool CorpusMainWindow::loadDataset(bool askForFile, bool useCurrentCorpus) {
  // The last session's single text may turn out to be a dataset: it is
  // then read as one, with no file dialog in between.
  bool datasetAfterAll = false;
  if (StartChoice == 1 && DirectLoadMode == 1) {
    if (loadTextsDirectly(fileDialog.ChosenFiles)) return false;
    datasetAfterAll = true;
  }
  if (askForFile && StartChoice != 1 && !datasetAfterAll) {
    fileDialog.FileDialogMode = DirectLoadMode ? 8 : 0;
    fileDialog.FileDialogFileName.clear();
    // The own file interface starts a direct load from the caller's mode.
    fileDialog.DirectLoadMode = DirectLoadMode;
    runFileDialogRequest(fileDialog, settings, this);
    ChosenFile = fileDialog.ChosenFile;
    if (ChosenFile.isEmpty()) {
      // Nothing chosen: what is on show stays, and so does how it was loaded.
      DirectLoadMode = shownDirectLoadMode_;
      return false;
    }
    DirectLoadMode = fileDialog.DirectLoadMode;
    if (DirectLoadMode == 1 || fileDialog.ChosenFileCount > 1) {
      if (loadTextsDirectly(fileDialog.ChosenFiles)) return false;
    }
  }
  HourGlass wait;
  const QString previousPath = DatasetPath;
  DatasetPath = (useCurrentCorpus || StartChoice == 1) ? currentCorpus() : ChosenFile;
  // The corpus on show goes only when the new one has been read: a file
  // that is missing or no dataset leaves it as it was.
  if (!readDatasetFile()) {
    DatasetPath = previousPath;
    return false;
  }
  settings.set(line::CurrentCorpus, DatasetPath);
  // A dataset is what is loaded now: the load choice that led here and any
  // earlier direct load no longer decide what F4, F5 and F11 act on.
  StartChoice = 0;
  DirectLoadMode = shownDirectLoadMode_ = 0;
  // A dataset is shown as its tree, whatever display the texts before had.
  if (FileDisplayMode != 0) {
    FileDisplayMode = 0;
    showDisplayMode();
  }
  if (NodeTable_.valid(1)) {
    const QString first = resolveListedPath(BaseFolder, NodeTable_.at(1).FileName);
    if (isTextDocumentName(first, TextExtension)) showNodeFile(1);
  }
  setWindowTitle(DatasetPath);
  if (!StartingUp) applyTextPage(textPageBelowToolbar(paneGeometry().text));
  return true;
}

void CorpusMainWindow::applyHeader(const QStringList &header) {
  const HeaderValues h = interpretHeader(header);
  if (h.has[0]) {
    const QString home = homeFolderOfLine(h.homeLine, programFolder(), HonourHomeDirectory == 1);
    if (!home.isEmpty()) {
      BaseFolder = home;
      if (QFileInfo(home).isDir())
        QDir::setCurrent(home);
      else
        showCannotChangeFolder(home);
    }
  }
  if (h.has[1] && !h.splash.trimmed().isEmpty()) {
    const QString picture = resolveListedPath(QDir::currentPath(), h.splash);
    if (QFileInfo(picture).isFile()) settings.set(line::DatasetPicture, picture);
  }
  if (h.has[2]) ManualFile = h.manual;
  if (h.has[3]) FaqFile = h.faq;
  if (h.has[4]) FactSheetFile = h.factSheet;
  if (settings.number(line::TextFontChosen) != 1) {
    if (h.has[5]) settings.set(line::TextFontName, h.fontName);
    if (h.has[6]) settings.set(line::TextFontSize, h.fontSize);
  }
  if (h.has[7]) TextZoom = int(h.zoom);
  if (h.has[8]) TextExtension = h.textExtension;
  if (h.has[9]) LevelsVisible = h.levelsVisible;
  if (h.has[10]) settings.set(line::NodeIcons, h.nodeIcons);
}

bool CorpusMainWindow::readDatasetFile() {
  if (DatasetPath.isEmpty() || !QFileInfo(DatasetPath).isFile()) {
    showCannotLocate(DatasetPath);
    return false;
  }
  if (auto d = driveOfPath(QFileInfo(DatasetPath).absoluteFilePath()); d && d->type == DriveType::CdRom) {
    warnFileOnCdRom(DatasetPath);
    return false;
  }
  QByteArray bytes;
  const DatasetRead read = readDatasetBytes(DatasetPath, &bytes);
  if (read == DatasetRead::Failed) {
    showErrorReadingControlFile(DatasetPath, QDir::currentPath());
    return false;
  }
  if (read == DatasetRead::NoText) {
    showNotADataset(DatasetPath);
    return false;
  }
  const DatasetContent content = parseDataset(bytes, settings.text(line::CommentIndicator), PlaceholderPath);
  if (!isDatasetContent(bytes, content)) {
    showNotADataset(DatasetPath);
    return false;
  }
  textPane_->setText(QString());
  clearDataset();
  BaseFolder = folderOf(DatasetPath);
  textPane_->setViewImagePath(BaseFolder);
  applyHeader(content.header);
  // The header's font, or the user's own text font, for this corpus's texts.
  applyTextFont();
  for (const NodeRecord &r : content.nodes) NodeTable_.append(r);
  NodeCount = NodeTable_.count();
  fillTree(svyTree_, NodeTable_, LevelsVisible);
  fillFileList(lstFileLabel_, NodeTable_);
  ExpansionLevel = LevelsVisible;
  applyColours();
  return true;
}

// --- Showing a node ----------------------------------------------------------

void CorpusMainWindow::reloadShownText() {
  if (Shown != ShownKind::Text) return;
  const int node = DirectLoadMode ? lstFileLabel_->currentRow() + 1 : nodeOfItem(svyTree_->currentItem());
  if (!NodeTable_.valid(node)) return;
  applyTextFont();
  showNodeFile(node);
}

void CorpusMainWindow::loadPlaceholder() {
  textPane_->load(PlaceholderPath, textformat::Rtf);
}

void CorpusMainWindow::showNodeFile(int node) {
  if (!NodeTable_.valid(node)) return;
  if (!BaseFolder.isEmpty() && !sameFolder(QDir::currentPath(), BaseFolder) && QFileInfo(BaseFolder).isDir())
    QDir::setCurrent(BaseFolder);
  const NodeRecord &record = NodeTable_.at(node);
  const NodePlan plan = planNode(record, BaseFolder, TextExtension);
  if (plan.path.isEmpty()) return;
  NodeFilePath = plan.path;
  QStackedWidget *stack = textStack_;
  stack->setCurrentWidget(textPane_);
  textPane_->setToolTip(QString());  // no field of the text shown before
  imageKit_->clear();
  setWindowTitle(NodeFilePath + QStringLiteral(", ") + QString::number(node));
  ShownFormat = plan.format;
  switch (plan.action) {
    case NodeAction::Nothing: return;
    case NodeAction::Missing: {
      const int answer = msgBox(QStringLiteral("No file to match: ") + kCrLf + kCrLf + NodeFilePath + kCrLf + kCrLf +
                                    QStringLiteral("Current directory: ") + kCrLf + kCrLf +
                                    QDir::currentPath() + kCrLf + kCrLf + QStringLiteral("Continue with search ?") +
                                    kCrLf + kCrLf,
                                mb::YesNo + mb::Information);
      if (answer == mb::No) {
        ContinueSearch = 0;
        return;
      }
      ContinueSearch = 1;
      textPane_->setText(kCrLf + QStringLiteral("No file is associated with this node."));
      if (FileDisplayMode == 0 && userChoseNode_ && CorpusCommands::shared().has(QStringLiteral("NodesAndFiles"))) {
        userChoseNode_ = false;
        CorpusCommands::shared().run(QStringLiteral("NodesAndFiles"));
      }
      return;
    }
    case NodeAction::Picture:
      Shown = ShownKind::Picture;
      loadPlaceholder();
      ImageFileToShow = NodeFilePath;
      if (runImageViewer) runImageViewer(ImageFileToShow);
      return;
    case NodeAction::Table: {
      Shown = ShownKind::Table;
      loadPlaceholder();
      const qsizetype slash = NodeFilePath.lastIndexOf(QLatin1Char('/'));
      CurrentDbFolder = slash < 0 ? QDir::currentPath() : NodeFilePath.left(slash);
      CurrentDbTable = slash < 0 ? NodeFilePath : NodeFilePath.mid(slash + 1);
      CurrentDbPath = CurrentDbFolder.endsWith(QLatin1Char('/')) ? QString(CurrentDbFolder + CurrentDbTable)
                                                                  : QString(CurrentDbFolder + QLatin1Char('/') + CurrentDbTable);
      // The database window shows CurrentDbPath; until it exists the user
      // is told so.
      runCommand(QStringLiteral("ShowNodeTable"));
      return;
    }
    case NodeAction::Sound:
      Shown = ShownKind::Sound;
      stack->setCurrentWidget(imageKit_);
      if (!plan.picture.isEmpty()) imageKit_->setPixmap(QPixmap(plan.picture));
      if (runSoundPlayer) runSoundPlayer(NodeFilePath);
      return;
    case NodeAction::Text: {
      setPaneBackground();
      if (!textPane_->load(NodeFilePath, ShownFormat)) return;
      Shown = ShownKind::Text;
      ActivePane = 2;
      textPane_->setProperty("tag", record.Label);
      return;
    }
  }
}

}  // namespace vh::corpus

#include "moc_corpus_main_window.cpp"
