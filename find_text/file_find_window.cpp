#include "find_text/file_find_window.h"

#include "common/platform/system/list_file.h"

#include "common/core/tree_file_picker.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/shell_info.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/format_dialogs/file_error.h"
#include "common/text_windows/interrupt_notice.h"
#include "find_text/seeker_routines.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr PlaceLines kFileFindPlace{line::FileFindLeft, line::FileFindTop, line::FileFindWidth, line::FileFindHeight};

qint64 storedLimit(const SeekerSettings &settings) {
  const qint64 limit = settings.number(line::FileFindSizeLimit);
  return limit > 0 ? limit : 250000;
}

}  // namespace

// --- frmGetFileSize ---

frmGetFileSize::frmGetFileSize(SeekerSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmGetFileSize"));
  setWindowTitle(QStringLiteral("Max file  size"));
  auto *layout = new QVBoxLayout(this);
  List1 = objectNamed(new QListWidget(this), "List1");
  QFont fixed(QStringLiteral("Courier New"));
  fixed.setStyleHint(QFont::Monospace);
  List1->setFont(fixed);
  const qint64 limit = storedLimit(settings_);
  int chosen = 0;
  for (int i = 0; i < sizeLimits().size(); ++i) {
    List1->addItem(sizeLimits()[i].text);
    if (sizeLimits()[i].bytes == limit) chosen = i;
  }
  List1->setCurrentRow(chosen);
  layout->addWidget(List1);
  auto *row = new QHBoxLayout;
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  row->addWidget(cmdOk);
  row->addWidget(cmdCancel);
  layout->addLayout(row);
  cmdOk->setDefault(true);
  connect(cmdOk, &QPushButton::clicked, this, &frmGetFileSize::take);
  connect(List1, &QListWidget::itemDoubleClicked, this, &frmGetFileSize::take);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmGetFileSize::choose(SeekerSettings &settings, QWidget *parent) {
  frmGetFileSize window(settings, parent);
  runModal(window);
}

void frmGetFileSize::take() {
  const int row = List1->currentRow();
  if (row >= 0 && row < sizeLimits().size()) {
    settings_.set(line::FileFindSizeLimit, sizeLimits()[row].bytes);
    settings_.set(line::FileFindSizeText, sizeLimits()[row].text.trimmed());
  }
  accept();
}

// --- frmFileFind ---

frmFileFind::frmFileFind(SeekerSettings &settings, const QString &folder, QWidget *parent)
    : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmFileFind"));
  setWindowTitle(QStringLiteral("Find files on disk"));
  setSizeGripEnabled(true);
  auto *layout = new QVBoxLayout(this);
  auto *menus = new QMenuBar(this);
  layout->setMenuBar(menus);
  auto *bar = new QHBoxLayout;
  layout->addLayout(bar);
  auto tool = [&](const char *name, const QString &face, const QString &tip) {
    return addToolButton(this, bar, name, face, tip);
  };
  cmdFinish = tool("cmdFinish", QStringLiteral("X"), QStringLiteral("Exit this level"));
  cmdExplorer = tool("cmdExplorer", QStringLiteral("Expl"), QStringLiteral("Windows Explorer"));
  cmdSetSize = tool("cmdSetSize", QStringLiteral("Size"), QStringLiteral("Set size limit for scan"));
  cmdDeleteItems = tool("cmdDeleteItems", QStringLiteral("Del"), QStringLiteral("Delete items from disk"));
  cmdCopyItems = tool("cmdCopyItems", QStringLiteral("Copy"), QStringLiteral("Copy selected items to new location"));
  cmdClip = tool("cmdClip", QStringLiteral("Clip"), QStringLiteral("Copy names of selected files to Windows clipboard"));
  cmdSaveToDisk = tool("cmdSaveToDisk", QStringLiteral("Save"), QStringLiteral("Save list of files to a file"));
  cmdInfo = tool("cmdInfo", QStringLiteral("Info"), QStringLiteral("Info on current file"));
  cmdViewFile = tool("cmdViewFile", QStringLiteral("View"), QStringLiteral("View current file"));
  cmdStop = tool("cmdStop", QStringLiteral("Halt"), QStringLiteral("Helt search"));
  cmdSearch = tool("cmdSearch", QStringLiteral("Search"), QStringLiteral("Start search"));
  cmdStop->setEnabled(false);
  bar->addStretch();
  const QList<std::pair<QString, QToolButton *>> items = {
      {QStringLiteral("E&xit"), cmdFinish},        {QStringLiteral("&Explorer"), cmdExplorer},
      {QStringLiteral("Scan si&ze"), cmdSetSize},  {QStringLiteral("&Delete"), cmdDeleteItems},
      {QStringLiteral("C&opy items"), cmdCopyItems}, {QStringLiteral("&Clip"), cmdClip},
      {QStringLiteral("Sa&ve list"), cmdSaveToDisk}, {QStringLiteral("&Info"), cmdInfo},
      {QStringLiteral("&View"), cmdViewFile},      {QStringLiteral("&Halt"), cmdStop},
      {QStringLiteral("&Search  [F12]"), cmdSearch}};
  for (const auto &[caption, button] : items) {
    QAction *a = menus->addAction(caption);
    connect(a, &QAction::triggered, button, &QToolButton::click);
  }

  auto *grid = new QGridLayout;
  layout->addLayout(grid);
  grid->addWidget(new QLabel(QStringLiteral("Enter file template or part of name"), this), 0, 0);
  txtSearchSpec = objectNamed(new QComboBox(this), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems({QStringLiteral("*.*"), QStringLiteral("*.rtf"), QStringLiteral("*.doc;*.docx"),
                           QStringLiteral("*.rtf;*.doc;*.docx"), QStringLiteral("*.htm;*.html;*.xhtml"),
                           QStringLiteral("*.txt;*.asc;*.lst"), QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png"),
                           QStringLiteral("*.wav;*.mp3"), QStringLiteral("*.mpg;*.mpeg"), QStringLiteral("*.dbf;*.mdb"),
                           QStringLiteral("*.exe;*.com"), QStringLiteral("*.ppt"), QStringLiteral("*.xls")});
  grid->addWidget(txtSearchSpec, 1, 0);
  grid->addWidget(new QLabel(QStringLiteral("Part of name"), this), 0, 1);
  txtPartOfName = objectNamed(new QLineEdit(this), "txtPartOfName");
  grid->addWidget(txtPartOfName, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Folder"), this), 2, 0);
  txtFolder = objectNamed(new QLineEdit(this), "txtFolder");
  grid->addWidget(txtFolder, 3, 0, 1, 2);
  chkSearchForFileSize = objectNamed(new QCheckBox(QStringLiteral("Do file size search"), this), "chkSearchForFileSize");
  grid->addWidget(chkSearchForFileSize, 4, 0);
  auto *sizeRow = new QHBoxLayout;
  sizeRow->addWidget(new QLabel(QStringLiteral("Size limit "), this));
  lblFileSize = objectNamed(new QLabel(this), "lblFileSize");
  sizeRow->addWidget(lblFileSize, 1);
  grid->addLayout(sizeRow, 4, 1);
  auto *countRow = new QHBoxLayout;
  countRow->addWidget(new QLabel(QStringLiteral("Files found :"), this));
  lblCount = objectNamed(new QLabel(QStringLiteral("0"), this), "lblCount");
  countRow->addWidget(lblCount, 1);
  layout->addLayout(countRow);
  // The drives and folders on the left, the open folder's files below
  // them, the files found on the right.
  auto *panes = new QSplitter(Qt::Horizontal, this);
  auto *left = new QSplitter(Qt::Vertical, panes);
  dirList = objectNamed(new FolderTree(left), "dirList");
  dirList->setHeaderHidden(true);
  dirList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  filList = objectNamed(new QListWidget(left), "filList");
  ListView1 = objectNamed(new QTreeWidget(panes), "ListView1");
  panes->setStretchFactor(0, 1);
  panes->setStretchFactor(1, 3);
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Folder"), QStringLiteral("Modified"),
                              QStringLiteral("Size")});
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setStretchLastSection(false);
  layout->addWidget(panes, 1);

  setMinimumSize(std::min(twipsToPixels(10032), 1200), std::min(twipsToPixels(7368), 640));
  resize(minimumSize());
  restorePlace(this, settings_, kFileFindPlace);
  const QString part = settings_.text(line::FileFindPartOfName);
  if (!part.isEmpty()) txtPartOfName->setText(part);
  const QString templ = settings_.text(line::FileFindTemplate);
  txtSearchSpec->setEditText(templ.isEmpty() ? QStringLiteral("*.*") : templ);
  // The lists and boxes in the program's desktop font.
  const QString fontName = settings_.text(line::DesktopFontName);
  const qint64 fontSize = settings_.number(line::DesktopFontSize);
  for (QWidget *w : std::initializer_list<QWidget *>{txtSearchSpec, filList, dirList, txtPartOfName, ListView1}) {
    QFont f = w->font();
    if (!fontName.trimmed().isEmpty()) f.setFamily(fontName);
    if (fontSize > 0) f.setPointSize(int(fontSize));
    w->setFont(f);
  }
  dirList->FillDriveTree();
  openFolder(folder);
  chkSearchForFileSize->setChecked(settings_.number(line::FileFindSizeOn) == 1);
  lblFileSize->setText(settings_.text(line::FileFindSizeText));

  connect(cmdFinish, &QToolButton::clicked, this, &QDialog::reject);
  connect(cmdExplorer, &QToolButton::clicked, this, &frmFileFind::cmdExplorer_Click);
  connect(cmdSetSize, &QToolButton::clicked, this, [this] {
    frmGetFileSize::choose(settings_, this);
    lblFileSize->setText(settings_.text(line::FileFindSizeText));
  });
  connect(cmdDeleteItems, &QToolButton::clicked, this, &frmFileFind::cmdDeleteItems_Click);
  connect(cmdCopyItems, &QToolButton::clicked, this, &frmFileFind::cmdCopyItems_Click);
  connect(cmdClip, &QToolButton::clicked, this, &frmFileFind::cmdClip_Click);
  connect(cmdSaveToDisk, &QToolButton::clicked, this, &frmFileFind::cmdSaveToDisk_Click);
  connect(cmdInfo, &QToolButton::clicked, this, &frmFileFind::cmdInfo_Click);
  connect(cmdViewFile, &QToolButton::clicked, this, &frmFileFind::cmdViewFile_Click);
  connect(cmdStop, &QToolButton::clicked, this, [this] { stop_ = true; });
  connect(cmdSearch, &QToolButton::clicked, this, &frmFileFind::cmdSearch_Click);
  connect(chkSearchForFileSize, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(line::FileFindSizeOn, on ? 1 : 0); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmFileFind::sortByColumn);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmFileFind::cmdViewFile_Click);
  connect(dirList, &FolderTree::folderChosen, this, &frmFileFind::openFolder);
  connect(txtFolder, &QLineEdit::editingFinished, this, [this] {
    const QString typed = QDir::cleanPath(txtFolder->text());
    if (typed != folder_ && QFileInfo(typed).isDir()) openFolder(typed);
  });
  // The file list takes the template as it is typed.
  connect(txtSearchSpec, &QComboBox::editTextChanged, this, &frmFileFind::refreshFileList);
  connect(filList, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem *item) { viewListedFile(item->text()); });
  auto *f12 = new QAction(this);
  f12->setShortcut(QKeySequence(Qt::Key_F12));
  connect(f12, &QAction::triggered, this, &frmFileFind::cmdSearch_Click);
  addAction(f12);
  for (QWidget *w : std::initializer_list<QWidget *>{txtSearchSpec, txtPartOfName, ListView1}) w->installEventFilter(this);
}

void frmFileFind::showWindow(SeekerSettings &settings, const QString &folder, QWidget *parent) {
  frmFileFind window(settings, folder, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmFileFind::openFolder(const QString &folder) {
  folder_ = QDir::cleanPath(folder);
  txtFolder->setText(folder_);
  if (dirList->currentKey() != folder_) {
    const QSignalBlocker quiet(dirList);
    dirList->SetTreePath(folder_);
  }
  refreshFileList();
}

void frmFileFind::refreshFileList() {
  filList->clear();
  filList->addItems(filesOfFolder(folder_, txtSearchSpec->currentText()));
}

void frmFileFind::viewListedFile(const QString &name) {
  if (name.isEmpty() || folder_.isEmpty()) return;
  const QString prefix = folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
  viewFile(prefix + name);
}

void frmFileFind::fillList() {
  ListView1->clear();
  // Each row shows its type's small icon from the desktop; files of one
  // type share the icon, asked for once.
  QHash<QString, int> iconOfType;
  for (const FoundFile &f : files_) {
    auto *item = new QTreeWidgetItem(ListView1);
    if (!f.gone()) {
      const QFileInfo info(f.folder + f.name);
      const QString type = (info.isExecutable() ? QStringLiteral("x:") : QString()) + info.suffix().toLower();
      auto known = iconOfType.constFind(type);
      if (known == iconOfType.constEnd()) known = iconOfType.insert(type, GetSystemIconIndex(info.filePath()));
      const QList<QIcon> &icons = systemImageList();
      if (*known >= 0 && *known < icons.size()) item->setIcon(0, icons.at(*known));
    }
    item->setText(0, f.name);
    item->setText(1, f.folder);
    item->setText(2, f.gone() ? QString() : foundDateText(f.modified));
    item->setText(3, f.gone() ? QString() : foundSizeText(f.size));
    item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
  }
  lblCount->setText(foundSizeText(files_.size()));
  sizeColumns();
}

void frmFileFind::cmdSearch_Click() {
  if (running_) return;
  // A folder typed and not yet entered is the one searched.
  const QString typed = QDir::cleanPath(txtFolder->text());
  if (typed != folder_ && QFileInfo(typed).isDir()) openFolder(typed);
  files_.clear();
  ListView1->clear();
  lblCount->setText(QStringLiteral("0"));
  stop_ = false;
  running_ = true;
  cmdStop->setEnabled(true);
  FileFindRequest r;
  r.startFolder = folder_;
  r.templates = txtSearchSpec->currentText();
  r.partOfName = txtPartOfName->text();
  r.sizeLimitOn = chkSearchForFileSize->isChecked();
  r.sizeLimit = storedLimit(settings_);
  const FileFindOutcome out = findFiles(r, &stop_, [this](qint64 found) {
    lblCount->setText(foundSizeText(found));
    // Halt takes effect at the next folder.
    QCoreApplication::processEvents();
  });
  running_ = false;
  cmdStop->setEnabled(false);
  files_ = out.files;
  sortColumn_ = -1;
  fillList();
  txtSearchSpec->addItem(r.templates);
  if (out.stopped) {
    msgBox(QStringLiteral("User interrupted search."), mb::OkOnly | mb::Information, QString(), this);
  } else {
    settings_.set(line::FileFindTemplate, txtSearchSpec->currentText());
    settings_.set(line::FileFindPartOfName, txtPartOfName->text());
  }
  if (!out.unreadableFolders.isEmpty())
    msgBox(QStringLiteral("These folders could not be read and were left out:\r\n\r\n") +
               out.unreadableFolders.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmFileFind::sortByColumn(int column) {
  if (files_.size() < 2) return;
  // One order for the whole list, as the list control keeps it: each
  // click turns it, on whichever column (the first click of all descends).
  descending_ = !descending_;
  sortColumn_ = column;
  // By the values, not their texts: a file of a gigabyte sorts after one of
  // a megabyte.
  auto key = [column](const FoundFile &a, const FoundFile &b) {
    switch (column) {
      case 1: return a.folder.compare(b.folder, Qt::CaseInsensitive) < 0;
      case 2: return a.modified < b.modified;
      case 3: return a.size < b.size;
      default: return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    }
  };
  std::stable_sort(files_.begin(), files_.end(), [&](const FoundFile &a, const FoundFile &b) {
    return descending_ ? key(b, a) : key(a, b);
  });
  fillList();
}

QList<int> frmFileFind::selectedRows() const {
  QList<int> rows;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->isSelected()) rows << i;
  return rows;
}

int frmFileFind::countSelected() {
  const int n = int(selectedRows().size());
  if (n == 0) {
    msgBox(QStringLiteral("No files have been selected !"), mb::OkOnly | mb::Exclamation, QString(), this);
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation, QString(), this);
  }
  return n;
}

int frmFileFind::currentFile() const {
  const QTreeWidgetItem *item = ListView1->currentItem();
  const int row = item ? ListView1->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
  return row >= 0 && row < files_.size() && !files_[row].gone() ? row : -1;
}

void frmFileFind::cmdDeleteItems_Click() {
  const int n = countSelected();
  if (n > 0 && msgBox(QStringLiteral("Delete  [  ") + QString::number(n) + QStringLiteral("  ]  files from disk ?\t\r\n"),
                      mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes) {
    QStringList failed;
    deleteFoundFiles(files_, selectedRows(), &failed);
    fillList();
    // The open folder's list names no file that is gone.
    refreshFileList();
    if (!failed.isEmpty())
      msgBox(QStringLiteral("These files could not be deleted:\r\n\r\n") + failed.join(QStringLiteral("\r\n")),
             mb::OkOnly | mb::Exclamation, QString(), this);
  }
  ListView1->setFocus();
}

void frmFileFind::cmdCopyItems_Click() {
  if (countSelected() == 0) {
    ListView1->setFocus();
    return;
  }
  QStringList names, paths;
  for (const int row : selectedRows()) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(row);
    if (!item || item->text(0) == QLatin1String("- - -") || item->text(0).trimmed().isEmpty()) continue;
    names << item->text(0);
    paths << joinFolder(item->text(1), item->text(0));
  }
  if (paths.isEmpty()) return;
  CopyFilesOfFolders(names, paths, folder_, this);
  ListView1->setFocus();
}

void frmFileFind::cmdClip_Click() {
  if (countSelected() == 0) return;
  QString text = QStringLiteral("\r\n");
  for (const int row : selectedRows()) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(row);
    // A tab or a line break in a name keeps to its row.
    text += listFieldText(item->text(0)) + QLatin1Char('\t') + listFieldText(item->text(1)) + QLatin1Char('\t') +
            item->text(2) + QStringLiteral("\r\n");
  }
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
  ListView1->setFocus();
}

void frmFileFind::cmdSaveToDisk_Click() {
  const std::optional<QString> chosen =
      askListFile(true, QStringLiteral("Save file list to disk"), settings_.text(line::FileFindListFile),
                  QStringLiteral("List files (*.lst)"), QStringLiteral("lst"));
  if (!chosen) return;
  settings_.set(line::FileFindListFile, *chosen);
  QString error;
  if (!writeWholeFile(*chosen, fileListBytes(files_), &error)) ReportFailedSave(*chosen, error);
}

void frmFileFind::cmdInfo_Click() {
  const int row = currentFile();
  if (row < 0) return;
  const QString file = files_[row].folder + files_[row].name;
  ShowSeekerFileInformation(fileInformationTexts(file, QDateTime::currentDateTime()), this, [this, file] {
    if (QFileInfo(file).isFile()) viewFile(file);
  });
}

void frmFileFind::cmdExplorer_Click() {
  const int row = currentFile();
  if (row >= 0) ExploreFolder(files_[row].folder, this);
}

void frmFileFind::cmdViewFile_Click() {
  const int row = currentFile();
  if (row >= 0) viewFile(files_[row].folder + files_[row].name);
}

void frmFileFind::viewFile(const QString &path) {
  const QString current = QDir::currentPath();
  switch (viewRouteOf(path)) {
    case ViewRoute::Shortcut:
      ExploreFolder(QFileInfo(path).absolutePath(), this);
      break;
    case ViewRoute::Program:
      startProgram(path, {});
      break;
    case ViewRoute::NotAProgram:
      msgBox(QStringLiteral("This file is not marked as a program on this system and is not started:\r\n\r\n") + path,
             mb::OkOnly | mb::Exclamation, QString(), this);
      break;
    case ViewRoute::Routine:
      if (opensInInternalBrowser(path, settings_))
        ShowInternalBrowser(path);
      else
        ViewFileByType(path, 0, QString(), settings_);
      break;
  }
  QDir::setCurrent(current);
}

void frmFileFind::sizeColumns() {
  // The shares of the list's width: name 7/20, folder 17/40, date and size
  // 5/40 each.
  const int w = ListView1->viewport()->width();
  const int date =
      std::max(w * 5 / 40, ListView1->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000  00:00")) + 12);
  const int size = std::max(w * 5 / 40, ListView1->fontMetrics().horizontalAdvance(QStringLiteral("000,000,000")) + 12);
  const int name = (w - date - size) * 14 / 31;
  const int least = ListView1->fontMetrics().horizontalAdvance(QStringLiteral("Modified")) + 24;
  ListView1->setColumnWidth(0, std::max(least, name));
  ListView1->setColumnWidth(1, std::max(least, w - date - size - name));
  ListView1->setColumnWidth(2, date);
  ListView1->setColumnWidth(3, size);
}

bool frmFileFind::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::Resize) sizeColumns();
  // Entering the template box takes its whole text, so a template typed
  // replaces it; after the click that placed the caret.
  if (watched == txtSearchSpec && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtSearchSpec->lineEdit(), &QLineEdit::selectAll);
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if ((watched == txtSearchSpec || watched == txtPartOfName) && key->modifiers() == Qt::NoModifier) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        cmdSearch_Click();
        return true;
      }
      if (key->key() == Qt::Key_Escape) {
        reject();
        return true;
      }
    }
    if (watched == ListView1) {
      if (key->key() == Qt::Key_Delete) {
        cmdDeleteItems_Click();
        return true;
      }
      if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
        cmdViewFile_Click();
        return true;
      }
      if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
        ListView1->selectAll();
        return true;
      }
      if (key->key() == Qt::Key_C && key->modifiers() == Qt::ControlModifier) {
        cmdCopyItems->click();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmFileFind::done(int result) {
  if (running_) {
    stop_ = true;
    return;
  }
  storePlace(this, settings_, kFileFindPlace);
  QDialog::done(result);
}

}  // namespace vh::seeker

#include "moc_file_find_window.cpp"
