#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/templates_window.h"

#include "common/platform/system/object_names.h"

#include <algorithm>

#include <QScrollBar>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDialog>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStyle>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_dialog_layout.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/file_dialog_settings.h"
#include "common/core/folder_tree.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/window_helpers.h"

namespace vh {

namespace {
std::function<int(const QString &)> &overwritePrompt() {
  static std::function<int(const QString &)> prompt;
  return prompt;
}
std::function<std::optional<QString>(const QString &)> &templateChooser() {
  static std::function<std::optional<QString>(const QString &)> chooser;
  return chooser;
}
std::function<std::optional<QString>(const QString &)> &fileNameEntry() {
  static std::function<std::optional<QString>(const QString &)> entry;
  return entry;
}
std::optional<QuickFont> standardFontChooser(const QuickFont &current) {
  QFont start(current.name, current.size);
  start.setBold(current.bold);
  bool ok = false;
  const QFont f = QFontDialog::getFont(&ok, start, Host::current().mainWindow());
  if (!ok) return std::nullopt;
  return QuickFont{f.family(), f.pointSize(), f.bold()};
}
QuickFontChooser &quickFontChooser() {
  static QuickFontChooser chooser = standardFontChooser;
  return chooser;
}

}  // namespace

int AskOverwrite(const QString &path) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("OverwriteFilePath"), path);
  h.DialogResult = mb::No;
  const int answer = overwritePrompt()
                         ? overwritePrompt()(path)
                         : msgBox(joinLines({QStringLiteral("Overwrite disk version of this file ?"), QString(),
                                             QLatin1Char('"') + path + QLatin1Char('"')}),
                                  mb::YesNoCancel | mb::Question | mb::DefaultButton2);
  // The prompt's answer is not the dialog's result.
  h.DialogResult = 0;
  return answer;
}

namespace {


const char *const kWidthRoles[] = {"FileListColumnWidths.1", "FileListColumnWidths.2", "FileListColumnWidths.3",
                                   "FileListColumnWidths.4"};
// A splitter never placed: the tree takes a quarter of the room beside
// the command bar, never less than this, so folder names can be read
// beside a list that keeps most of the room.
constexpr int kLeastDefaultTreeWidth = 220;
constexpr int kMinimumWidth = 480, kMinimumHeight = 320;
// Design heights of the filter bar and the path box, and the name line's
// left part (twips).
constexpr int kFilterBarHeight = 420;
constexpr int kPathBoxHeight = 330;
constexpr int kCharsLeft = 120, kCharsWidth = 900;
constexpr int kFileNamesLeft = 1080, kFileNamesWidth = 450;
constexpr int kRetrieveLeft = 1590, kRetrieveWidth = 1500;
constexpr int kMarginLabelLeft = 3150, kMarginLabelWidth = 45;
constexpr int kNameBoxLeft = 3240, kNoLoadWidth = 1200;
constexpr int kLineHeight = 360;
// Wide enough for the longest command of any program's bar and for a
// pane a user reads as a list.
constexpr int kCommandBarWidth = 2400;

// Buttons take the colour as their face, other controls as their
// background; keeping the two roles apart stops a coloured bar from
// colouring the buttons on it that are set apart.
void setBackground(QWidget *w, long colour) {
  QPalette p = w->palette();
  const QColor c = colourFromValue(colour);
  if (qobject_cast<QAbstractButton *>(w) && !qobject_cast<QCheckBox *>(w)) {
    p.setColor(QPalette::Button, c);
  } else {
    p.setColor(QPalette::Window, c);
    w->setAutoFillBackground(true);
  }
  if (qobject_cast<QAbstractItemView *>(w)) p.setColor(QPalette::Base, c);
  w->setPalette(p);
}

// A program's own column shares follow the list's every width, in place
// of the widths the suite stores.
bool ownColumnShares() {
  const FileDialogForm *form = fileDialogForm();
  return form && form->nameShare > 0;
}

// The row becomes the current one and the only one selected, whatever keys
// are held: Ctrl, still down from the shortcut that opened the window,
// would add it to the rows already marked.
void selectOnlyRow(QAbstractItemView *list, int row) {
  list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}
}  // namespace

QList<FileDialogProgramCommand> &programCommands() {
  static QList<FileDialogProgramCommand> commands;
  return commands;
}

void setFileDialogProgramCommands(QList<FileDialogProgramCommand> commands) {
  programCommands() = std::move(commands);
}

void setOverwritePrompt(std::function<int(const QString &path)> prompt) { overwritePrompt() = std::move(prompt); }
void setTemplatePatternChooser(std::function<std::optional<QString>(const QString &pattern)> chooser) {
  templateChooser() = std::move(chooser);
}
void setFileNameEntry(std::function<std::optional<QString>(const QString &name)> entry) { fileNameEntry() = std::move(entry); }
void setQuickFontChooser(QuickFontChooser chooser) {
  quickFontChooser() = chooser ? std::move(chooser) : QuickFontChooser(standardFontChooser);
}

frmMyGetFile::frmMyGetFile(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmMyGetFile"));
  setSizeGripEnabled(true);
  buildWindow();
  loadRequest();
}

frmMyGetFile::~frmMyGetFile() = default;

void frmMyGetFile::buildWindow() {
  buildMenus();

  // Tool buttons, in their order from the left; the last is the proceed
  // button, which the layout makes wider.
  Picture1 = objectNamed(new QWidget(this), "Picture1");
  struct Tool {
    const char *name, *tip;
    QStyle::StandardPixmap picture;
  };
  static const Tool tools[] = {
      {"cmdExit", "Exit this level", QStyle::SP_DialogCloseButton},
      {"cmdCentreOnScreen", "Centre window on screen", QStyle::SP_TitleBarNormalButton},
      {"cmdView", "View file", QStyle::SP_FileDialogContentsView},
      {"cmdFavLocs", "Show favourite locations", QStyle::SP_DirLinkIcon},
      {"cmdFonts", "Font for display", QStyle::SP_FileDialogInfoView},
      {"cmdToggleScreen", "Toggle full/split screen", QStyle::SP_FileDialogListView},
      {"cmdNewFolder", "Make new folder", QStyle::SP_FileDialogNewFolder},
      {"cmdDeleteFolder", "Delete empty folder", QStyle::SP_DirClosedIcon},
      {"cmdRenameFolder", "Rename folder", QStyle::SP_DirOpenIcon},
      {"cmdDeleteFile", "Delete file", QStyle::SP_TrashIcon},
      {"cmdRenameFile", "Rename file", QStyle::SP_FileIcon},
      {"cmdDuplicateFile", "Duplicate file", QStyle::SP_FileLinkIcon},
      {"cmdClock", "Show time and date", QStyle::SP_BrowserReload},
      {"cmdWindowsExplorer", "Windows Explorer", QStyle::SP_DirHomeIcon},
      {"cmdCustomPrograms", "Set of custom programs", QStyle::SP_ComputerIcon},
      {"cmdFilePreview", "Preview files", QStyle::SP_FileDialogDetailedView},
      {"cmdTileView", "Tile view files", QStyle::SP_DesktopIcon},
      {"cmdUseQuickView", "\"Quick View\" text box", QStyle::SP_FileDialogBack},
      {"cmdProceed", "Proceed with operation", QStyle::SP_DialogOkButton},
  };
  const FileDialogForm *form = fileDialogForm();
  auto addTool = [this](const QString &name, const QString &tip, QStyle::StandardPixmap picture) {
    auto *b = new QPushButton(Picture1);
    b->setObjectName(name);
    b->setToolTip(tip);
    b->setIcon(style()->standardIcon(picture));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    toolButtons.append(b);
  };
  if (form && !form->toolBar.isEmpty()) {
    for (const FileDialogToolButton &t : form->toolBar)
      addTool(t.name, t.tip, QStyle::StandardPixmap(t.picture));
  } else {
    for (const Tool &t : tools) {
      if (form && form->leftOut.contains(QLatin1String(t.name))) continue;
      addTool(QString::fromLatin1(t.name), QString::fromLatin1(t.tip), t.picture);
    }
  }
  auto tool = [this](const char *name) { return Picture1->findChild<QPushButton *>(QString::fromLatin1(name)); };
  cmdExit = tool("cmdExit");
  cmdCentreOnScreen = tool("cmdCentreOnScreen");
  cmdFonts = tool("cmdFonts");
  cmdToggleScreen = tool("cmdToggleScreen");
  cmdProceed = tool("cmdProceed");
  connectToolButtons();
  txtSearchSpec = new QComboBox(Picture1);
  txtSearchSpec->setObjectName(QStringLiteral("txtSearchSpec"));
  txtSearchSpec->setEditable(true);
  txtSearchSpec->setInsertPolicy(QComboBox::NoInsert);
  connect(txtSearchSpec, &QComboBox::activated, this, [this] {
    patternChosen();
    txtSearchSpec->setFocus();
  });
  connect(txtSearchSpec->lineEdit(), &QLineEdit::returnPressed, this, [this] {
    if (!firstActivationPending_) patternChosen();
  });
  txtSearchSpec->lineEdit()->installEventFilter(this);
  txtSearchSpec->installEventFilter(this);
  selectAllOnFocus(txtSearchSpec);

  // Filter bar: its controls stand left to right at their natural widths;
  // only the progress bar follows the window.
  Picture2 = objectNamed(new QWidget(this), "Picture2");
  auto *showOnly = objectNamed(new QLabel(QStringLiteral("Show only"), Picture2), "lblShowOnly");
  auto check = [&](QCheckBox *&box, const char *name, const char *text) {
    box = new QCheckBox(QString::fromLatin1(text), Picture2);
    box->setObjectName(QString::fromLatin1(name));
    connect(box, &QCheckBox::clicked, this, &frmMyGetFile::typeFilterClicked);
  };
  check(chkShowHTMLfiles, "chkShowHTMLfiles", "HTML files");
  check(chkShowPDFs, "chkShowPDFs", "PDF files");
  check(chkShowTextFiles, "chkShowTextFiles", "Text files");
  check(chkShowOfficeFiles, "chkShowOfficeFiles", "Office files");
  check(chkShowImageFiles, "chkShowImageFiles", "Image files");
  cmdTemplate = new QPushButton(QStringLiteral("&Template"), Picture2);
  cmdTemplate->setObjectName(QStringLiteral("cmdTemplate"));
  cmdShowAllFiles = new QPushButton(QStringLiteral("S&how all files"), Picture2);
  cmdShowAllFiles->setObjectName(QStringLiteral("cmdShowAllFiles"));
  cmdEscape = new QPushButton(QStringLiteral("Stop"), Picture2);
  cmdEscape->setObjectName(QStringLiteral("cmdEscape"));
  progressBar = new QProgressBar(Picture2);
  progressBar->setObjectName(QStringLiteral("ProgressBar1"));
  progressBar->setTextVisible(false);
  cmdEscape->hide();
  progressBar->hide();
  {
    int x = pixelsToTwips(4);
    for (QWidget *w : std::initializer_list<QWidget *>{showOnly, chkShowHTMLfiles, chkShowPDFs, chkShowTextFiles,
                                                       chkShowOfficeFiles, chkShowImageFiles, cmdTemplate,
                                                       cmdShowAllFiles, cmdEscape}) {
      const QSize hint = w->sizeHint();
      w->setGeometry(twipsToPixels(x), (twipsToPixels(kFilterBarHeight) - hint.height()) / 2, hint.width(), hint.height());
      x += pixelsToTwips(hint.width() + 6);
    }
    progressLeft_ = x;
  }
  connect(cmdTemplate, &QPushButton::clicked, this, &frmMyGetFile::Template);
  connect(cmdShowAllFiles, &QPushButton::clicked, this, &frmMyGetFile::ShowAllFiles);
  connect(cmdEscape, &QPushButton::clicked, this, &frmMyGetFile::requestStop);

  // The command bar stays empty and hidden until its commands exist.
  lblListBar = objectNamed(new QLabel(this), "lblListBar");
  iGridListBar = objectNamed(new QListWidget(this), "iGridListBar");
  lblListBar->hide();
  iGridListBar->hide();
  iGridListBar->installEventFilter(this);
  // A program's bar runs a row on a double click; the suite's runs it when
  // the mouse button is let go (setUpListBar).
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    if (fileDialogForm()) RunListBarCommand(iGridListBar->row(item));
  });

  dirTree = new FolderTree(this);
  dirTree->setObjectName(QStringLiteral("dirTree"));
  dirTree->installEventFilter(this);
  dirTree->viewport()->installEventFilter(this);
  imgSplitV = objectNamed(new QFrame(this), "imgSplitV");
  imgSplitV->setCursor(Qt::SplitHCursor);
  imgSplitV->setFrameShape(QFrame::VLine);
  imgSplitV->installEventFilter(this);
  txtFullPath = new QLineEdit(this);
  txtFullPath->setObjectName(QStringLiteral("txtFullPath"));
  txtFullPath->setReadOnly(true);
  ListView1 = new QTreeView(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  listModel = new FileListModel(ListView1);
  ListView1->setModel(listModel);
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setDragEnabled(true);
  ListView1->setDragDropMode(QAbstractItemView::DragOnly);
  ListView1->setDefaultDropAction(Qt::CopyAction);
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSortIndicatorShown(true);
  ListView1->installEventFilter(this);
  QuickViewFrame = objectNamed(new QFrame(this), "QuickViewFrame");
  QuickViewFrame->setFrameShape(QFrame::StyledPanel);
  QuickViewFrame->hide();
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmMyGetFile::ColumnClick);
  connect(ListView1, &QTreeView::clicked, this, [this] {
    QCoreApplication::processEvents();
    listClicked();
  });
  connect(ListView1, &QTreeView::doubleClicked, this, &frmMyGetFile::listDoubleClicked);
  buildPopupMenu();
  buildTextPane();
  connect(dirTree, &FolderTree::folderChosen, this, &frmMyGetFile::GoToFolder);
  connect(dirTree, &FolderTree::folderShown, this, [this](const QString &p) { txtFullPath->setText(p); });

  // Name line.
  lblNoOfChars = objectNamed(new QLabel(QStringLiteral("0 chars."), this), "lblNoOfChars");
  cmdFileNames = new QPushButton(QStringLiteral("F1"), this);
  cmdFileNames->setObjectName(QStringLiteral("cmdFileNames"));
  cmdRetrieve = new QPushButton(QStringLiteral("&Load file(s)"), this);
  cmdRetrieve->setObjectName(QStringLiteral("cmdRetrieve"));
  lblleftMargin = objectNamed(new QLabel(this), "lblleftMargin");
  lblleftMargin->setAutoFillBackground(true);
  txtFileName = new QLineEdit(this);
  txtFileName->setObjectName(QStringLiteral("txtFileName"));
  txtFileName->installEventFilter(this);
  cmdNoLoad = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdNoLoad->setObjectName(QStringLiteral("cmdNoLoad"));
  for (QPushButton *b : {cmdRetrieve, cmdNoLoad, cmdFileNames, cmdEscape, cmdTemplate, cmdShowAllFiles})
    b->setAutoDefault(false);
  connect(txtFileName, &QLineEdit::textChanged, this, [this](const QString &text) {
    Host::current().setValue(QStringLiteral("FileDialogSaveName"), text);
    lblNoOfChars->setText(QString::number(text.size()) + QStringLiteral(" chars."));
  });
  connect(cmdRetrieve, &QPushButton::clicked, this, &frmMyGetFile::AcceptChoice);
  connect(cmdNoLoad, &QPushButton::clicked, this, &frmMyGetFile::Cancel);
  connect(cmdFileNames, &QPushButton::clicked, this, &frmMyGetFile::FileNames);

  setMinimumSize(kMinimumWidth, kMinimumHeight);
}

void frmMyGetFile::loadRequest() {
  Host &h = Host::current();
  mode_ = h.FileDialogMode;
  saveMode_ = h.FileDialogSaveMode;
  firstActivationPending_ = true;
  firstListing_ = true;
  lastListedPath_.clear();

  chkShowPDFs->setChecked(fd::intSetting("ShowPdfFiles") == 1);
  chkShowTextFiles->setChecked(fd::intSetting("ShowTextFiles") == 1);
  chkShowImageFiles->setChecked(fd::intSetting("ShowImageFiles") == 1);
  chkShowOfficeFiles->setChecked(fd::intSetting("ShowOfficeFiles") == 1);
  chkShowHTMLfiles->setChecked(fd::intSetting("ShowHtmlFiles") == 1);
  dirTree->setShowHidden(fd::intSetting("ShowHiddenFolders") == 1);

  folder_ = chooseStartFolder(fd::setting("DefaultFolder").toString(), saveMode_, h.TargetFolder,
                              fd::setting("FileDialogLastFolder").toString(), QDir::currentPath());
  // A caller that shows one folder (the lister on a document's folder, a
  // picker's kept folder) names it for this opening only.
  const QString wish = h.value(QStringLiteral("FileDialogStartFolder")).toString();
  h.setValue(QStringLiteral("FileDialogStartFolder"), QString());
  if (!wish.isEmpty() && QFileInfo(wish).isDir()) folder_ = QDir::cleanPath(wish);
  h.setValue(QStringLiteral("FileDialogFolder"), folder_);
  // The find-string window searched another list; it must not act on this one.
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmFindString") && w->isVisible()) w->close();

  const FileDialogForm *form = fileDialogForm();
  if (form && form->patterns) {
    const QStringList patterns = form->patterns(mode_);
    txtSearchSpec->addItems(patterns);
    txtSearchSpec->setCurrentText(patterns.isEmpty() ? QString() : patterns.first());
  } else {
    txtSearchSpec->addItems(standardPatterns());
    txtSearchSpec->setCurrentText(h.FileDialogPattern.isEmpty() ? QStringLiteral("*.*") : h.FileDialogPattern);
  }
  if (form && form->startPattern) txtSearchSpec->setCurrentText(form->startPattern(mode_));
  barRows_ = form && !form->commandBar.isEmpty() ? form->commandBar : (form ? QList<FileDialogBarRow>() : suiteCommandBar());
  if (!barRows_.isEmpty()) {
    setUpListBar();
    lblListBar->show();
    iGridListBar->show();
    iGridListBar->setGeometry(0, 0, twipsToPixels(kCommandBarWidth), 10);
  }
  if (mode_ == fdmode::CustomPattern || (form && form->keepsPattern && mode_ == fdmode::Ordinary && saveMode_ == fdsave::Load)) {
    const QString custom = fd::setting("CustomPatternText").toString();
    if (!custom.isEmpty() && txtSearchSpec->findText(custom) < 0) {
      txtSearchSpec->addItem(custom);
      txtSearchSpec->setCurrentIndex(txtSearchSpec->count() - 1);
    } else {
      const int index = fd::intSetting("CustomPatternIndex", -1);
      if (index >= 0 && index < txtSearchSpec->count()) txtSearchSpec->setCurrentIndex(index);
    }
  }

  setWindowTitle(listingTitle(0, 0, false));
  const QString caption = form && form->acceptCaption ? form->acceptCaption(mode_, saveMode_) : acceptCaption(mode_, saveMode_);
  cmdRetrieve->setText(caption);
  cmdRetrieve->setToolTip(proceedTooltip(saveMode_));
  if (cmdProceed) cmdProceed->setToolTip(proceedTooltip(saveMode_));
  cmdRetrieve->setVisible(!acceptHidden(mode_) || listerCloses());
  cmdRetrieve->setEnabled(acceptButtonWorks());
  mnuLoad->setText(caption);
  mnuLoad->setVisible(!acceptHidden(mode_) || listerGreysAccept());
  mnuLoad->setEnabled(acceptEnabled(mode_));
  if (form && form->cancelAllowed && !form->cancelAllowed()) cmdNoLoad->setEnabled(false);
  if (saveMode_ == fdsave::Save) {
    setBackground(cmdRetrieve, kAcceptButtonColour);
    setTabOrder(txtFileName, ListView1);
    txtFileName->setText(bareSaveName(h.value(QStringLiteral("FileDialogSaveName")).toString()));
  }
  contract_.begin();

  ApplyMenuFont(menuBar);
  listModel->setDateFormat(listDateFormat(fd::intSetting("DayFirstDates", 1) == 1, fd::intSetting("TwentyFourHourClock", 1) == 1));
  listModel->setIndividualIcons(fd::intSetting("IndividualFileIcons") == 1);
  listModel->setIconKind(form ? form->iconKind : nullptr);
  listModel->setCheckable(fd::intSetting("FileListCheckBoxes") == 1);
  // The header shows the order the list opens in, not its own default.
  sortListBy({h.value(QStringLiteral("FileDialogSortColumn"), 0).toInt(),
              h.value(QStringLiteral("FileDialogSortDescending"), false).toBool()});

  applyListFont();
  if (form) {
    if (!form->dateFormat.isEmpty()) listModel->setDateFormat(form->dateFormat);
    // A column hidden while the header stretches its last section keeps its
    // room until the header's next automatic pass, which never comes once a
    // program's own shares switch the stretch off: hide it without the
    // stretch, so its room goes at once.
    QHeaderView *header = ListView1->header();
    const bool stretch = header->stretchLastSection();
    header->setStretchLastSection(false);
    ListView1->setColumnHidden(ColType, !form->typeColumn);
    header->setStretchLastSection(stretch && form->nameShare <= 0);
    if (!form->typeFilters)
      for (QWidget *w : Picture2->findChildren<QWidget *>())
        if (w != cmdEscape && w != progressBar) w->hide();
  }

  resize(900, 600);
  if (form && (form->openWidth > 0 || form->openHeight > 0)) {
    TwipsRect saved{fd::intSetting("FileDialog.Left"), fd::intSetting("FileDialog.Top"), fd::intSetting("FileDialog.Width"),
                    fd::intSetting("FileDialog.Height")};
    if (form->openWidth > 0 && saved.width <= 3000) saved.width = form->openWidth;
    if (form->openHeight > 0 && saved.height <= 1200) saved.height = form->openHeight;
    restoreWindowPlacement(this, saved, h.mainWindow());
  } else {
    restoreWindowPlacement(this, QStringLiteral("FileDialog"), h.mainWindow());
  }
  if (mode_ != fdmode::SavePdf && !(form && !form->typeFilters))
    txtSearchSpec->setCurrentText(
        applyTypeFilters(txtSearchSpec->currentText(), tickedFilters(), form ? form->htmlFilterGroup : QString()));
  splitterLeft_ = fd::intSetting("FileDialogSplitterLeft", 0);
  splitterNeverPlaced_ = splitterLeft_ <= 0;
  if (splitterNeverPlaced_) {
    const int treeLeft = commandBarRight() + 6;
    splitterLeft_ = treeLeft + std::max(kLeastDefaultTreeWidth, (width() - treeLeft) / 4);
  }
  Form_Resize();
  ApplyButtonColour();
  ApplyWindowStyle(this);
  // The save mode's accept colour stands above the style's button face.
  if (saveMode_ == fdsave::Save && fd::intSetting("Windows10Style") != 1) setBackground(cmdRetrieve, kAcceptButtonColour);
  if (form && form->prepare) form->prepare(*this);
}

void frmMyGetFile::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivationPending_) {
    ApplyUserFontToControls(this, 0);
    firstActivation();
  }
}

void frmMyGetFile::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || !isActiveWindow() || firstActivationPending_) return;
  Activate();
}

void frmMyGetFile::Activate() {
  ApplyUserFontToControls(this, 0);
  // The screen lock is up: nothing of the file system may stay on show.
  if (IsFormLoaded(QStringLiteral("frmWallpaper")) && !listing_) close();
}

void frmMyGetFile::firstActivation() {
  Form_Resize();
  firstActivationPending_ = false;
  dirTree->FillDriveTree();
  txtFullPath->setText(folder_);
  SetTreePath(folder_);
  fitSplitterToTree();
  ListFiles();
  lastListedPath_.clear();
  applyStartColumnWidths();
  const FileDialogForm *form = fileDialogForm();
  const QString chosen = Host::current().value(QStringLiteral("ChosenFileName")).toString();
  bool found = form && form->firstListed && form->firstListed(*this);
  if (!found && !chosen.isEmpty()) {
    for (int i = 0; i < listModel->rowCount() && !found; ++i)
      if (listModel->row(i).name == chosen) {
        selectOnlyRow(ListView1, i);
        if (form && form->nameBoxShowsFirstRow && saveMode_ == fdsave::Load) txtFileName->setText(chosen);
        found = true;
      }
  }
  if (!found && listModel->rowCount() > 0) selectOnlyRow(ListView1, 0);
  if (saveMode_ == fdsave::Save)
    txtFileName->setFocus();
  else if (form && form->focusListAtStart)
    ListView1->setFocus();
  else
    dirTree->setFocus();
}

void frmMyGetFile::applyStartColumnWidths() {
  const int first = fd::intSetting(kWidthRoles[0]);
  // Widths stored from a wider list would leave Modified beyond a narrower
  // one.
  if (first > 250 && !ownColumnShares()) {
    for (int c = 0; c < 4; ++c) ListView1->setColumnWidth(c, twipsToPixels(fd::intSetting(kWidthRoles[c])));
    return;
  }
  applyProportionalColumnWidths();
}

void frmMyGetFile::applyProportionalColumnWidths() {
  // Taken from the list's own size: right after the list is moved its
  // viewport may still have the width it had before.
  const QScrollBar *bar = ListView1->verticalScrollBar();
  const double w = ListView1->maximumViewportSize().width() - (bar->isVisibleTo(ListView1) ? bar->sizeHint().width() : 0);
  const FileDialogForm *form = fileDialogForm();
  if (form && form->nameShare > 0) {
    // What the shares leave over stays empty rather than widening the last.
    ListView1->header()->setStretchLastSection(false);
    ListView1->setColumnWidth(ColName, int(w * form->nameShare));
    ListView1->setColumnWidth(ColSize, int(w * form->sizeShare));
    ListView1->setColumnWidth(ColModified, int(w * form->modifiedShare));
    return;
  }
  // A narrow list (a small screen, the text pane shown) still shows each
  // header whole rather than cutting "Type" to "Ty…".
  const auto share = [&](int column, double width) {
    ListView1->setColumnWidth(column, std::max(int(width), ListView1->header()->sectionSizeHint(column)));
  };
  share(ColName, w * 21 / 48);
  share(ColSize, w / 9);
  share(ColType, w * 3 / 40);
  share(ColModified, w / 5.5);
}

bool frmMyGetFile::SetTreePath(const QString &path) { return dirTree->SetTreePath(path); }

void frmMyGetFile::GoToFolder(const QString &folder) {
  if (listing_) return;
  folder_ = QDir::cleanPath(folder);
  Host::current().setValue(QStringLiteral("FileDialogFolder"), folder_);
  txtFullPath->setText(folder_);
  ListFiles();
}

int frmMyGetFile::tickedFilters() const {
  int t = 0;
  if (chkShowHTMLfiles->isChecked()) t |= FilterHtml;
  if (chkShowPDFs->isChecked()) t |= FilterPdf;
  if (chkShowTextFiles->isChecked()) t |= FilterText;
  if (chkShowOfficeFiles->isChecked()) t |= FilterOffice;
  if (chkShowImageFiles->isChecked()) t |= FilterImage;
  return t;
}

void frmMyGetFile::setBusy(bool busy) {
  // Disabling the control that has the focus would pass the focus on (the
  // tree's to the path box): it goes back where it was afterwards.
  if (busy) {
    QWidget *focus = QApplication::focusWidget();
    focusBeforeBusy_ = focus && isAncestorOf(focus) ? focus : nullptr;
  }
  // While a long listing lets the message loop run, only Stop may act:
  // everything that would list again or end the window waits.
  for (QWidget *w : std::initializer_list<QWidget *>{dirTree, txtSearchSpec, chkShowHTMLfiles, chkShowPDFs, chkShowTextFiles,
                                                    chkShowOfficeFiles, chkShowImageFiles, cmdTemplate, cmdShowAllFiles,
                                                    txtFileName, cmdFileNames, cmdNoLoad})
    w->setEnabled(!busy);
  if (const FileDialogForm *form = fileDialogForm(); form && form->cancelAllowed && !form->cancelAllowed())
    cmdNoLoad->setEnabled(false);
  cmdRetrieve->setEnabled(!busy && acceptButtonWorks());
  if (!busy && focusBeforeBusy_ && focusBeforeBusy_->isEnabled() && focusBeforeBusy_->isVisible())
    focusBeforeBusy_->setFocus();
}

bool frmMyGetFile::progressStep(ProgressRun &run, int i, int count) {
  if (!run.shown) {
    run.shown = true;
    ListView1->hide();
    progressBar->setRange(0, count - 1);
    progressBar->show();
    cmdEscape->show();
    cmdEscape->setFocus();
    run.sinceYield.start();
    QCoreApplication::processEvents();
  } else if (run.sinceYield.elapsed() >= 15) {
    // Yielding on every file would cost more than the work itself; a few
    // dozen times a second keeps Stop and the progress live.
    progressBar->setValue(i);
    QCoreApplication::processEvents();
    run.sinceYield.restart();
  }
  return !stopRequested_;
}

void frmMyGetFile::endProgress(const ProgressRun &run) {
  if (!run.shown) return;
  progressBar->hide();
  cmdEscape->hide();
  ListView1->show();
}

void frmMyGetFile::ListFiles() {
  if (firstActivationPending_ || listing_) return;
  if (!lastListedPath_.isEmpty() && txtFullPath->text() == lastListedPath_) return;
  if (!folder_.isEmpty() && !QFileInfo(folder_).isDir() && QDir::cleanPath(listModel->folder()) == folder_) {
    // The folder the list shows was removed meanwhile: read again as empty,
    // its path would take a save into nowhere.  The list goes to the
    // nearest folder still there and says so.
    const QString gone = folder_;
    QString stay = gone;
    while (!stay.isEmpty() && !QFileInfo(stay).isDir()) {
      const QString up = QFileInfo(stay).absolutePath();
      stay = up == stay ? QString() : up;
    }
    if (!stay.isEmpty()) {
      folder_ = stay;
      Host::current().setValue(QStringLiteral("FileDialogFolder"), folder_);
      txtFullPath->setText(folder_);
      SetTreePath(folder_);
      msgBox(QStringLiteral("This folder no longer exists:\r\n\r\n") + QDir::toNativeSeparators(gone) +
                 QStringLiteral("\r\n\r\nThe list shows the files of ") + QDir::toNativeSeparators(folder_) +
                 QLatin1Char('.'),
             mb::OkOnly | mb::Exclamation);
      // The tree may have listed the folder already.
      if (QDir::cleanPath(listModel->folder()) == folder_ && lastListedPath_ == folder_) return;
      lastListedPath_.clear();
    }
  }
  listing_ = true;
  stopRequested_ = false;
  setBusy(true);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);

  ListingRequest request{folder_, txtSearchSpec->currentText(), fd::intSetting("IndividualFileIcons") == 1};
  if (const FileDialogForm *form = fileDialogForm()) request.includeHidden = form->listsHiddenFiles;
  ProgressRun progress;
  ListingResult result = listFolder(request, [&](int i, int count) { return progressStep(progress, i, count); });
  if (const FileDialogForm *form = fileDialogForm(); form && form->hiddenFile) {
    for (qsizetype i = result.rows.size() - 1; i >= 0; --i) {
      if (!form->hiddenFile(result.rows.at(i).name)) continue;
      --result.entryCount;
      if (result.rows.at(i).size > 0) result.totalBytes -= double(result.rows.at(i).size);
      result.rows.removeAt(i);
    }
  }

  if (const QString shown = QDir::cleanPath(listModel->folder());
      result.unreadable && !listModel->folder().isEmpty() && shown != folder_) {
    // The list keeps the folder whose files it shows, so that accepting
    // never joins them to another path.
    const QString refused = folder_;
    folder_ = shown;
    Host::current().setValue(QStringLiteral("FileDialogFolder"), folder_);
    txtFullPath->setText(folder_);
    lastListedPath_ = folder_;
    if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);
    ListView1->show();
    QApplication::restoreOverrideCursor();
    listing_ = false;
    setBusy(false);
    SetTreePath(folder_);
    msgBox(QStringLiteral("This folder cannot be read:\r\n\r\n") + QDir::toNativeSeparators(refused) +
               QStringLiteral("\r\n\r\nThe list still shows the files of ") + QDir::toNativeSeparators(folder_) +
               QLatin1Char('.'),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  const int rows = int(result.rows.size());
  listModel->setFolder(folder_);
  listModel->setRows(std::move(result.rows));
  ListView1->show();
  QApplication::restoreOverrideCursor();
  if (result.stopped || rows < result.entryCount) {
    auto count = [](int n) {
      const QString s = formatNumber(n, QStringLiteral("###,###"));
      return s.isEmpty() ? QStringLiteral("0") : s;
    };
    msgBox(QStringLiteral("Only ") + count(rows) + QStringLiteral(" of the ") + count(result.entryCount) +
               QStringLiteral(" files in this directory were read."),
           mb::OkOnly | mb::Exclamation);
  }
  setWindowTitle(listingTitle(result.entryCount, result.totalBytes, true));
  endProgress(progress);
  txtFullPath->setText(folder_);
  lastListedPath_ = txtFullPath->text();
  firstListing_ = false;
  const FileDialogForm *form = fileDialogForm();
  if (listModel->rowCount() > 0) {
    selectOnlyRow(ListView1, 0);
    if (form && form->nameBoxShowsFirstRow && saveMode_ == fdsave::Load) txtFileName->setText(listModel->row(0).name);
  }
  listing_ = false;
  setBusy(false);
  ShowCurrentTextFile();
  if (result.suspicious && !closePending_) {
    if (form && form->unicodeNamesListed) {
      form->unicodeNamesListed(*this);
    } else if (fd::intSetting("CheckUnicodeNames") == 1) {
      Host::current().setValue(QStringLiteral("UnicodeCheckOnRequest"), 0);
      CheckForUnicodeFiles();
    }
  }
  if (closePending_) {
    closePending_ = false;
    close();
  }
}

void frmMyGetFile::patternChosen() {
  if (listing_) return;
  fd::setSetting("CustomPatternIndex", txtSearchSpec->currentIndex());
  fd::setSetting("CustomPatternText", txtSearchSpec->currentText());
  lastListedPath_.clear();
  ListFiles();
}

void frmMyGetFile::typeFilterClicked() {
  fd::setSetting("ShowHtmlFiles", chkShowHTMLfiles->isChecked() ? 1 : 0);
  fd::setSetting("ShowPdfFiles", chkShowPDFs->isChecked() ? 1 : 0);
  fd::setSetting("ShowTextFiles", chkShowTextFiles->isChecked() ? 1 : 0);
  fd::setSetting("ShowOfficeFiles", chkShowOfficeFiles->isChecked() ? 1 : 0);
  fd::setSetting("ShowImageFiles", chkShowImageFiles->isChecked() ? 1 : 0);
  ApplyTypeFilters();
}

void frmMyGetFile::ApplyTypeFilters() {
  if (listing_) return;
  const FileDialogForm *form = fileDialogForm();
  txtSearchSpec->setCurrentText(
      applyTypeFilters(txtSearchSpec->currentText(), tickedFilters(), form ? form->htmlFilterGroup : QString()));
  lastListedPath_.clear();
  ListFiles();
}

void frmMyGetFile::ShowAllFiles() {
  if (listing_) return;
  for (const char *role : {"ShowHtmlFiles", "ShowPdfFiles", "ShowTextFiles", "ShowOfficeFiles", "ShowImageFiles"})
    fd::setSetting(role, 0);
  for (QCheckBox *box : {chkShowHTMLfiles, chkShowPDFs, chkShowTextFiles, chkShowOfficeFiles, chkShowImageFiles})
    box->setChecked(false);
  txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
  lastListedPath_.clear();
  ListFiles();
}

void frmMyGetFile::Template() {
  if (listing_) return;
  Host &h = Host::current();
  h.DialogResult = -1;
  h.setValue(QStringLiteral("TemplatePattern"), txtSearchSpec->currentText());
  // The program's own list of patterns unless a chooser was put in its place.
  const std::optional<QString> chosen =
      templateChooser() ? templateChooser()(txtSearchSpec->currentText())
                        : frmCustomTemplate::ask(customPatternListPath(h.value(QStringLiteral("CustomTemplateListName"),
                                                                               QCoreApplication::applicationName())
                                                                           .toString()),
                                                 txtSearchSpec->currentText(), this);
  // The template window's result is not the dialog's.
  h.DialogResult = 0;
  if (!chosen) return;
  h.setValue(QStringLiteral("TemplatePattern"), *chosen);
  txtSearchSpec->setCurrentText(*chosen);
  lastListedPath_.clear();
  ListFiles();
}

QStringList frmMyGetFile::selectedNames() const {
  QList<int> rows;
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) rows.append(i.row());
  std::sort(rows.begin(), rows.end());
  QStringList names;
  for (int r : rows) names.append(listModel->row(r).name);
  return names;
}

QStringList frmMyGetFile::listedNames() const {
  QStringList names;
  for (int r = 0; r < listModel->rowCount(); ++r) names.append(listModel->row(r).name);
  return names;
}

void frmMyGetFile::TileView() {
  if (listing_) return;
  Host &h = Host::current();
  // The tiles' names resolve in the listed folder.
  if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);
  QStringList paths;
  for (const QString &name : listedNames()) paths.append(joinFolderName(folder_, name));
  h.setValue(QStringLiteral("TileSourceFiles"), paths);
  h.setValue(QStringLiteral("TileSourcePositions"), QVariantList());
  h.setValue(QStringLiteral("TileChosenFiles"), QStringList());
  h.DialogResult = 0;
  h.showTilePreview();
  h.DialogResult = 0;
  QStringList taken;
  for (const QString &path : h.value(QStringLiteral("TileChosenFiles")).toStringList())
    if (!path.isEmpty() && QFileInfo(path).isFile()) taken.append(path);
  if (!taken.isEmpty() && !TakeFiles(taken)) {
    // A dialog that hands back no files opens them itself.
    for (const QString &path : taken) h.openFile(path);
  }
}

bool frmMyGetFile::TakeFiles(const QStringList &paths) {
  // Only a dialog that loads hands files back.
  if (listing_ || paths.isEmpty() || saveMode_ != fdsave::Load || mode_ == fdmode::SetFolder || !acceptEnabled(mode_) ||
      listerCloses())
    return false;
  Host &h = Host::current();
  h.ChosenFiles = paths;
  h.ChosenFile = paths.last();
  h.ChosenFolder = paths.last().left(paths.last().lastIndexOf(QLatin1Char('/')) + 1);
  h.MarkedFileCount = int(paths.size());
  h.DialogResult = 1;
  rememberVisited(folder_);
  finish(QDialog::Accepted);
  return true;
}

void frmMyGetFile::selectNames(const QStringList &names) {
  QItemSelection selection;
  for (int i = 0; i < listModel->rowCount(); ++i)
    if (names.contains(listModel->row(i).name)) selection.select(listModel->index(i, 0), listModel->index(i, 3));
  ListView1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void frmMyGetFile::ColumnClick(int column) {
  if (listing_ || listModel->rowCount() < 2) return;
  const FileDialogForm *form = fileDialogForm();
  const SortState now = listModel->sortState();
  const SortState next = form && form->headerClickFlipsOrder ? SortState{column, !now.descending} : nextSort(now, column);
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileDialogSortColumn"), next.column);
  h.setValue(QStringLiteral("FileDialogSortDescending"), next.descending);
  sortListBy(next);  // the selection follows its files
}

void frmMyGetFile::sortListBy(const SortState &sort) {
  listModel->sortBy(sort);
  ListView1->header()->setSortIndicator(sort.column, sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void frmMyGetFile::listClicked() {
  const QModelIndex current = ListView1->currentIndex();
  if (current.isValid()) txtFileName->setText(listModel->row(current.row()).name);
  ShowCurrentTextFile();
}

void frmMyGetFile::listDoubleClicked() {
  if (listing_) return;
  if (saveMode_ == fdsave::Save || saveMode_ == fdsave::Append) {
    listClicked();
    return;
  }
  fd::setSetting("CustomPatternIndex", txtSearchSpec->currentIndex());
  fd::setSetting("CustomPatternText", txtSearchSpec->currentText());
  if (const FileDialogForm *form = fileDialogForm(); form && form->doubleClickTakes && !form->doubleClickTakes()) return;
  if (mode_ != fdmode::ViewOnly) TakeSelectedFiles();
}

QString frmMyGetFile::listingTitle(int fileCount, double totalBytes, bool listed) const {
  const FileDialogForm *form = fileDialogForm();
  if (form && form->listingTitle) return form->listingTitle(mode_, saveMode_, fileCount, totalBytes);
  return fileDialogTitle(mode_, saveMode_) + (listed ? listingTitleSuffix(fileCount, totalBytes) : QString());
}

bool frmMyGetFile::listerCloses() const { return fileDialogForm() && mode_ == fdmode::Lister; }

bool frmMyGetFile::listerGreysAccept() const {
  const FileDialogForm *form = fileDialogForm();
  return form && form->listerGreysAccept && mode_ == fdmode::Lister;
}

bool frmMyGetFile::acceptButtonWorks() const {
  return !listerGreysAccept() && (acceptEnabled(mode_) || listerCloses());
}

bool frmMyGetFile::listEnter() {
  const FileDialogForm *form = fileDialogForm();
  if (!form || !form->listEnterTakes || listing_) return false;
  if (saveMode_ == fdsave::Save || saveMode_ == fdsave::Append)
    listClicked();
  else if (listerCloses())
    Cancel();
  else
    TakeSelectedFiles();
  return true;
}

void frmMyGetFile::RunListBarCommand(int row) {
  if (listing_ || row < 0 || row >= barRows_.size()) return;
  // The row may end the window; its function is copied first.
  const auto run = barRows_.at(row).run;
  if (run) run(*this);
  if (isVisible() && iGridListBar->isVisible()) {
    iGridListBar->setCurrentRow(row);
    iGridListBar->item(row)->setSelected(true);
  }
}

bool frmMyGetFile::eventFilter(QObject *watched, QEvent *event) {
  const QEvent::Type type = event->type();
  // The menu bar's mnemonics (Alt+V is "&View") would take an Alt+letter
  // before the key press reaches the list or the name box; their own key
  // tables name such keys, so those keys are claimed for them first.
  if (type == QEvent::ShortcutOverride && !listing_ && (watched == ListView1 || watched == txtFileName)) {
    auto *key = static_cast<QKeyEvent *>(event);
    const bool altLetter = key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    if (altLetter) {
      const KeyCode code = keyCodeOf(*key);
      bool claimed = false;
      if (watched == txtFileName) {
        claimed = nameBoxKeyCommand(code, saveMode_) != FdCommand::None;
      } else {
        const FdCommand command = listKeyCommand(code).command;
        const FileDialogForm *form = fileDialogForm();
        claimed = command != FdCommand::None && (!form || form->listKeys.contains(command));
      }
      if (claimed) {
        key->accept();
        return true;
      }
    }
  }
  if (type == QEvent::ShortcutOverride && TXTextControl1 && watched == TXTextControl1->editor()) {
    auto *key = static_cast<QKeyEvent *>(event);
    const bool altLetter = key->modifiers() == Qt::AltModifier && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z;
    if (altLetter && paneKeyCommand(keyCodeOf(*key)).command != PaneCommand::None) {
      key->accept();
      return true;
    }
  }
  // The window's menu items run before the name box or the pattern box
  // sees their keys; left to the text boxes, Ctrl+U and Ctrl+Insert would
  // clear or copy the text there instead.  The pattern box passes the
  // override straight to its line edit, past that edit's filter.
  const bool textBox =
      watched == txtFileName || (txtSearchSpec && (watched == txtSearchSpec || watched == txtSearchSpec->lineEdit()));
  if (type == QEvent::ShortcutOverride && !listing_ && textBox && menuItemHasKey(*static_cast<QKeyEvent *>(event))) {
    event->ignore();
    return true;
  }
  if (type == QEvent::KeyPress && !listing_) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == iGridListBar && key->modifiers() == Qt::NoModifier &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space)) {
      RunListBarCommand(iGridListBar->currentRow());
      return true;
    }
    // The focus keys of the window work in the command bar too.
    if (watched == iGridListBar && !fileDialogForm()) {
      const ListKeyAction a = listKeyCommand(keyCodeOf(*key));
      if (a.command == FdCommand::CycleFocus || a.command == FdCommand::ToggleSpecListFocus) {
        runCommand(a.command);
        return true;
      }
    }
    const FileDialogForm *form = fileDialogForm();
    if (form && form->keyPress && (watched == ListView1 || watched == dirTree) &&
        form->keyPress(*this, static_cast<QWidget *>(watched), key))
      return true;
    if (form && form->nameKeyPress && watched == txtFileName && form->nameKeyPress(*this, key)) return true;
  }
  if (watched == ListView1 && type == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const bool enter = (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier;
    const bool shiftF12 = key->key() == Qt::Key_F12 && key->modifiers() == Qt::ShiftModifier;
    if ((enter || shiftF12) && listEnter()) return true;
    // The list's own key table is the suite's form's; a program's form
    // keeps the part of it it names.
    if (!listing_ && listKeyPress(static_cast<QKeyEvent *>(event))) return true;
  }
  if (watched == ListView1 && type == QEvent::KeyRelease) {
    const auto *key = static_cast<QKeyEvent *>(event);
    static const int moves[] = {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End};
    if (key->modifiers() == Qt::NoModifier && std::find(std::begin(moves), std::end(moves), key->key()) != std::end(moves))
      listClicked();
  }
  // A right button opens the popup menu over the tree and chooses no node:
  // the commands and the text pane take their folder from the path box,
  // which must go on naming the folder whose files are listed.
  if (dirTree && watched == dirTree->viewport() &&
      (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton)
    return true;
  if (watched == imgSplitV) {
    if (type == QEvent::MouseMove) {
      const auto *mouse = static_cast<QMouseEvent *>(event);
      if (mouse->buttons() & Qt::LeftButton) imgSplitV_MouseMove(imgSplitV->mapTo(this, mouse->position().toPoint()).x());
      return true;
    }
    if (type == QEvent::MouseButtonRelease) {
      splitterWidth_ = kSplitterWidth;
      ArrangePanes();
      return true;
    }
  }
  if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
    auto *key = static_cast<QKeyEvent *>(event);
    const KeyCode code = keyCodeOf(*key);
    FdCommand command = FdCommand::None;
    if (watched == txtFileName) {
      if (type == QEvent::KeyRelease) {
        const int mode = nameBoxKeyUpMode(code);
        if (mode >= 0 && !key->isAutoRepeat()) {
          QString text = txtFileName->text();
          txtFileName->setText(UnderscoreAndTitleCase(text, mode));
        }
        return QDialog::eventFilter(watched, event);
      }
      command = nameBoxKeyCommand(code, saveMode_);
    } else if (watched == dirTree && type == QEvent::KeyPress) {
      command = treeKeyCommand(code);
    } else if (txtSearchSpec && watched == txtSearchSpec->lineEdit() && type == QEvent::KeyPress) {
      command = patternBoxKeyCommand(code);
    }
    if (command != FdCommand::None) {
      runCommand(command);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

bool frmMyGetFile::menuItemHasKey(const QKeyEvent &key) const {
  // Keys without Ctrl or Alt (Shift+Delete, Shift+Insert) stay editing
  // keys of the text.
  if (!(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) || !menuBar) return false;
  const QKeySequence pressed(key.keyCombination());
  for (const QAction *a : menuBar->findChildren<QAction *>())
    if (a->isEnabled() && a->isVisible() && a->shortcuts().contains(pressed)) return true;
  return false;
}

void frmMyGetFile::runCommand(FdCommand command) {
  Host &h = Host::current();
  switch (command) {
    case FdCommand::None: return;
    case FdCommand::CycleFocus: CycleFocus(); return;
    case FdCommand::ToggleSpecListFocus: ToggleSpecListFocus(); return;
    case FdCommand::Cancel: Cancel(); return;
    case FdCommand::Accept: AcceptChoice(); return;
    case FdCommand::FileNames: FileNames(); return;
    case FdCommand::Centre: CentreScreen(); return;
    case FdCommand::DockLeft: DockFormLeftOfMain(h.mainWindow(), this, 0); return;
    case FdCommand::DockRight: DockFormRightOfMain(h.mainWindow(), this, 0); return;
    case FdCommand::DockLeftFill: MoveToLeft(); return;
    case FdCommand::DockRightFill: MoveToRight(); return;
    case FdCommand::ToggleDesktop: ToggleDesktop(); return;
    case FdCommand::UnicodeExplorer: RunUnicodeFileExplorer(txtFullPath->text()); return;
    case FdCommand::SmallExplorer: h.runSmallExplorer(txtFullPath->text()); return;
    case FdCommand::DateStamp: {
      int caret = 0;
      const QString text = insertDateStamp(txtFileName->text(), txtFileName->cursorPosition(), QDate::currentDate(), &caret);
      txtFileName->setText(text);
      txtFileName->setCursorPosition(caret);
      return;
    }
    case FdCommand::CycleNameExtension:
    case FdCommand::ForceDocxName: {
      const NameAndPattern next = command == FdCommand::ForceDocxName ? ForceDocxName(txtFileName->text())
                                                                      : CycleNameExtension(txtFileName->text());
      txtFileName->setText(next.name);
      // The pattern follows the ending without listing again.
      if (!next.pattern.isEmpty()) txtSearchSpec->setCurrentText(next.pattern);
      return;
    }
    case FdCommand::UnderscoreName: txtFileName->setText(UnderscoreFileName(txtFileName->text())); return;
    case FdCommand::TopicalNotesModal:
      h.setValue(QStringLiteral("TopicalNotesModal"), 1);
      h.showTopicalNotes();
      return;
    case FdCommand::TopicalNotes: h.showTopicalNotes(); return;
    case FdCommand::WebList: h.showWebsiteList(); return;
    case FdCommand::Clock: h.showClock(); return;
    case FdCommand::EditInTextEditor: EditInTextEditor(QString()); return;
    case FdCommand::UnicodeCheck: CheckForUnicodeFiles(); return;
    case FdCommand::Preview: {
      if (refusedUnreachableName(false)) return;
      QStringList paths;
      for (const QString &name : selectedNames()) paths << joinFolderName(folder_, name);
      h.setValue(QStringLiteral("PreviewFiles"), paths);
      // The preview pages through the folder's files as listed here, from
      // the one chosen.
      QStringList entries;
      for (const QString &name : listedNames())
        if (QFileInfo(joinFolderName(folder_, name)).isFile()) entries << name;
      const QStringList chosenNames = selectedNames();
      const QModelIndex current = ListView1->currentIndex();
      const QString first = current.isValid() ? listModel->row(current.row()).name
                                              : (chosenNames.isEmpty() ? QString() : chosenNames.first());
      h.setValue(QStringLiteral("PreviewFolder"), folder_);
      h.setValue(QStringLiteral("PreviewEntries"), entries);
      h.setValue(QStringLiteral("PreviewStart"), std::max(0, static_cast<int>(entries.indexOf(first))));
      h.setValue(QStringLiteral("PreviewCanLoad"), mode_ != fdmode::Lister);
      // "&Load and edit file" of the preview hands a file back in
      // SelectedFileName; the dialog then closes with it.
      h.SelectedFileName.clear();
      h.showFilePreview();
      const QString chosen = h.SelectedFileName;
      if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
      h.SelectedFileFolder = QFileInfo(chosen).absolutePath();
      // As the tile view's picks: a dialog that hands back no files (one
      // that saves) opens the chosen file itself rather than drop it.
      if (!TakeFiles({chosen})) h.openFile(chosen);
      return;
    }
    case FdCommand::Webmail: OpenWebmail(); return;
    case FdCommand::ExploreFolder: ExploreFolder(txtFullPath->text()); return;
    case FdCommand::AltBProgram: RunSuiteProgram(fd::setting("AltBProgramPath").toString()); return;
    case FdCommand::Unavailable: RunUnavailableProgram(); return;
    case FdCommand::Nothing: return;
    case FdCommand::TodaysFolders: ShowTodaysFolders(0); return;
    case FdCommand::AddTodaysFolder: AddToTodaysFolders(); return;
    case FdCommand::RenameFolder: RenameFolder(); return;
    case FdCommand::CyclePattern: CyclePattern(); return;
    case FdCommand::CustomPrograms: h.showCustomPrograms(); return;
    case FdCommand::ViewFile: ViewSelectedFile(); return;
    case FdCommand::FindInList: FindInFileList(); return;
    case FdCommand::CreateNewFile: CreateNewFile(); return;
    case FdCommand::ApplyColumnWidths: applyStartColumnWidths(); return;
    case FdCommand::AddToTopicalList: TopicalList(1); return;
    case FdCommand::RenameFile:
      RenameSelectedFile();
      RefreshFileList();
      return;
    case FdCommand::BufferNames: BufferFileNames(); return;
    case FdCommand::ParentFolder: GotoParentFolder(); return;
    case FdCommand::SelectAll: SelectAll(); return;
    case FdCommand::CopyFiles: CopyOrMoveSelectedFiles(1); return;
    case FdCommand::MoveFiles:
      CopyOrMoveSelectedFiles(2);
      return;
    case FdCommand::DeleteFiles: DeleteSelectedFiles(); return;
    case FdCommand::RefreshList: RefreshFileList(); return;
    case FdCommand::SortByName: sortBy(ColName); return;
    case FdCommand::SortBySize: sortBy(ColSize); return;
    case FdCommand::SortByType: sortBy(ColType); return;
    case FdCommand::SortByModified: sortBy(ColModified); return;
    case FdCommand::PaneWider: ChangePaneWidth(1); return;
    case FdCommand::PaneNarrower: ChangePaneWidth(-1); return;
  }
}

void frmMyGetFile::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  Form_Resize();
}

int frmMyGetFile::innerTop() const { return menuBar ? menuBar->sizeHint().height() : 0; }

void frmMyGetFile::ResizeButtons() {
  toolBar_ = vh::ResizeButtons(fd::intSetting("ButtonSizeStep"), int(toolButtons.size()));
  const int top = twipsToPixels(60);
  for (int n = 0; n < toolButtons.size(); ++n) {
    const ToolButtonPlace &p = toolBar_.buttons.at(n);
    toolButtons[n]->setGeometry(twipsToPixels(p.left), top, twipsToPixels(p.width), twipsToPixels(p.height));
    toolButtons[n]->setIconSize(QSize(twipsToPixels(p.width) - 6, twipsToPixels(p.height) - 6));
  }
}

void frmMyGetFile::Form_Resize() {
  if (isMinimized() || !Picture1) return;
  ResizeButtons();
  const int top = innerTop();
  const int innerW = width();
  const int innerH = height() - top;

  LayoutInput in;
  in.innerWidthTwips = pixelsToTwips(innerW);
  in.innerHeightTwips = pixelsToTwips(innerH);
  in.toolBarHeight = toolBar_.barHeight;
  in.filterBarHeight = kFilterBarHeight;
  in.pathBoxHeight = kPathBoxHeight;
  in.treeLeft = pixelsToTwips(commandBarRight() + 6);
  in.nameBoxLeft = kNameBoxLeft;
  in.noLoadWidth = kNoLoadWidth;
  in.progressLeft = progressLeft_;
  in.patternLeft = toolBar_.patternLeft;
  in.commandBarRight = commandBarRight();
  in.splitterLeft = splitterLeft_;
  in.splitterWidth = splitterWidth_;
  in.firstLayout = firstActivationPending_;
  in.fullList = fd::intSetting("FileDialogViewMode") == 1;
  in.paneShown = fd::intSetting("TextPaneShown") == 1;
  in.paneWidthFactor = fd::paneWidthFactor();
  layoutInput_ = in;

  const LayoutResult r = layoutFileDialog(in);
  auto px = [](int twips) { return twipsToPixels(twips); };
  Picture1->setGeometry(0, top, innerW, px(toolBar_.barHeight));
  const int patternHeight = txtSearchSpec->sizeHint().height();
  txtSearchSpec->setGeometry(px(toolBar_.patternLeft), (px(toolBar_.barHeight) - patternHeight) / 2, px(r.patternWidth),
                             patternHeight);
  Picture2->setGeometry(0, top + px(toolBar_.barHeight), innerW, px(kFilterBarHeight));
  progressBar->setGeometry(px(progressLeft_), (px(kFilterBarHeight) - 16) / 2, px(r.progressWidth), 16);
  lblListBar->setGeometry(0, top + px(r.listBarLabelTop), commandBarRight(), px(r.listBarLabelHeight));
  iGridListBar->setGeometry(0, top + px(r.commandBarTop), commandBarRight(), px(r.commandBarHeight));

  auto shifted = [top](QRect rect) { return rect.translated(0, top); };
  lastLayout_ = r;
  dirTree->setVisible(r.treeVisible);
  imgSplitV->setVisible(r.splitterVisible);
  QuickViewFrame->setVisible(r.paneVisible);
  ListView1->setGeometry(shifted(r.list));
  txtFullPath->setGeometry(shifted(r.pathBox));
  if (r.treeVisible) {
    dirTree->setGeometry(shifted(r.tree));
    imgSplitV->setGeometry(shifted(r.splitter));
  }
  if (r.paneVisible) QuickViewFrame->setGeometry(shifted(r.pane));
  splitterLeft_ = r.storedSplitterLeft;
  if (ownColumnShares()) applyProportionalColumnWidths();
  fd::setSetting("FileDialogSplitterLeft", splitterLeft_);

  lblNoOfChars->setGeometry(px(kCharsLeft), top + px(r.charsTop), px(kCharsWidth), px(kLineHeight));
  cmdFileNames->setGeometry(px(kFileNamesLeft), top + px(r.buttonsTop), px(kFileNamesWidth), px(kLineHeight));
  cmdRetrieve->setGeometry(px(kRetrieveLeft), top + px(r.buttonsTop), px(kRetrieveWidth), px(kLineHeight));
  lblleftMargin->setGeometry(px(kMarginLabelLeft), top + px(r.nameBoxTop), px(kMarginLabelWidth), px(kPathBoxHeight));
  txtFileName->setGeometry(px(kNameBoxLeft), top + px(r.nameBoxTop), px(r.nameBoxWidth), px(kPathBoxHeight));
  cmdNoLoad->setGeometry(px(r.noLoadLeft), top + px(r.buttonsTop), px(kNoLoadWidth), px(kLineHeight));
  if (const FileDialogForm *form = fileDialogForm(); form && form->afterLayout) form->afterLayout(*this);
}

void frmMyGetFile::fitSplitterToTree() {
  // A splitter the user never placed opens where the tree's names can be
  // read whole, as far as the list keeps its room.
  if (!splitterNeverPlaced_ || !dirTree->isVisible()) return;
  const int names = dirTree->namesWidth() + 2 * dirTree->frameWidth() +
                    dirTree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, dirTree);
  const int left = splitterFittingTree(splitterLeft_, dirTree->x(), names, width());
  if (left == splitterLeft_) return;
  splitterLeft_ = left;
  Form_Resize();
}

void frmMyGetFile::ArrangePanes() {
  // The panes depend on the same measures as the rest; one pass keeps them
  // consistent.
  Form_Resize();
}

bool frmMyGetFile::imgSplitV_MouseMove(int x) {
  if (!splitterDragAccepted(x, width(), commandBarRight())) return false;
  splitterLeft_ = x;
  splitterWidth_ = kSplitterDragWidth;
  ArrangePanes();
  return true;
}

int frmMyGetFile::commandBarRight() const { return iGridListBar && iGridListBar->isVisibleTo(this) ? iGridListBar->geometry().right() + 1 : 0; }

void frmMyGetFile::ToggleScreen() {
  fd::setSetting("FileDialogViewMode", fd::intSetting("FileDialogViewMode") == 1 ? 0 : 1);
  Form_Resize();
  const FileDialogForm *form = fileDialogForm();
  if (!(form && form->toggleKeepsColumnWidths)) {
    if (fd::intSetting(kWidthRoles[0]) > 0 && !ownColumnShares())
      for (int c = 0; c < 4; ++c) ListView1->setColumnWidth(c, twipsToPixels(fd::intSetting(kWidthRoles[c])));
    else
      applyProportionalColumnWidths();
  }
  ListView1->setFocus();
}

void frmMyGetFile::CentreScreen() {
  const FileDialogForm *form = fileDialogForm();
  CentreFormOnMainAtShare(this, form ? form->centreShare : 0);
  QCoreApplication::processEvents();
  ListView1->setFocus();
}

void frmMyGetFile::MoveToLeft() { DockFormLeftOfMain(Host::current().mainWindow(), this, 1); }
void frmMyGetFile::MoveToRight() { DockFormRightOfMain(Host::current().mainWindow(), this, 1); }

void frmMyGetFile::ApplyButtonColour() {
  const long colour = fd::intSetting("ButtonBackColour", -1);
  if (!buttonColoursApply(colour, fd::intSetting("Windows10Style"), fd::intSetting("UseButtonColours"))) return;
  setBackground(this, colour);
  const QList<QWidget *> all = findChildren<QWidget *>();
  for (QWidget *w : all) {
    const bool kind = qobject_cast<QPushButton *>(w) || qobject_cast<QCheckBox *>(w) || qobject_cast<QLabel *>(w) ||
                      w == Picture1 || w == Picture2;
    if (kind && !w->objectName().isEmpty() && takesButtonColour(w->objectName())) setBackground(w, colour);
  }
  setBackground(lblleftMargin, kWhiteColour);
  if (lblLeftMargin2) paintPaneMargin(TXTextControl1 && TXTextControl1->viewMode() == 2);
  setBackground(cmdRetrieve, kAcceptButtonColour);
  setBackground(cmdNoLoad, kWhiteColour);
  const long bar = fd::intSetting("ColourListBar") == 1 ? colour : kCommandBarColour;
  setBackground(iGridListBar, bar);
  setBackground(lblListBar, bar);
}

void frmMyGetFile::ButtonColour() {
  const long chosen = PickColour(Host::current().mainWindow(), true, fd::intSetting("ButtonBackColour", -1));
  // Cancelling the colour dialog keeps the colour the user had.
  if (chosen == -1) return;
  fd::setSetting("ButtonBackColour", qlonglong(chosen));
  ApplyButtonColour();
}

void frmMyGetFile::applyListFont() {
  const QString name = fd::setting("FileListFontName").toString();
  if (name.isEmpty()) return;
  QFont f(name);
  const int size = fd::intSetting("FileListFontSize");
  if (size > 0) f.setPointSize(size);
  f.setBold(fd::intSetting("FileListFontBold") == 1);
  for (QWidget *w : {static_cast<QWidget *>(ListView1), static_cast<QWidget *>(dirTree),
                     static_cast<QWidget *>(txtSearchSpec), static_cast<QWidget *>(txtFullPath)})
    w->setFont(f);
}

void frmMyGetFile::FontNameAndSize() {
  QuickFont current{fd::setting("FileListFontName").toString(), fd::intSetting("FileListFontSize"), fd::intSetting("FileListFontBold") == 1};
  if (current.name.isEmpty()) current.name = ListView1->font().family();
  if (current.size <= 0) current.size = ListView1->font().pointSize();
  const std::optional<QuickFont> chosen = quickFontChooser()(current);
  if (!chosen || chosen->name.isEmpty() || chosen->size <= 0) return;
  fd::setSetting("FileListFontName", chosen->name);
  fd::setSetting("FileListFontSize", chosen->size);
  fd::setSetting("FileListFontBold", chosen->bold ? 1 : 0);
  applyListFont();
}

void frmMyGetFile::FileNames() {
  if (saveMode_ != fdsave::Save) {
    msgBox(QStringLiteral("Only active when saving files"), mb::OkOnly | mb::Information);
    return;
  }
  if (!fileNameEntry()) {
    // The suite's own entry window writes through to the name box.
    const FileDialogForm *form = fileDialogForm();
    const char *frame = form && form->enterFileNameFrame ? form->enterFileNameFrame : kEnterFileNameFrame;
    const char *save = form && form->enterFileNameSave ? form->enterFileNameSave : kAcceptAndSave;
    const int result = frmEnterFileName::showModal(txtFileName, txtSearchSpec, this, frame, save);
    Host::current().DialogResult = 0;
    if (result == 9) AcceptChoice();
    return;
  }
  Host::current().DialogResult = 0;
  const std::optional<QString> name = fileNameEntry()(txtFileName->text());
  Host::current().DialogResult = 0;
  if (!name) return;
  txtFileName->setText(*name);
  AcceptChoice();
}

void frmMyGetFile::ToggleListChecking() {
  const bool on = fd::intSetting("FileListCheckBoxes") != 1;
  fd::setSetting("FileListCheckBoxes", on ? 1 : 0);
  listModel->setCheckable(on);
  QCoreApplication::processEvents();
  ListView1->setFocus();
  ListView1->viewport()->update();
}

void frmMyGetFile::SelectCheckedItems() {
  if (fd::intSetting("FileListCheckBoxes") != 1) return;
  QItemSelection selection;
  for (int i = 0; i < listModel->rowCount(); ++i)
    if (listModel->isChecked(i)) selection.select(listModel->index(i, 0), listModel->index(i, 3));
  ListView1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void frmMyGetFile::RemoveChecking() {
  if (fd::intSetting("FileListCheckBoxes") != 1) return;
  RemoveTicksAfterAsking(*listModel);
}

void frmMyGetFile::SelectAll() {
  ListView1->setFocus();
  ListView1->selectAll();
}

void frmMyGetFile::HoldColumnWidths() {
  for (int c = 0; c < 4; ++c) fd::setSetting(kWidthRoles[c], pixelsToTwips(ListView1->columnWidth(c)));
  msgBox(QStringLiteral("Column widths saved. These will be used in future."), mb::OkOnly | mb::Information);
}

void frmMyGetFile::RereadDrive() {
  if (listing_) return;
  dirTree->FillDriveTree();
  SetTreePath(Host::current().value(QStringLiteral("FileDialogFolder"), folder_).toString());
}

void frmMyGetFile::CycleFocus() {
  switch (focusCycle_) {
    case 0:
      reselectCurrentRow();
      ListView1->setFocus();
      focusCycle_ = 1;
      break;
    case 1:
      if (txtFileName->isEnabled()) txtFileName->setFocus();
      focusCycle_ = 2;
      break;
    case 2:
      // The pane's text, where typing goes; the frame around it takes no keys.
      if (QuickViewFrame->isVisible()) TXTextControl1->setFocus();
      focusCycle_ = 3;
      break;
    default:
      dirTree->setFocus();
      focusCycle_ = 0;
      break;
  }
}

void frmMyGetFile::ToggleSpecListFocus() {
  if (!specListToggle_) {
    txtSearchSpec->setFocus();
    specListToggle_ = true;
    return;
  }
  reselectCurrentRow();
  ListView1->setFocus();
  listClicked();
  specListToggle_ = false;
}

void frmMyGetFile::reselectCurrentRow() {
  const QModelIndex current = ListView1->currentIndex();
  if (current.isValid())
    ListView1->selectionModel()->select(current, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The visited folders outlive the window: a choice remembers its folder
// as the dialog closes, for the folders of today of every later opening.
QStringList frmMyGetFile::visitedFolders() const {
  return Host::current().value(QStringLiteral("FileDialogVisitedFolders")).toStringList();
}

void frmMyGetFile::rememberVisited(const QString &folder) {
  QStringList visited = visitedFolders();
  if (folder.isEmpty() || visited.contains(folder)) return;
  visited.append(folder);
  Host::current().setValue(QStringLiteral("FileDialogVisitedFolders"), visited);
}

QString frmMyGetFile::typedSaveName() const {
  // Blanks typed round a name are dropped, but a listed file whose name
  // begins or ends with blanks keeps them: cut off, the name would be
  // another file's, asked about and written over in place of the one chosen.
  const QString typed = txtFileName->text();
  const QString trimmed = typed.trimmed();
  if (typed == trimmed || trimmed.isEmpty()) return trimmed;
  const QFileInfo exact(joinFolderName(folder_, typed));
  return exact.exists() || exact.isSymLink() ? typed : trimmed;
}

void frmMyGetFile::AcceptChoice() {
  if (paneLoading_) return;
  if (listerCloses() && !listing_) {
    Cancel();
    return;
  }
  if (listing_ || !acceptEnabled(mode_)) return;
  Host &h = Host::current();
  if (saveMode_ == fdsave::Save) {
    const QString name = typedSaveName();
    if (!checkSaveName(name)) return;
    const QString path = joinFolderName(folder_, name);
    if (RefusedFolderAsSaveTarget(path)) return;
    h.setValue(QStringLiteral("FileDialogSaveName"), path);
    // A link whose target is gone is still a name in use: the save would
    // write through it (or over it) with no question asked.
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink()) {
      const int answer = AskOverwrite(path);
      if (answer == mb::Cancel) {
        contract_.cancel();
        finish(QDialog::Rejected);
        return;
      }
      if (answer != mb::Yes) return;
    }
    contract_.acceptSave(path);
    rememberVisited(folder_);
    finish(QDialog::Accepted);
    return;
  }
  if (saveMode_ == fdsave::Append) {
    const QString name = typedSaveName();
    if (name.isEmpty()) {
      msgBox(joinLines({QStringLiteral("You must choose a file to append data to."), QString(),
                        QStringLiteral("Check input line on bottom of screen.")}),
             mb::OkOnly | mb::Exclamation);
      return;
    }
    if (!checkSaveName(name)) return;
    if (RefusedFolderAsSaveTarget(joinFolderName(folder_, name))) return;
    contract_.acceptAppend(joinFolderName(folder_, name));
    rememberVisited(folder_);
    finish(QDialog::Accepted);
    return;
  }
  if (mode_ == fdmode::SetFolder) {
    contract_.acceptFolder(folder_);
    finish(QDialog::Accepted);
    return;
  }
  TakeSelectedFiles();
}

void frmMyGetFile::TakeSelectedFiles() {
  if (listing_) return;
  // Saving or appending names a file through the name box and its
  // overwrite question; a key that takes the selected rows would hand an
  // existing file back as the target unasked, so it only names the row.
  if (saveMode_ == fdsave::Save || saveMode_ == fdsave::Append) {
    listClicked();
    return;
  }
  if (refusedUnreachableName(false)) return;
  if (QFileInfo(folder_).isDir()) QDir::setCurrent(folder_);
  const QStringList names = selectedNames();
  if (listModel->rowCount() == 0 || names.isEmpty()) {
    // Nothing chosen is not an acceptance.
    contract_.cancel();
    finish(QDialog::Rejected);
    return;
  }
  if (!contract_.takeFiles(folder_, names, mode_, txtSearchSpec->currentText())) return;
  rememberVisited(folder_);
  fd::setSetting("CustomPatternIndex", txtSearchSpec->currentIndex());
  fd::setSetting("CustomPatternText", txtSearchSpec->currentText());
  finish(Host::current().DialogResult == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void frmMyGetFile::Cancel() {
  if (paneLoading_) {
    paneStopped_ = true;
    return;
  }
  if (listing_) return;
  ListView1->clearSelection();
  contract_.cancel();
  finish(QDialog::Rejected);
}

void frmMyGetFile::finish(int result) { done(result); }

void frmMyGetFile::reject() {
  if (paneLoading_) {
    // Esc while the text pane loads a long text stops the loading.
    paneStopped_ = true;
    return;
  }
  if (listing_) {
    // Esc while listing is the Stop key.
    stopRequested_ = true;
    return;
  }
  // Every way out that is not an accept leaves no result.
  if (Host::current().DialogResult != 1 || result() != QDialog::Accepted) contract_.cancel();
  QDialog::reject();
}

void frmMyGetFile::closeEvent(QCloseEvent *event) {
  if (!listing_ && !paneMayClose()) {
    event->ignore();
    return;
  }
  if (listing_) {
    stopRequested_ = true;
    closePending_ = true;
    event->ignore();
    return;
  }
  contract_.cancel();
  writeSettings();
  QDialog::closeEvent(event);
}

void frmMyGetFile::done(int result) {
  if (paneLoading_) {
    paneStopped_ = true;
    return;
  }
  if (!paneMayClose()) return;
  writeSettings();
  QDialog::done(result);
}

void frmMyGetFile::writeSettings() {
  if (settingsWritten_) return;
  settingsWritten_ = true;
  // The folder listed, not one the tree's arrow keys merely pass over.
  fd::setSetting("FileDialogLastFolder", folder_);
  saveWindowPlacement(this, QStringLiteral("FileDialog"));
  for (int c = 0; c < 4; ++c) fd::setSetting(kWidthRoles[c], pixelsToTwips(ListView1->columnWidth(c)));
  fd::setSetting("FileDialogLastPattern", txtSearchSpec->currentText());
  fd::setSetting("FileDialogSplitterLeft", splitterLeft_);
}

}  // namespace vh

#include "moc_file_dialog.cpp"
