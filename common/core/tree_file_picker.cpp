#include "common/core/directory_lister.h"
#include "common/core/tree_file_picker.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QProgressBar>
#include <QShowEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/find_string_in_list.h"
#include "common/core/folder_tree.h"
#include "common/core/folder_walk.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wildcard.h"

namespace vh {

namespace {

const QString kPickerFolder = QStringLiteral("PickerFolder");
const QString kPickerBackColourRole = QStringLiteral("Picker.BackColour");
constexpr int kPickerMinSplitter = 40;
constexpr int kPickerMinWidthTwips = 8256;
constexpr int kPickerMinHeightTwips = 4000;

// A folder without its trailing "/", unless it is a root.
QString withoutTrailingSlash(const QString &folder) {
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')) && !isDriveRoot(folder)) return folder.chopped(1);
  return folder;
}

QString pickerFolderOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QString();
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

}  // namespace

// The plain list's names, as the folder walk handed them over: one string
// a name and no item, so listing and leaving a folder of many thousand
// files costs little more than finding the names.
class PickerNames : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;
  const QStringList &names() const { return names_; }
  void setNames(QStringList names) {
    beginResetModel();
    names_ = std::move(names);
    endResetModel();
  }
  int rowCount(const QModelIndex &parent = QModelIndex()) const override {
    return parent.isValid() ? 0 : int(names_.size());
  }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= names_.size()) return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole) return names_.at(index.row());
    return {};
  }
  Qt::ItemFlags flags(const QModelIndex &index) const override {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
  }

 private:
  QStringList names_;
};

QString joinFolder(const QString &folder, const QString &name) {
  if (folder.isEmpty()) return name;
  return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}

QStringList listMatchingFiles(const QString &folder, const QString &patternList) {
  QStringList out;
  if (folder.isEmpty()) return out;
  // The folder walk reads each entry's kind from the folder itself and looks
  // up only links; QDir's sorted listing made a file information a name and
  // took twice as long on a big folder.
  FolderWalkOptions options;
  options.templates = patternList;
  options.recurse = false;
  walkFolderTree(folder, options, [&](const WalkedFolder &listed) {
    out.reserve(listed.files.size());
    for (const WalkedFile &f : listed.files) out.append(f.name);
    return true;
  });
  return out;
}

QStringList treePickerPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc;*.tar"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.trm"),
          QStringLiteral("*.dbf;*.tbx;*.mdb;*.accdb"),
          QStringLiteral("*.log"),
          QStringLiteral("*.sof"),
          QStringLiteral("*.bks"),
          QStringLiteral("*.cfl"),
          QStringLiteral("*.tpl")};
}

bool isViewableImage(const QString &path) {
  const QString upper = path.toUpper();
  for (const char *ending : {".JPG", ".JPEG", ".GIF", ".TIF", ".BMP", ".ICO", ".PNG"})
    if (upper.endsWith(QLatin1String(ending))) return true;
  return false;
}

namespace {
// A name may spell u-umlaut as "u" and a combining diaeresis (as a Mac or a
// copy from one leaves it) and look the same: both sides are compared in
// their composed form.  Plain ASCII needs no composing.
QString composedForFind(const QString &text) {
  for (const QChar c : text)
    if (c.unicode() >= 0x80) return text.normalized(QString::NormalizationForm_C);
  return text;
}
}  // namespace

int findInList(const QStringList &entries, const QString &text, int start) {
  const QString wanted = composedForFind(text);
  for (int i = std::max(0, start); i < entries.size(); ++i)
    if (composedForFind(entries[i]).contains(wanted, Qt::CaseInsensitive)) return i;
  return -1;
}

frmGetFileFromTree::frmGetFileFromTree(QWidget *parent, TreePickerOptions options)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmGetFileFromTree"));
  setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
  Host &h = Host::current();
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(4, 4, 4, 4);
  if (options_.fileCommands || options_.directoryLister || iconList()) {
    menuBar = objectNamed(new QMenuBar(this), "menuBar");
    outer->setMenuBar(menuBar);
  }
  Picture1 = objectNamed(new QWidget(this), "Picture1");
  auto *bar = new QHBoxLayout(Picture1);
  bar->setContentsMargins(0, 0, 0, 0);
  struct Command {
    QPushButton **button;
    const char *name;
    const char *text;
    const char *tip;
    const char *menu;
    void (frmGetFileFromTree::*run)();
    bool always;
  };
  const Command commands[] = {
      {&cmdCancel, "cmdCancel", "Close", "Close window", "&Close", &frmGetFileFromTree::Cancel, true},
      {&cmdRebuild, "cmdRebuild", "Refresh", "Refresh tree and list", "&Refresh", &frmGetFileFromTree::RefreshPicker,
       false},
      {&cmdExplorer, "cmdExplorer", "Explorer", "Windows Explorer", "E&xplorer", nullptr, false},
      {&cmdDelete, "cmdDelete", "Delete", "Delete current file", "&Delete file", &frmGetFileFromTree::DeleteFile, false},
      {&cmdRename, "cmdRename", "Rename", "Rename current file", "Re&name file", &frmGetFileFromTree::RenameFile, false},
      {&cmdFileInfo, "cmdFileInfo", "Info", "File info", "&File info", &frmGetFileFromTree::FileInfo, false},
      {&cmdWindowSize, "cmdWindowSize", "Size", "Expand window", "&Window size", &frmGetFileFromTree::WindowSize, false},
      {&cmdViewFile, "cmdViewFile", "View", "View current file", "&View file", &frmGetFileFromTree::ViewFile, false},
      {&cmdOk, "cmdOk", "Proceed", "Proceed with operation", "&Proceed", &frmGetFileFromTree::Accept, true},
  };
  for (const Command &c : commands) {
    *c.button = objectNamed(new QPushButton(QString::fromLatin1(c.text), Picture1), c.name);
    QPushButton *button = *c.button;
    button->setToolTip(QString::fromLatin1(c.tip));
    button->setAutoDefault(false);
    if (options_.directoryLister || iconList()) {
      // The lister and the icon list lay out and wire their own bars below.
      button->hide();
      continue;
    }
    if (c.run) connect(button, &QPushButton::clicked, this, c.run);
    if (!c.always && !options_.fileCommands) {
      button->hide();
      continue;
    }
    bar->addWidget(button);
    if (menuBar && options_.menuCommands.isEmpty()) {
      QAction *item = menuBar->addAction(QString::fromLatin1(c.menu));
      item->setObjectName(QStringLiteral("mnu") + QString::fromLatin1(c.name + 3));
      connect(item, &QAction::triggered, button, &QPushButton::click);
    }
  }
  if (options_.rereadButton) {
    cmdReread = objectNamed(new QPushButton(QStringLiteral("&Reread"), Picture1), "cmdReread");
    cmdReread->setToolTip(QStringLiteral("Read the drives and the folder anew"));
    cmdReread->setAutoDefault(false);
    bar->addWidget(cmdReread);
    connect(cmdReread, &QPushButton::clicked, this, &frmGetFileFromTree::Reread);
  }
  individualIcons_ = options_.individualIcons;
  if (options_.directoryLister) buildListerControls(bar);
  if (iconList()) buildIconListControls(bar);
  if (menuBar && !options_.directoryLister && !iconList() && !options_.menuCommands.isEmpty()) buildProgramMenu();
  if (menuBar && !options_.extraCommands.isEmpty()) {
    QMenu *more = menuBar->addMenu(QStringLiteral("&More"));
    for (const TreePickerOptions::ExtraCommand &c : options_.extraCommands) {
      QAction *item = more->addAction(c.caption);
      if (!c.shortcut.isEmpty()) item->setShortcut(QKeySequence(c.shortcut));
      connect(item, &QAction::triggered, this, [this, run = c.run] { run(*this); });
    }
  }
  if (!options_.fileCommands && !iconList()) {
    cmdOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    cmdCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  }
  cmdOk->setDefault(true);
  ApplyMenuFont(menuBar);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] {
    ExploreFolder(txtFullPath->text());
    folderToShow_ = txtFullPath->text();
    RefreshTreeAndList();
  });
  bar->addSpacing(12);
  if (!options_.directoryLister)
    bar->addWidget(new QLabel(options_.fileCommands ? QStringLiteral("File template") : QStringLiteral("Template"),
                              Picture1));
  txtSearchSpec = objectNamed(new QComboBox(Picture1), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems(options_.patterns);
  // Long patterns scroll in the box: its least width must leave room for
  // the captions of a lister's thirteen buttons on a narrow screen.
  txtSearchSpec->setMinimumContentsLength(10);
  bar->addWidget(txtSearchSpec, 1);
  auto *filesLabel = new QLabel(QStringLiteral("Files"), Picture1);
  lblFileCount = objectNamed(new QLabel(Picture1), "lblFileCount");
  lblFileCount->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("999,999,999")));
  bar->addWidget(filesLabel);
  bar->addWidget(lblFileCount);
  filesLabel->setVisible(options_.detailedList && !options_.directoryLister);
  lblFileCount->setVisible(options_.detailedList && !options_.directoryLister);
  if (options_.directoryLister) {
    // Stop and the progress of a long listing, shown only while it runs.
    bar->addWidget(cmdEscape);
    bar->addWidget(ProgressBar1, 1);
  }
  outer->addWidget(Picture1);

  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  TreeView1 = objectNamed(new FolderTree(imgSplitV), "TreeView1");
  auto *right = new QWidget(imgSplitV);
  auto *rightBox = new QVBoxLayout(right);
  rightBox->setContentsMargins(0, 0, 0, 0);
  txtFullPath = objectNamed(new QLineEdit(right), "txtFullPath");
  if (options_.detailedList || options_.directoryLister) {
    ListItems = objectNamed(new QTreeWidget(right), "ListView1");
    ListView1 = ListItems;
  } else {
    ListView1 = objectNamed(new QTreeView(right), "ListView1");
    names_ = new PickerNames(ListView1);
    ListView1->setModel(names_);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
  ListView1->setRootIsDecorated(false);
  ListView1->setUniformRowHeights(true);
  ListView1->setAllColumnsShowFocus(true);
  if (options_.detailedList) {
    ListItems->setColumnCount(3);
    ListItems->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("mm/dd/yyyy")});
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  } else {
    if (ListItems) ListItems->setColumnCount(1);
    ListView1->setHeaderHidden(true);
    ListView1->setSelectionMode(options_.multiSelect ? QAbstractItemView::ExtendedSelection
                                                     : QAbstractItemView::SingleSelection);
  }
  txtFileName = objectNamed(new QLineEdit(right), "txtFileName");
  rightBox->addWidget(txtFullPath);
  rightBox->addWidget(ListView1, 1);
  if (options_.proceedButton) {
    cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), right), "cmdProceed");
    cmdProceed->setAutoDefault(false);
    connect(cmdProceed, &QPushButton::clicked, this, &frmGetFileFromTree::Accept);
  }
  if (cmdEnterFileName || cmdProceed) {
    // The lister's "F1" button stands left of the name line, "&Proceed"
    // at its end.
    auto *nameRow = new QHBoxLayout;
    if (cmdEnterFileName) {
      cmdEnterFileName->setParent(right);
      nameRow->addWidget(cmdEnterFileName);
    }
    nameRow->addWidget(txtFileName, 1);
    if (cmdProceed) nameRow->addWidget(cmdProceed);
    rightBox->addLayout(nameRow);
  } else {
    rightBox->addWidget(txtFileName);
  }
  imgSplitV->addWidget(TreeView1);
  imgSplitV->addWidget(right);
  imgSplitV->setStretchFactor(1, 1);
  imgSplitV->setChildrenCollapsible(false);
  // The divider stays at least 40 pixels from either side.
  TreeView1->setMinimumWidth(kPickerMinSplitter);
  // The lister's divider stands at most 40 pixels from the right edge: the
  // list keeps those less the divider's own width.
  right->setMinimumWidth(options_.directoryLister ? std::max(0, kPickerMinSplitter - imgSplitV->handleWidth())
                                                  : kPickerMinSplitter);
  if (options_.sideBar.isEmpty()) {
    outer->addWidget(imgSplitV, 1);
  } else {
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(buildSideBar());
    middle->addWidget(imgSplitV, 1);
    outer->addLayout(middle, 1);
  }
  for (QWidget *w : {static_cast<QWidget *>(ListView1), static_cast<QWidget *>(txtFileName),
                     static_cast<QWidget *>(TreeView1), static_cast<QWidget *>(txtSearchSpec)})
    w->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);

  connect(ListView1, &QAbstractItemView::clicked, this, [this] { File1_Click(); });
  // A change of the current entry while the list's signals are blocked
  // (a listing placing its first entry) leaves the name box as it is.
  connect(ListView1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
    if (!ListView1->signalsBlocked()) File1_Click();
  });
  connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] {
    File1_Click();
    // The lister's double click only names the file when saving.
    if (options_.directoryLister && saveMode_) return;
    Accept();
  });
  connect(TreeView1, &FolderTree::folderChosen, this, [this](const QString &folder) {
    folderToShow_ = folder;
    if (options_.directoryLister && !QFileInfo(folder).isDir()) {
      // A folder removed since the tree read it: the tree is read again
      // and the lister shows the nearest folder still there.
      RefreshTreeAndList();
      TreeView1->setFocus();
      return;
    }
    ListFolder(folder);
    // The lister's tree keeps the focus, so the keyboard walks on from
    // the folder just listed.
    if (options_.directoryLister) TreeView1->setFocus();
  });
  connect(TreeView1, &FolderTree::folderShown, this, [this](const QString &folder) { txtFullPath->setText(folder); });
  if (options_.directoryLister) {
    // The lister reads the folder again when an entry is chosen (Enter in
    // the box does the same), not at every typed character.
    connect(txtSearchSpec, &QComboBox::activated, this, [this] {
      ReadFolderAnew();
      txtSearchSpec->setFocus();
    });
    ListView1->header()->setSectionsClickable(true);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
  } else {
    connect(txtSearchSpec, &QComboBox::currentTextChanged, this, [this] { ListFolder(currentFolder_); });
  }
  if (iconList()) {
    ListView1->header()->setSectionsClickable(true);
    connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
  }
  connect(imgSplitV, &QSplitter::splitterMoved, this, [this](int pos) {
    Host::current().setSetting(options_.splitterRole, std::max(kPickerMinSplitter, pos));
  });

  // Load: the request values, the start folder, the place.
  saveMode_ = h.value(options_.modeValue).toInt() > 0;
  if (!saveMode_) h.setValue(options_.modeValue, 0);
  // The pattern: a pattern, or the index of an entry.
  const QString given = h.value(options_.patternValue).toString();
  requestedPattern_ = given;
  bool isIndex = false;
  const int index = given.toInt(&isIndex);
  if (isIndex && index >= 0 && index < txtSearchSpec->count()) {
    txtSearchSpec->setCurrentIndex(index);
  } else {
    txtSearchSpec->setCurrentText(given.isEmpty() ? QStringLiteral("*.*") : given);
  }
  const QString title = h.value(options_.titleValue).toString();
  setWindowTitle(title.isEmpty() ? options_.defaultTitle : title);
  const QString proposed =
      h.value(options_.proposedValue.isEmpty() ? options_.pathValue : options_.proposedValue).toString();

  const QString pickerFolder = h.keptValue(kPickerFolder).toString();
  const bool pickerFolderExists = !pickerFolder.isEmpty() && QFileInfo(pickerFolder).isDir();
  QString start = QDir::currentPath();
  if (!options_.closeFolderValue.isEmpty()) {
    if (pickerFolderExists) {
      QDir::setCurrent(pickerFolder);
      h.setValue(options_.closeFolderValue, pickerFolder);
    }
    const QString closeFolder = h.value(options_.closeFolderValue).toString();
    if (!closeFolder.isEmpty() && QFileInfo(closeFolder).isDir()) start = closeFolder;
  } else if (pickerFolderExists) {
    start = pickerFolder;
  }
  if (options_.directoryLister) {
    // A save may start where a folder-choosing window pointed; the
    // proposed name only fills the name line.
    const QString chosenFolder =
        options_.chosenFolderValue.isEmpty() ? QString() : h.value(options_.chosenFolderValue).toString();
    if (saveMode_ && !chosenFolder.isEmpty() && QFileInfo(chosenFolder).isDir()) start = chosenFolder;
    if (options_.proposedFolderStarts) {
      const QString proposedFolder = pickerFolderOf(proposed);
      if (!proposedFolder.isEmpty() && QFileInfo(proposedFolder).isDir()) start = proposedFolder;
    }
    txtFileName->setText(proposed.mid(proposed.lastIndexOf(QLatin1Char('/')) + 1));
  } else {
    // Asked for a folder, the picker opens in the folder given, not in its
    // parent: Proceed at once keeps the folder the caller had.
    const bool folderMode =
        !options_.folderModeValue.isEmpty() && h.value(options_.folderModeValue, 0).toInt() == 89;
    const QString proposedFolder = folderMode && QFileInfo(proposed).isDir() ? proposed : pickerFolderOf(proposed);
    if (!proposedFolder.isEmpty() && QFileInfo(proposedFolder).isDir()) start = proposedFolder;
  }
  folderToShow_ = start;
  RefreshPicker();
  if (options_.directoryLister && options_.nameFromFirstListing && txtFileName->text().isEmpty() && currentRow() >= 0)
    txtFileName->setText(currentName());
  if (!options_.browseOnlyValue.isEmpty() && h.value(options_.browseOnlyValue, 0).toInt() == 99) {
    cmdOk->setEnabled(false);
    if (menuBar)
      if (QAction *proceed = menuBar->findChild<QAction *>(QStringLiteral("mnuAccept"))) proceed->setEnabled(false);
  }
  if (saveMode_ && cmdProceed) {
    cmdProceed->setText(QStringLiteral("&Save"));
    cmdOk->setToolTip(QStringLiteral("Save data under file name entered"));
  }
  if (saveMode_ && !options_.directoryLister) {
    cmdOk->setToolTip(QStringLiteral("Save data under file name entered"));
    txtFileName->setText(proposed.mid(proposed.lastIndexOf(QLatin1Char('/')) + 1));
  }
  if (!saveMode_ && options_.nameBoxOnlyForSaving) txtFileName->setEnabled(false);
  h.setValue(options_.pathValue, QString());
  h.setValue(options_.chosenPathsValue, QStringList());
  if (!options_.chosenCountValue.isEmpty()) h.setValue(options_.chosenCountValue, 0);

  // Never so small that the bar's buttons and boxes would be cut.
  letButtonsNarrowToCaptions(Picture1->findChildren<QPushButton *>());
  setMinimumSize(QSize(twipsToPixels(kPickerMinWidthTwips), twipsToPixels(kPickerMinHeightTwips))
                     .expandedTo(outer->minimumSize()));
  QWidget *main = h.mainWindow() ? h.mainWindow() : parentWidget();
  const TwipsRect saved{h.setting(QStringLiteral("Picker.Left"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Top"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Width"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Height"), 0).toInt()};
  if (saved.width > 0 && saved.height > 0) {
    restoreWindowPlacement(this, saved, main ? main : this);
  } else if (const auto area = workAreaOf(main ? main : this)) {
    // Never placed yet: three quarters of the work area, centred.
    applyPlacement(this, {area->left + area->width / 8, area->top + area->height / 8, area->width * 3 / 4,
                          area->height * 3 / 4});
  }
  const int splitter = h.setting(options_.splitterRole, 0).toInt();
  const int client = width();
  if (options_.directoryLister) {
    // Placed when the window shows, against its inner width then.
    keptSplitter_ = splitter;
    imgSplitV->setSizes({client / 3, client - client / 3});
  } else {
    imgSplitV->setSizes({std::clamp(splitter > kPickerMinSplitter ? splitter : client / 3, kPickerMinSplitter,
                                    std::max(kPickerMinSplitter, client - 80)),
                         std::max(80, client - splitter)});
  }
  const long long back = h.setting(kPickerBackColourRole, 0).toLongLong();
  if (back > 0 && (!options_.backColourShown || options_.backColourShown())) applyBackColour(back);
  if (saveMode_) {
    QPalette p = txtFileName->palette();
    p.setColor(QPalette::Base, options_.directoryLister ? QColor(255, 255, 247) : QColor(248, 241, 241));
    txtFileName->setPalette(p);
    txtFileName->setFocus();
  } else {
    ListView1->setFocus();
  }
  if (options_.onCreated) options_.onCreated(*this);
}

void frmGetFileFromTree::applyBackColour(long long value) {
  const QColor colour = colourFromValue(value);
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  setAutoFillBackground(true);
  if (!options_.directoryLister && !iconList()) return;
  // The command buttons wear the colour too; Close keeps its own, and the
  // lister's Proceed and "F1" theirs, so that they stand out.
  for (QPushButton *b : findChildren<QPushButton *>()) {
    // A dialog the picker has open keeps its own buttons.
    if (b == cmdCancel || b->window() != this) continue;
    if (options_.directoryLister && (b == cmdOk || b == cmdEnterFileName)) continue;
    QPalette bp = b->palette();
    bp.setColor(QPalette::Button, colour);
    b->setPalette(bp);
  }
}

void frmGetFileFromTree::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (keptSplitter_ < 0) return;
  // A kept place below 40 pixels becomes 40, one beyond the inner width
  // less 40 that; none kept gives the tree a third.
  const int inner = imgSplitV->width();
  const int at = keptSplitter_ == 0
                     ? inner / 3
                     : std::clamp(keptSplitter_, kPickerMinSplitter, std::max(kPickerMinSplitter, inner - kPickerMinSplitter));
  keptSplitter_ = -1;
  imgSplitV->setSizes({at, std::max(0, inner - at - imgSplitV->handleWidth())});
}

void frmGetFileFromTree::showModal(QWidget *parent, TreePickerOptions options) {
  frmGetFileFromTree window(parent ? parent : Host::current().mainWindow(), std::move(options));
  runModal(window);
  window.finish();
}

QString pickOneFile(QWidget *owner, const TreePickerOptions &options, const QString &title, const QString &pattern,
                    const QString &start, bool save) {
  Host &h = Host::current();
  if (options.systemDialogWhileOpen) {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (dynamic_cast<frmGetFileFromTree *>(w) && w->isVisible()) {
        QString folder;
        return ShowWindowsFileDialog(pattern, title, start, folder, save ? 1 : 0).file;
      }
  }
  h.setValue(options.patternValue, pattern);
  h.setValue(options.titleValue, title);
  h.setValue(options.pathValue, start);
  h.setValue(options.modeValue, save ? 1 : 0);
  h.DialogResult = 0;
  frmGetFileFromTree::showModal(owner, options);
  const QString chosen = h.DialogResult == 1 ? h.value(options.pathValue).toString() : QString();
  h.DialogResult = 0;
  return chosen;
}

QStringList frmGetFileFromTree::listedNames() const {
  if (names_) return names_->names();
  QStringList out;
  for (int i = 0; i < ListItems->topLevelItemCount(); ++i) out << ListItems->topLevelItem(i)->text(0);
  return out;
}

int frmGetFileFromTree::listedCount() const { return ListView1->model()->rowCount(); }

QString frmGetFileFromTree::listedName(int row) const {
  return ListView1->model()->index(row, 0).data().toString();
}

bool frmGetFileFromTree::selectName(const QString &name) {
  if (names_) {
    const int row = int(names_->names().indexOf(name));
    if (row < 0) return false;
    selectRow(row);
    return true;
  }
  const QList<QTreeWidgetItem *> found = ListItems->findItems(name, Qt::MatchExactly, 0);
  if (found.isEmpty()) return false;
  ListItems->setCurrentItem(found.first());
  return true;
}

void frmGetFileFromTree::selectRow(int row) {
  if (row < 0 || row >= listedCount()) return;
  if (ListItems) {
    ListItems->setCurrentItem(ListItems->topLevelItem(row));
    return;
  }
  ListView1->setCurrentIndex(names_->index(row));
}

int frmGetFileFromTree::currentRow() const {
  const QModelIndex current = ListView1->currentIndex();
  return current.isValid() ? current.row() : -1;
}

QString frmGetFileFromTree::currentName() const {
  const int row = currentRow();
  return row < 0 ? QString() : listedName(row);
}

void frmGetFileFromTree::SetTreePath(const QString &folder) {
  folderToShow_ = folder;
  TreeView1->SetTreePath(withoutTrailingSlash(QDir::cleanPath(folder)));
  ListFolder(withoutTrailingSlash(QDir::cleanPath(folder)));
}

void frmGetFileFromTree::RefreshPicker() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TreeView1->FillDriveTree();
  QString folder = withoutTrailingSlash(folderToShow_);
  // A folder removed meanwhile: the folder line and the list show the
  // nearest one still there, the one the tree stops at.
  if (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
    const QString remaining = nearestExistingFolder(folder);
    if (!remaining.isEmpty()) folder = folderToShow_ = remaining;
  }
  TreeView1->SetTreePath(folder);
  QApplication::restoreOverrideCursor();
  ListFolder(folder);
}

void frmGetFileFromTree::Reread() {
  // A drive added or removed meanwhile shows; the open folder stays open.
  const QString noted = withoutTrailingSlash(currentFolder_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TreeView1->FillDriveTree();
  TreeView1->SetTreePath(noted);
  QApplication::restoreOverrideCursor();
  RefreshFileList();
}

void frmGetFileFromTree::ListFolder(const QString &folder) {
  if (options_.directoryLister) {
    listerListFolder(folder);
    return;
  }
  if (iconList()) {
    iconListFolder(folder);
    return;
  }
  if (!folder.isEmpty()) currentFolder_ = folder;
  names_->setNames(listMatchingFiles(currentFolder_, txtSearchSpec->currentText()));
  lblFileCount->setText(formatNumber(double(listedCount()), QStringLiteral("###,###,###")));
  // The plain list starts at its first entry and the name box follows it,
  // except when saving: there the box holds the name to save under, which
  // another folder listed must not turn into the name of one of its files.
  {
    const QSignalBlocker keepName(saveMode_ ? ListView1 : nullptr);
    selectRow(0);
  }
  if (saveMode_)
    txtFullPath->setText(currentFolder_);
  else
    File1_Click();
}

void frmGetFileFromTree::File1_Click() {
  txtFullPath->setText(currentFolder_);
  if (currentRow() >= 0) {
    txtFileName->setText(withPdfEnding(currentName()));
  } else if (!options_.detailedList) {
    txtFileName->clear();
  }
}

QString frmGetFileFromTree::withPdfEnding(const QString &name) const {
  if (!options_.pdfNameRule || requestedPattern_ != QLatin1String("*.pdf")) return name;
  return name.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? name : name + QStringLiteral(".pdf");
}

QString frmGetFileFromTree::selectedPath() const {
  return currentRow() >= 0 ? joinFolder(currentFolder_, currentName()) : QString();
}

void frmGetFileFromTree::Accept() {
  if (options_.directoryLister) {
    listerProceed();
    return;
  }
  Host &h = Host::current();
  if (!options_.folderModeValue.isEmpty() && h.value(options_.folderModeValue, 0).toInt() == 89) {
    const QString shown = txtFullPath->text().isEmpty() ? currentFolder_ : txtFullPath->text();
    h.setValue(options_.pathValue, withoutTrailingSlash(shown));
    h.setValue(options_.chosenPathsValue, QStringList());
    h.DialogResult = 1;
    accept();
    return;
  }
  if (txtFileName->text().trimmed().isEmpty()) {
    msgBox(QStringLiteral("No file selected yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString name = withPdfEnding(txtFileName->text());
  const QString folder = txtFullPath->text().isEmpty() ? currentFolder_ : txtFullPath->text();
  // A typed full path stands as it is; any other name, one with folders in
  // it too, is in the folder shown: left relative, it would mean the folder
  // the program stands in, which the caller changes before it writes.
  const QString path =
      savedUnder(QDir::isAbsolutePath(name) ? name : QDir::cleanPath(joinFolder(folder, name)));
  // A name whose bytes the system's encoding cannot give back shows stand-in
  // characters, which spell another file (or none): taken, that other file
  // would be opened or written over.
  if (refusedUnreachableName(path)) return;
  if (!overwriteAgreed(path)) return;
  QStringList chosen;
  if (!saveMode_) {
    const QList<QTreeWidgetItem *> selected = ListItems ? ListItems->selectedItems() : QList<QTreeWidgetItem *>();
    if (selected.size() >= 2) {
      // In list order, whatever order they were picked in.
      for (int i = 0; i < ListItems->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ListItems->topLevelItem(i);
        if (item->isSelected()) chosen << joinFolder(currentFolder_, item->text(0));
      }
      for (const QString &file : chosen)
        if (refusedUnreachableName(file)) return;
    }
  }
  if (chosen.isEmpty()) chosen << path;
  h.setValue(options_.pathValue, path);
  h.setValue(options_.chosenPathsValue, chosen);
  h.keepValue(kPickerFolder, withoutTrailingSlash(folder));
  h.DialogResult = 1;
  accept();
}

bool frmGetFileFromTree::refusedUnreachableName(const QString &path) {
  const QFileInfo entry(path);
  if (nameReachesItsEntry(entry.absolutePath(), entry.fileName())) return false;
  msgBox(unreachableNameText(entry.fileName()), mb::OkOnly | mb::Exclamation, QString(), this);
  return true;
}

QString frmGetFileFromTree::savedUnder(const QString &path) const {
  return saveMode_ && options_.saveNameRule ? options_.saveNameRule(path) : path;
}

bool frmGetFileFromTree::overwriteAgreed(const QString &path) {
  if (!saveMode_) return true;
  if (options_.refuseFolderAsSaveName && RefusedFolderAsSaveTarget(path)) {
    Host::current().setValue(options_.pathValue, QString());
    Host::current().DialogResult = 0;
    return false;
  }
  // A link whose file is gone is a name in use as well: the save would
  // write through it, wherever it points, with no question asked.
  if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) return true;
  // The program's question shows the disk version: only a file has one.
  if (options_.overwritePrompt && QFileInfo(path).isFile()) {
    const int asked = options_.overwritePrompt(path, this);
    if (asked == 6) return true;
    Host &h = Host::current();
    h.setValue(options_.pathValue, QString());
    h.DialogResult = 0;
    if (asked == 2) reject();
    return false;
  }
  // Enter alone keeps the file on disk: writing over it takes a deliberate Yes.
  const int answer = msgBox(QStringLiteral("Overwrite disk version of this file ?\r\n\r\n\"") + path + QLatin1Char('"'),
                            mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
  if (answer == mb::Yes) return true;
  Host &h = Host::current();
  h.setValue(options_.pathValue, QString());
  h.DialogResult = 0;
  return false;
}

void frmGetFileFromTree::Cancel() { reject(); }

void frmGetFileFromTree::done(int r) {
  if (listing_) {
    // Closing waits for the listing to stop; the close follows at once.
    stopRequested_ = true;
    pendingClose_ = r;
    return;
  }
  Host &h = Host::current();
  if (r != QDialog::Accepted) {
    h.setValue(options_.pathValue, QString());
    h.setValue(options_.chosenPathsValue, QStringList());
    if (!options_.chosenCountValue.isEmpty()) h.setValue(options_.chosenCountValue, 0);
    h.DialogResult = 0;
  }
  finish();
  QDialog::done(r);
}

void frmGetFileFromTree::finish() {
  if (finished_) return;
  finished_ = true;
  Host &h = Host::current();
  h.setValue(options_.modeValue, 0);
  if (!options_.folderModeValue.isEmpty()) h.setValue(options_.folderModeValue, 0);
  if (options_.placeKept) saveWindowPlacement(this, QStringLiteral("Picker"));
  // The lister leaves the digit 0 in its pattern value.
  h.setValue(options_.patternValue, options_.directoryLister ? QStringLiteral("0") : QStringLiteral("*.*"));
  h.setValue(options_.titleValue, QString());
  if (options_.closeFolderValue.isEmpty()) {
    h.keepValue(kPickerFolder, withoutTrailingSlash(currentFolder_));
  } else {
    h.setValue(options_.closeFolderValue, withoutTrailingSlash(currentFolder_));
  }
  if (!options_.patternBoxRole.isEmpty()) h.setSetting(options_.patternBoxRole, txtSearchSpec->currentText());
  const QList<int> sizes = imgSplitV->sizes();
  if (!sizes.isEmpty()) h.setSetting(options_.splitterRole, std::max(kPickerMinSplitter, sizes.front()));
}

void frmGetFileFromTree::ViewFile() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  if (refusedUnreachableName(path)) return;
  Host &h = Host::current();
  h.SelectedFileName = path;
  h.SelectedFileFolder = currentFolder_;
  if (options_.viewImagesOnly && !isViewableImage(path)) {
    msgBox(QStringLiteral("View mode not possible (file not recognised). "), mb::OkOnly | mb::Exclamation, QString(),
           this);
    return;
  }
  if (options_.viewer) {
    options_.viewer(path);
    return;
  }
  // The program for its type; a file no program takes is read as text.
  if (OpenByExtension(path, 1) != 0) return;
  h.setValue(QStringLiteral("TextWindowFile"), path);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.showTextWindow();
}

void frmGetFileFromTree::FileInfo() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  if (refusedUnreachableName(path)) return;
  const QFileInfo info(path);
  const QDateTime now = QDateTime::currentDateTime();
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileInfoPath"), path);
  h.setValue(
      QStringLiteral("FileInfoTexts"),
      QStringList{info.fileName(), formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss")),
                  formatNumber(double(info.size()), QStringLiteral("###,###,###")), currentFolder_,
                  formatTime(now.time(), QStringLiteral("hh:mm:ss")),
                  // The plain list's programs write the day before the month,
                  // unless the program names its own form.
                  formatDate(now.date(), !options_.fileInfoDatePicture.isEmpty() ? options_.fileInfoDatePicture
                                         : options_.detailedList                 ? QStringLiteral("dddd, mmm d yyyy")
                                                                                 : QStringLiteral("dddd, d mmmm yyyy"))});
  if (options_.fileInfo) {
    options_.fileInfo(this);
  } else {
    h.showFileInformation();
  }
  h.setValue(QStringLiteral("FileInfoPath"), QString());
}

void frmGetFileFromTree::RenameFile() {
  if (currentRow() < 0) return;
  Host &h = Host::current();
  // The name is the list's: the folder listed, not what the folder box
  // holds meanwhile (typed into, or ahead of the list while arrowing).
  h.setValue(QStringLiteral("RenameFolder"), currentFolder_);
  h.setValue(QStringLiteral("RenameOldName"), currentName());
  h.setValue(QStringLiteral("RenameNewName"), QString());
  h.DialogResult = 0;
  frmRenFile::showModal(this);
  if (h.DialogResult == 1) {
    const QString renamed = h.value(QStringLiteral("RenameNewName")).toString();
    ListFolder(currentFolder_);
    selectName(renamed);
  }
  ListView1->setFocus();
}

void frmGetFileFromTree::WindowSize() {
  QWidget *main = Host::current().mainWindow() ? Host::current().mainWindow() : parentWidget();
  if (!main) return;
  const TwipsRect m = placementOf(main);
  const int height = m.height * 95 / 100, width = m.width * 95 / 100;
  applyPlacement(this, {m.left + (m.width - width) / 2, m.top + (m.height - height) / 2, width, height});
}

void frmGetFileFromTree::ToggleTemplateFocus() {
  if (templateFocus_ == 0) {
    txtSearchSpec->setFocus();
    templateFocus_ = 1;
  } else {
    ListView1->setFocus();
    File1_Click();
    templateFocus_ = 0;
  }
}

void frmGetFileFromTree::CycleFocus() {
  switch (cycleState_) {
    case 0:
      ListView1->setFocus();
      if (currentRow() < 0) selectRow(0);
      cycleState_ = 1;
      break;
    case 1:
      if (txtFileName->isEnabled()) {
        txtFileName->setFocus();
        cycleState_ = 2;
      } else {
        TreeView1->setFocus();
        cycleState_ = 0;
      }
      break;
    default:
      TreeView1->setFocus();
      cycleState_ = 0;
      break;
  }
}

void frmGetFileFromTree::FindInPickerList() {
  Host &h = Host::current();
  const std::optional<QString> text =
      inputBox(QStringLiteral("Find this string in the file list:"), QStringLiteral("Find file in list"),
               h.value(QStringLiteral("ListSearchText")).toString(), this);
  if (!text || text->isEmpty()) return;
  h.setValue(QStringLiteral("ListSearchText"), *text);
  const QStringList entries = listedNames();
  int start = currentRow() + 1;
  for (;;) {
    const int found = findInList(entries, *text, start);
    if (found >= 0) {
      selectRow(found);
      ListView1->setFocus();
      return;
    }
    if (msgBox(noFindText(*text), mb::YesNo | mb::Information, QString(), this) != mb::Yes)
      return;
    start = 0;
  }
}

void frmGetFileFromTree::DateStamp() {
  const QString name = txtFileName->text();
  const QString stamp = insertDateStamp(QString(), QDate::currentDate());
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) {
    txtFileName->insert(stamp);
    return;
  }
  txtFileName->setText(name.left(dot) + stamp + name.mid(dot));
  txtFileName->setCursorPosition(int(dot + stamp.size()));
}

bool frmGetFileFromTree::sharedKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  if (k.key == 'S' && k.shift == (shift::Shift | shift::Alt)) return ToggleTemplateFocus(), true;
  if (k.key == 'S' && k.shift == (shift::Ctrl | shift::Alt)) return CycleFocus(), true;
  if (k.key == 'U' && k.shift == shift::Alt) return RunUnicodeFileExplorer(txtFullPath->text()), true;
  return false;
}

bool frmGetFileFromTree::eventFilter(QObject *watched, QEvent *event) {
  if ((options_.fileCommands || options_.directoryLister || iconList()) && watched == ListView1->viewport() &&
      event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    // The lister's file information is its button's.
    if (options_.directoryLister)
      cmdFileInfo->click();
    else
      FileInfo();
    return true;
  }
  // The columns keep their shares of the list at every size, the first
  // showing included (the first listing comes before the window has its size).
  if ((options_.directoryLister || options_.detailedList) && watched == ListView1->viewport() &&
      event->type() == QEvent::Resize)
    setListerColumnWidths();
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  if (options_.directoryLister) return listerKey(watched, key) || QDialog::eventFilter(watched, event);
  if (options_.extraKeys && options_.extraKeys(*this, watched, key)) return true;
  if (iconList()) return iconListKey(watched, key) || QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*key);
  if (watched == ListView1) {
    if (k.key == vk::Enter) return File1_Click(), Accept(), true;
    if (options_.fileCommands) {
      if (k.key == vk::Space) return ViewFile(), true;
      if (k.key == vk::F2 && k.shift == 0) return RenameFile(), true;
      if (k.key == vk::Delete) return DeleteFile(), true;
      if (k.key == 'S' && k.shift == shift::Alt) return FindInPickerList(), true;
      if (k.key == 'D' && k.shift == (shift::Ctrl | shift::Alt)) return ToggleDesktop(), true;
      if (k.key == 'X' && k.shift == (shift::Ctrl | shift::Alt)) return ExploreFolder(txtFullPath->text()), true;
    }
    return sharedKey(key);
  }
  if (watched == txtFileName) {
    if (k.key == vk::Enter) return Accept(), true;
    if (k.key == vk::Escape) return Cancel(), true;
    if (k.key == 'T' && k.shift == shift::Ctrl) return DateStamp(), true;
    if (k.key == 'U' && (k.shift == shift::Ctrl || k.shift == (shift::Ctrl | shift::Shift))) {
      QString name = txtFileName->text();
      txtFileName->setText(UnderscoreAndTitleCase(name, k.shift == shift::Ctrl ? 0 : 1));
      return true;
    }
    return sharedKey(key);
  }
  if (watched == TreeView1) {
    if (k.key == vk::Enter) return true;
    return sharedKey(key);
  }
  if (watched == txtSearchSpec) return sharedKey(key);
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
