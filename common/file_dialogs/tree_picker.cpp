#include "common/file_dialogs/tree_picker.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/rename_window.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_info_window.h"
#include "common/file_dialogs/folder_tree.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wildcard.h"

namespace vh {

namespace {

constexpr int kPickerMinWidthTwips = 8256;
constexpr int kPickerMinHeightTwips = 4000;

// A folder without its trailing "/", unless it is a root.
QString withoutTrailingSlash(const QString &folder) {
  if (folder.size() > 1 && folder.endsWith(QLatin1Char('/')) && !isDriveRoot(folder)) return folder.chopped(1);
  return folder;
}

}  // namespace

QString joinFolder(const QString &folder, const QString &name) {
  if (folder.isEmpty()) return name;
  return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}

QStringList listMatchingFiles(const QString &folder, const QString &patternList) {
  QStringList out;
  if (folder.isEmpty()) return out;
  const QStringList patterns = splitPatterns(patternList);
  for (const QString &n : QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
    if (matchesPatterns(n, patterns)) out.append(n);
  return out;
}

QStringList treePickerTemplates() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx")};
}

bool isViewableImage(const QString &path) {
  const QString upper = path.toUpper();
  for (const char *ending : {".JPG", ".JPEG", ".GIF", ".TIF", ".BMP", ".ICO", ".PNG"})
    if (upper.endsWith(QLatin1String(ending))) return true;
  return false;
}

int findInList(const QStringList &entries, const QString &text, int start) {
  for (int i = std::max(0, start); i < entries.size(); ++i)
    if (entries[i].contains(text, Qt::CaseInsensitive)) return i;
  return -1;
}

TreeFilePicker::TreeFilePicker(QWidget *parent, std::function<void(const QString &)> viewer)
    : QDialog(parent), viewer_(std::move(viewer)) {
  setObjectName(QStringLiteral("frmGetFileFromTree"));
  setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
  Host &h = Host::current();
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  outer->setMenuBar(menuBar);
  Picture1 = objectNamed(new QWidget(this), "Picture1");
  auto *bar = new QHBoxLayout(Picture1);
  bar->setContentsMargins(0, 0, 0, 0);
  struct Command {
    QPushButton **button;
    const char *name;
    const char *text;
    const char *tip;
    const char *menu;
    void (TreeFilePicker::*run)();
  };
  const Command commands[] = {
      {&cmdCancel, "cmdCancel", "Close", "Close window", "&Close", &TreeFilePicker::Close},
      {&cmdRebuild, "cmdRebuild", "Refresh", "Refresh tree and list", "&Refresh", &TreeFilePicker::RefreshPicker},
      {&cmdExplorer, "cmdExplorer", "Explorer", "Windows Explorer", "E&xplorer", nullptr},
      {&cmdDelete, "cmdDelete", "Delete", "Delete current file", "&Delete file", &TreeFilePicker::DeleteFile},
      {&cmdRename, "cmdRename", "Rename", "Rename current file", "Re&name file", &TreeFilePicker::RenameFile},
      {&cmdFileInfo, "cmdFileInfo", "Info", "File info", "&File info", &TreeFilePicker::FileInfo},
      {&cmdWindowSize, "cmdWindowSize", "Size", "Expand window", "&Window size", &TreeFilePicker::WindowSize},
      {&cmdViewFile, "cmdViewFile", "View", "View current file", "&View file", &TreeFilePicker::ViewFile},
      {&cmdOk, "cmdOk", "Proceed", "Proceed with operation", "&Proceed", &TreeFilePicker::Proceed},
  };
  for (const Command &c : commands) {
    *c.button = objectNamed(new QPushButton(QString::fromLatin1(c.text), Picture1), c.name);
    (*c.button)->setToolTip(QString::fromLatin1(c.tip));
    (*c.button)->setAutoDefault(false);
    bar->addWidget(*c.button);
    QAction *item = menuBar->addAction(QString::fromLatin1(c.menu));
    item->setObjectName(QStringLiteral("mnu") + QString::fromLatin1(c.name + 3));
    QPushButton *button = *c.button;
    connect(item, &QAction::triggered, button, &QPushButton::click);
    if (c.run) connect(button, &QPushButton::clicked, this, c.run);
  }
  cmdOk->setDefault(true);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] {
    ExploreFolder(txtFullPath->text());
    folderToShow_ = txtFullPath->text();
    RefreshPicker();
  });
  bar->addSpacing(12);
  bar->addWidget(new QLabel(QStringLiteral("File template"), Picture1));
  txtSearchSpec = objectNamed(new QComboBox(Picture1), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems(treePickerTemplates());
  txtSearchSpec->setMinimumContentsLength(24);
  bar->addWidget(txtSearchSpec, 1);
  outer->addWidget(Picture1);

  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  TreeView1 = objectNamed(new FolderTree(imgSplitV), "TreeView1");
  auto *right = new QWidget(imgSplitV);
  auto *rightBox = new QVBoxLayout(right);
  rightBox->setContentsMargins(0, 0, 0, 0);
  txtFullPath = objectNamed(new QLineEdit(right), "txtFullPath");
  File1 = objectNamed(new QListWidget(right), "File1");
  txtFileName = objectNamed(new QLineEdit(right), "txtFileName");
  rightBox->addWidget(txtFullPath);
  rightBox->addWidget(File1, 1);
  rightBox->addWidget(txtFileName);
  outer->addWidget(imgSplitV, 1);
  for (QWidget *w : {static_cast<QWidget *>(File1), static_cast<QWidget *>(txtFileName),
                     static_cast<QWidget *>(TreeView1), static_cast<QWidget *>(txtSearchSpec)})
    w->installEventFilter(this);
  File1->viewport()->installEventFilter(this);

  connect(File1, &QListWidget::itemClicked, this, &TreeFilePicker::File1_Click);
  connect(File1, &QListWidget::currentRowChanged, this, [this] { File1_Click(); });
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] {
    File1_Click();
    Proceed();
  });
  connect(TreeView1, &FolderTree::folderChosen, this, [this](const QString &folder) {
    folderToShow_ = folder;
    ListFolder(folder);
  });
  connect(TreeView1, &FolderTree::folderShown, this, [this](const QString &folder) { txtFullPath->setText(folder); });
  connect(txtSearchSpec, &QComboBox::currentTextChanged, this, [this] { ListFolder(currentFolder_); });
  connect(imgSplitV, &QSplitter::splitterMoved, this,
          [](int pos) { Host::current().setSetting(QStringLiteral("Picker.SplitterPos"), pos); });

  // The template: a pattern, or the index of an entry.
  const QString given = h.value(QStringLiteral("PickerTemplate")).toString();
  bool isIndex = false;
  const int index = given.toInt(&isIndex);
  if (isIndex && index >= 0 && index < txtSearchSpec->count()) {
    txtSearchSpec->setCurrentIndex(index);
  } else {
    txtSearchSpec->setCurrentText(given.isEmpty() ? QStringLiteral("*.*") : given);
  }
  const QString pickerFolder = h.keptValue(QStringLiteral("PickerFolder")).toString();
  if (!pickerFolder.isEmpty() && QFileInfo(pickerFolder).isDir()) {
    QDir::setCurrent(pickerFolder);
    h.setValue(QStringLiteral("PickerCloseFolder"), pickerFolder);
  }
  const QString closeFolder = h.value(QStringLiteral("PickerCloseFolder")).toString();
  folderToShow_ = !closeFolder.isEmpty() && QFileInfo(closeFolder).isDir() ? closeFolder : QDir::currentPath();
  RefreshPicker();
  const QString caption = h.value(QStringLiteral("PickerCaption")).toString();
  setWindowTitle(caption.isEmpty() ? QStringLiteral("Save image to disk") : caption);
  const QString picked = h.value(QStringLiteral("PickedFile")).toString();
  const QString pickedFolder = picked.left(std::max<qsizetype>(0, picked.lastIndexOf(QLatin1Char('/'))));
  if (!pickedFolder.isEmpty() && QFileInfo(pickedFolder).isDir()) {
    folderToShow_ = pickedFolder;
    RefreshPicker();
  }
  setMinimumSize(twipsToPixels(kPickerMinWidthTwips), twipsToPixels(kPickerMinHeightTwips));
  QWidget *main = h.mainWindow() ? h.mainWindow() : parentWidget();
  restoreWindowPlacement(this, QStringLiteral("Picker"), main);
  const int splitter = h.setting(QStringLiteral("Picker.SplitterPos"), 0).toInt();
  const int client = width();
  imgSplitV->setSizes({std::clamp(splitter > 0 ? splitter : client / 3, 40, std::max(40, client - 80)),
                       std::max(80, client - splitter)});
  h.setValue(QStringLiteral("PickedFile"), QString());
}

void TreeFilePicker::showModal(QWidget *parent, std::function<void(const QString &)> viewer) {
  TreeFilePicker window(parent, std::move(viewer));
  runModal(window);
}

void TreeFilePicker::RefreshPicker() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TreeView1->FillDriveTree();
  QString folder = withoutTrailingSlash(folderToShow_);
  TreeView1->SetTreePath(folder);
  QApplication::restoreOverrideCursor();
  ListFolder(folder);
}

void TreeFilePicker::ListFolder(const QString &folder) {
  if (!folder.isEmpty()) currentFolder_ = folder;
  File1->clear();
  File1->addItems(listMatchingFiles(currentFolder_, txtSearchSpec->currentText()));
  if (File1->count()) File1->setCurrentRow(0);
  File1_Click();
}

void TreeFilePicker::File1_Click() {
  txtFullPath->setText(currentFolder_);
  txtFileName->setText(File1->currentItem() ? File1->currentItem()->text() : QString());
}

QString TreeFilePicker::selectedPath() const {
  return File1->currentItem() ? joinFolder(currentFolder_, File1->currentItem()->text()) : QString();
}

void TreeFilePicker::Proceed() {
  Host &h = Host::current();
  const QString name = txtFileName->text();
  if (name.trimmed().isEmpty()) {
    msgBox(QStringLiteral("No file selected yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString folder = txtFullPath->text();
  h.setValue(QStringLiteral("PickedFile"), name.contains(QLatin1Char('/')) ? name : joinFolder(folder, name));
  h.keepValue(QStringLiteral("PickerFolder"), withoutTrailingSlash(folder));
  h.DialogResult = 1;
  accept();
}

void TreeFilePicker::Close() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("PickedFile"), QString());
  h.DialogResult = 0;
  reject();
}

void TreeFilePicker::done(int r) {
  Host &h = Host::current();
  if (r != QDialog::Accepted) {
    h.setValue(QStringLiteral("PickedFile"), QString());
    h.DialogResult = 0;
  }
  saveWindowPlacement(this, QStringLiteral("Picker"));
  h.setValue(QStringLiteral("PickerTemplate"), QStringLiteral("*.*"));
  h.setValue(QStringLiteral("PickerCaption"), QString());
  h.setValue(QStringLiteral("PickerCloseFolder"), withoutTrailingSlash(currentFolder_));
  QDialog::done(r);
}

void TreeFilePicker::ViewFile() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  if (!isViewableImage(path)) {
    msgBox(QStringLiteral("View mode not possible (file not recognised). "), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (viewer_) viewer_(path);
}

void TreeFilePicker::FileInfo() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  const QDateTime now = QDateTime::currentDateTime();
  Host::current().setValue(
      QStringLiteral("FileInfoTexts"),
      QStringList{info.fileName(), formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss")),
                  formatNumber(double(info.size()), QStringLiteral("###,###,###")), currentFolder_,
                  formatTime(now.time(), QStringLiteral("hh:mm:ss")),
                  formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy"))});
  FileInformationWindow::showModal(this);
}

void TreeFilePicker::DeleteFile() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  if (msgBox(QStringLiteral("Delete this file ?\r\n\r\n") + path, mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) == mb::Yes) {
    const int row = File1->currentRow();
    // A failed move is reported; nothing is deleted for good instead.
    DeleteToRecycleBin(path, 0, -1);
    ListFolder(currentFolder_);
    if (File1->count()) File1->setCurrentRow(std::min(row, File1->count() - 1));
  }
  File1->setFocus();
}

void TreeFilePicker::RenameFile() {
  if (File1->count() == 0 || !File1->currentItem()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("RenameFolder"), txtFullPath->text());
  h.setValue(QStringLiteral("RenameOldName"), File1->currentItem()->text());
  h.setValue(QStringLiteral("RenameNewName"), QString());
  h.DialogResult = 0;
  frmRenFile::showModal(this);
  if (h.DialogResult == 1) {
    const QString renamed = h.value(QStringLiteral("RenameNewName")).toString();
    ListFolder(currentFolder_);
    const QList<QListWidgetItem *> found = File1->findItems(renamed, Qt::MatchExactly);
    if (!found.isEmpty()) File1->setCurrentItem(found.first());
  }
  File1->setFocus();
}

void TreeFilePicker::WindowSize() {
  QWidget *main = Host::current().mainWindow() ? Host::current().mainWindow() : parentWidget();
  if (!main) return;
  const TwipsRect m = placementOf(main);
  const int height = m.height * 95 / 100, width = m.width * 95 / 100;
  applyPlacement(this, {m.left + (m.width - width) / 2, m.top + (m.height - height) / 2, width, height});
}

void TreeFilePicker::ToggleTemplateFocus() {
  if (templateFocus_ == 0) {
    txtSearchSpec->setFocus();
    templateFocus_ = 1;
  } else {
    File1->setFocus();
    File1_Click();
    templateFocus_ = 0;
  }
}

void TreeFilePicker::CycleFocus() {
  switch (cycleState_) {
    case 0:
      File1->setFocus();
      if (File1->currentRow() < 0 && File1->count()) File1->setCurrentRow(0);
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

void TreeFilePicker::FindInPickerList() {
  Host &h = Host::current();
  const std::optional<QString> text =
      inputBox(QStringLiteral("Find this string in the file list:"), QStringLiteral("Find file in list"),
               h.value(QStringLiteral("ListSearchText")).toString(), this);
  if (!text || text->isEmpty()) return;
  h.setValue(QStringLiteral("ListSearchText"), *text);
  QStringList entries;
  for (int i = 0; i < File1->count(); ++i) entries << File1->item(i)->text();
  int start = File1->currentRow() + 1;
  for (;;) {
    const int found = findInList(entries, *text, start);
    if (found >= 0) {
      File1->setCurrentRow(found);
      File1->setFocus();
      return;
    }
    if (msgBox(QStringLiteral("No find for this string: \"") + *text +
                   QStringLiteral("\"\r\n\r\nSearch again from top of list?"),
               mb::YesNo | mb::Information, QString(), this) != mb::Yes)
      return;
    start = 0;
  }
}

void TreeFilePicker::DateStamp() {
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

bool TreeFilePicker::sharedKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  if (k.key == 'S' && k.shift == (shift::Shift | shift::Alt)) return ToggleTemplateFocus(), true;
  if (k.key == 'S' && k.shift == (shift::Ctrl | shift::Alt)) return CycleFocus(), true;
  if (k.key == 'U' && k.shift == shift::Alt) return RunUnicodeFileExplorer(txtFullPath->text()), true;
  return false;
}

bool TreeFilePicker::eventFilter(QObject *watched, QEvent *event) {
  if (watched == File1->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    FileInfo();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const KeyCode k = keyCodeOf(*key);
  if (watched == File1) {
    if (k.key == vk::Enter) return File1_Click(), Proceed(), true;
    if (k.key == vk::Space) return ViewFile(), true;
    if (k.key == vk::F2 && k.shift == 0) return RenameFile(), true;
    if (k.key == vk::Delete) return DeleteFile(), true;
    if (k.key == 'S' && k.shift == shift::Alt) return FindInPickerList(), true;
    if (k.key == 'D' && k.shift == (shift::Ctrl | shift::Alt)) return ToggleDesktop(), true;
    if (k.key == 'X' && k.shift == (shift::Ctrl | shift::Alt)) return ExploreFolder(QStringLiteral("/")), true;
    return sharedKey(key);
  }
  if (watched == txtFileName) {
    if (k.key == vk::Enter) return Proceed(), true;
    if (k.key == vk::Escape) return Close(), true;
    if (k.key == 'T' && k.shift == shift::Ctrl) return DateStamp(), true;
    if (k.key == 'U' && (k.shift == shift::Ctrl || k.shift == (shift::Ctrl | shift::Shift))) {
      QString t = txtFileName->text();
      txtFileName->setText(UnderscoreAndTitleCase(t, 1));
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
