#include "word_processor/lists_and_settings/backup_parameters.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "word_processor/lists_and_settings/pdf_preview.h"

namespace vh::scribe {

namespace {
constexpr int kBackupWidthLine = 1182, kBackupHeightLine = 1183, kBrowserPathLine = 638;
}  // namespace

QString backupSizeText(qint64 bytes) {
  QString digits = QString::number(bytes).rightJustified(8, QLatin1Char('0'));
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3) digits.insert(i, QLatin1Char(','));
  return digits;
}

QString backupRowPath(const QString &folder, const QString &name) {
  if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder + name;
  return folder + QLatin1Char('/') + name;
}

frmBackup::frmBackup(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBackup"));
  setWindowTitle(QStringLiteral("Backup parameters"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  misc->setObjectName(QStringLiteral("mnuMisc"));
  auto folder = [this] { FolderForBackups(); };
  auto dirs = [this] { CustomBackupDirs(); };
  auto lister = [] { ShowDirectoryLister(1, QString()); };
  auto view = [this] { ViewCurrentFile(); };
  auto editFile = [this] { EditCurrentFile(); };
  auto openWith = [this] { OpenFileWith(); };
  auto desktop = [] { ToggleDesktop(); };
  auto scanner = [this] { Host::current().runSmallExplorer(Text1->text()); };
  auto explorer = [this] { ExploreFolder(Text1->text()); };
  addMenuCommand(file, "mnuFolder", QStringLiteral("&Folder for backups"), QStringLiteral("F9"), folder);
  addMenuCommand(file, "mnuBackupDirs", QStringLiteral("Custom bac&kup dir."), QStringLiteral("Ctrl+F9"), dirs);
  addMenuCommand(file, "mnuDirLister", QStringLiteral("D&ir. lister"), QStringLiteral("F2"), lister);
  addMenuCommand(file, "mnuRefresh", QStringLiteral("&Refresh"), QString(), [this] { FillBackupList(); });
  addMenuCommand(file, "mnuClose", QStringLiteral("&Close"), QString(), [this] { close(); });
  addMenuCommand(edit, "mnuView", QStringLiteral("&View current file"), QStringLiteral("F5"), view);
  addMenuCommand(edit, "mnuEditFile", QStringLiteral("&Edit current file"), QStringLiteral("F12"), editFile);
  addMenuCommand(edit, "mnuOpenWith", QStringLiteral("&Open file with ..."), QStringLiteral("Alt+Backspace"), openWith);
  addMenuCommand(edit, "mnuDelete", QStringLiteral("&Delete file(s)"), QStringLiteral("Shift+Del"), [this] { DeleteFiles(); });
  addMenuCommand(misc, "mnuDesktop", QStringLiteral("Des&ktop"), QString(), desktop);
  addMenuCommand(misc, "mnuFileScanner", QStringLiteral("File &Scanner"), QStringLiteral("Ctrl+F1"), scanner);
  addMenuCommand(misc, "mnuExplorer", QStringLiteral("Windows E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), explorer);

  mnuPopupMenu = new QMenu(this);
  mnuPopupMenu->setObjectName(QStringLiteral("mnuPopupMenu"));
  auto popup = [this](const QString &caption, std::function<void()> handler) {
    connect(mnuPopupMenu->addAction(caption), &QAction::triggered, this, std::move(handler));
  };
  popup(QStringLiteral("&View current file"), view);
  popup(QStringLiteral("&Edit current file"), editFile);
  popup(QStringLiteral("&Open file with ..."), openWith);
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("&Folder for backups"), folder);
  popup(QStringLiteral("Custom bac&kup dir."), dirs);
  popup(QStringLiteral("D&ir. lister"), lister);
  mnuPopupMenu->addSeparator();
  popup(QStringLiteral("&Small Explorer"), scanner);
  popup(QStringLiteral("Windows E&xplorer"), explorer);
  popup(QStringLiteral("Des&ktop"), desktop);

  auto *grid = new QGridLayout;
  grid->addWidget(objectNamed(new QLabel(QStringLiteral("Frequency of backup in minutes ( 0 = no backup )"), this), "Label1"), 0, 0);
  cmbInterval = objectNamed(new QComboBox(this), "cmbInterval");
  for (int i = 0; i <= 30; ++i) cmbInterval->addItem(QLatin1Char(' ') + QString::number(i));
  grid->addWidget(cmbInterval, 0, 1);
  auto *folderLine = new QHBoxLayout;
  folderLine->addWidget(objectNamed(new QLabel(QStringLiteral("Folder for backup files, items: "), this), "Label2"));
  lblItems = objectNamed(new QLabel(this), "lblItems");
  folderLine->addWidget(lblItems);
  folderLine->addStretch();
  folderLine->addWidget(objectNamed(new QLabel(QStringLiteral("Directory exists ?"), this), "Label6"));
  lblDirectory = objectNamed(new QLabel(this), "lblDirectory");
  folderLine->addWidget(lblDirectory);
  grid->addLayout(folderLine, 1, 0, 1, 2);
  Text1 = objectNamed(new QLineEdit(this), "Text1");
  grid->addWidget(Text1, 2, 0, 1, 2);
  chkAutoDelete = objectNamed(new QCheckBox(QStringLiteral("Automatically delete backup files on proper exit"), this), "chkAutoDelete");
  chkAlwaysRTFBackup = objectNamed(new QCheckBox(QStringLiteral("Always save files in RTF format"), this), "chkAlwaysRTFBackup");
  grid->addWidget(chkAutoDelete, 3, 0);
  grid->addWidget(chkAlwaysRTFBackup, 3, 1);
  layout->addLayout(grid);
  // The buttons wrap onto a further row rather than cut their captions.
  auto *buttons = new FlowLayout(nullptr, 4);
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    buttons->addWidget(b);
  };
  button("cmdFolder", QStringLiteral("Folder"), folder);
  button("cmdBackupDirs", QStringLiteral("Custom dirs"), dirs);
  button("cmdDirLister", QStringLiteral("Dir. lister"), lister);
  button("cmdRefresh", QStringLiteral("Refresh"), [this] { FillBackupList(); });
  button("cmdView", QStringLiteral("View"), view);
  button("cmdLoadFile", QStringLiteral("Open with"), openWith);
  button("cmdDelete", QStringLiteral("Delete"), [this] { DeleteFiles(); });
  button("cmdDesktop", QStringLiteral("Desktop"), desktop);
  button("cmdFileScanner", QStringLiteral("Small Explorer"), scanner);
  button("cmdExplorer", QStringLiteral("Explorer"), explorer);
  button("cmdCancel", QStringLiteral("Close"), [this] { close(); });
  layout->addLayout(buttons);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Date"), QStringLiteral("Size")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->header()->setSectionsClickable(true);
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  connect(ListView1, &QTreeWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopupMenu->popup(ListView1->viewport()->mapToGlobal(at)); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { OpenFileWith(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) { SortByColumn(column); });
  layout->addWidget(ListView1, 1);

  // Load.
  ScribeSettings &s = G().settings;
  const int interval = int(s.number(line::BackupInterval));
  cmbInterval->setCurrentIndex(interval >= 0 && interval <= 30 ? interval : 0);
  chkAutoDelete->setChecked(s.number(line::DeleteBackupsAtExit) == 1);
  chkAlwaysRTFBackup->setChecked(s.number(line::BackupAsRtf) == 1);
  if (s.text(line::BackupFolder).isEmpty()) s.set(line::BackupFolder, G().programFolder);
  ShowFolderState();
  connect(Text1, &QLineEdit::textEdited, this, [this](const QString &text) {
    G().settings.set(line::BackupFolder, text);
    ShowFolderState(false);
  });
  connect(chkAutoDelete, &QCheckBox::toggled, this, [](bool on) { G().settings.set(line::DeleteBackupsAtExit, on ? 1 : 0); });
  connect(chkAlwaysRTFBackup, &QCheckBox::toggled, this, [](bool on) { G().settings.set(line::BackupAsRtf, on ? 1 : 0); });
  ApplyWindowStyle(this);
  setMinimumSize(twipsToPixels(11200), twipsToPixels(6400));
  resize(twipsToPixels(std::max<int>(int(s.number(kBackupWidthLine)), 11200)),
         twipsToPixels(std::max<int>(int(s.number(kBackupHeightLine)), 6400)));
}

int frmBackup::showModal(QWidget *parent, QString *fileToLoad) {
  frmBackup window(parent ? parent : Host::current().mainWindow());
  runModal(window);
  if (fileToLoad) *fileToLoad = window.DialogResult == 1 ? window.LastFileToLoad : QString();
  return window.DialogResult;
}

QString frmBackup::rowPath(const QTreeWidgetItem *item) const {
  return item ? backupRowPath(Text1->text(), item->text(0)) : QString();
}

QString frmBackup::selectedPath() const { return rowPath(ListView1->currentItem()); }

void frmBackup::FillBackupList(bool focusList) {
  ListView1->clear();
  const QDir dir(Text1->text());
  if (!Text1->text().isEmpty() && dir.exists()) {
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &f : files) {
      const QString path = backupRowPath(Text1->text(), f.fileName());
      if (!QFileInfo::exists(path)) continue;
      auto *item = new QTreeWidgetItem(
          ListView1, {f.fileName(), f.lastModified().toString(QStringLiteral("yyyy/MM/dd hh:mm")), backupSizeText(f.size())});
      item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
      item->setCheckState(0, Qt::Unchecked);
    }
  }
  lblItems->setText(QString::number(ListView1->topLevelItemCount()));
  if (ListView1->topLevelItemCount() > 0) {
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
    if (focusList) ListView1->setFocus();
    ListView1->scrollToItem(ListView1->currentItem());
  }
}

void frmBackup::ShowFolderState(bool focusList) {
  const QString folder = G().settings.text(line::BackupFolder);
  const bool exists = !folder.isEmpty() && QFileInfo(folder).isDir();
  lblDirectory->setText(exists ? QStringLiteral("YES") : QStringLiteral("NO"));
  lblDirectory->setStyleSheet(exists ? QStringLiteral("color: blue") : QStringLiteral("color: red"));
  if (Text1->text() != folder) Text1->setText(folder);
  FillBackupList(focusList);
}

void frmBackup::FolderForBackups() {
  const QString folder = PickFolderFromTree(this, QStringLiteral("Folder for backups"), Text1->text());
  if (folder.isEmpty()) return;
  G().settings.set(line::BackupFolder, QDir::cleanPath(folder));
  ShowFolderState();
}

void frmBackup::CustomBackupDirs() { frmBackupDirs::showModal(this); }

void frmBackup::ViewCurrentFile() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  if (path.toUpper().endsWith(QLatin1String(".PDF"))) {
    ShowPdfPreview(path, 1, this, true);
    return;
  }
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.setValue(QStringLiteral("TextWindowFile"), path);
  // The program's host shows it, so that its "&Edit file" opens the file.
  h.showTextWindow();
}

void frmBackup::EditCurrentFile() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  LastFileToLoad = EnsureTrailingBackslash(Text1->text()) + item->text(0);
  DialogResult = 1;
  close();
}

void frmBackup::OpenFileWith() {
  const QString path = selectedPath();
  if (path.isEmpty()) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("OpenWithFile"), path);
  h.DialogResult = 0;
  h.showOpenWithDialog();
  // The path is the program's one argument: no shell reads it.
  StartOpenWithChoice(path);
  h.DialogResult = 0;
}

void frmBackup::DeleteFiles() {
  QList<QTreeWidgetItem *> ticked;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) ticked.append(ListView1->topLevelItem(i));
  if (ticked.isEmpty()) return;
  if (msgBox(QStringLiteral("Send [ ") + QString::number(ticked.size()) + QStringLiteral(" ] file(s) to Recycle Bin?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  for (qsizetype i = ticked.size() - 1; i >= 0; --i) {
    // A file that stayed (the failure has been said) keeps its row.
    if (DeleteToRecycleBin(EnsureTrailingBackslash(Text1->text()) + ticked[i]->text(0), 0, 0)) delete ticked[i];
  }
  lblItems->setText(QString::number(ListView1->topLevelItemCount()));
}

void frmBackup::SortByColumn(int column) {
  sortListByColumn(ListView1, column);
  if (ListView1->topLevelItemCount() > 0) {
    ListView1->setCurrentItem(ListView1->topLevelItem(0));
    ListView1->setFocus();
    ListView1->scrollToItem(ListView1->currentItem());
  }
}

void frmBackup::finishClosing() {
  if (!closed_) {
    closed_ = true;
    ScribeSettings &s = G().settings;
    s.set(line::BackupInterval, cmbInterval->currentIndex());
    s.set(kBackupWidthLine, pixelsToTwips(width()));
    s.set(kBackupHeightLine, pixelsToTwips(height()));
  }
}

void frmBackup::closeEvent(QCloseEvent *event) {
  finishClosing();
  QDialog::closeEvent(event);
}

void frmBackup::done(int result) {
  finishClosing();
  QDialog::done(result);
}

bool frmBackup::eventFilter(QObject *watched, QEvent *event) {
  // The columns follow the list's own width, which the layout sets after
  // the window's.
  if (watched == ListView1->viewport() && event->type() == QEvent::Resize) fitListColumns(ListView1, {720, 130, 100});
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    QWidget *main = Host::current().mainWindow();
    if (k.shift == 0 && (k.key == vk::Space)) return ViewCurrentFile(), true;
    if (k.shift == 0 && k.key == vk::Enter) return EditCurrentFile(), false;
    if (k.shift == 0 && k.key == vk::Escape) return close(), false;
    if (k.shift == 0 && (k.key == vk::Add || k.key == vk::Subtract)) {
      if (QTreeWidgetItem *item = ListView1->currentItem())
        item->setCheckState(0, k.key == vk::Add ? Qt::Checked : Qt::Unchecked);
      return true;
    }
    if (k.shift == 6 && k.key == 'D') return ToggleDesktop(), true;
    if ((k.shift == 6 && k.key == 'X') || (k.shift == 3 && k.key == vk::F9)) return ExploreFolder(FolderOfActiveText()), true;
    if ((k.shift == 2 || k.shift == 6) && k.key == 'R') return DockFormRightOfMain(main, this, 1), true;
    if (k.shift == 3 && k.key == 'R') return DockFormRightOfMain(main, this, 0), true;
    if (k.shift == 3 && k.key == 'L') return DockFormLeftOfMain(main, this, 0), true;
    if (k.shift == 4 && k.key == 'B') return RunSuiteProgram(G().settings.text(kBrowserPathLine)), true;
    if (k.shift != 0 && (k.shift & 7) == k.shift && k.key == vk::F11) return frmShowTimer::showModal(this), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmBackup::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  ListView1->setFocus();
}

void frmBackup::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitListColumns(ListView1, {720, 130, 100});
}

}  // namespace vh::scribe
