#include "word_processor/lists_and_settings/backup_folders.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/lists_and_settings/backup_parameters.h"

namespace vh::scribe {

namespace {
constexpr int kBackupDirsWidthLine = 1177, kBackupDirsHeightLine = 1178;
const QString kBackupListPattern = QStringLiteral("*.bkp");
}  // namespace

BackupFolderList parseBackupFolderList(const QByteArray &bytes) {
  BackupFolderList list;
  for (const QString &line : splitListLines(bytes)) {
    if (line.isEmpty()) continue;
    if (!line.contains(QLatin1Char('|'))) {
      ++list.withoutBar;
      continue;
    }
    if (list.entries.size() >= kBackupFolderRows) {
      ++list.beyondLimit;
      continue;
    }
    list.entries.append(line);
  }
  return list;
}

BackupFolderRow backupFolderRow(const QString &entry) {
  const qsizetype bar = entry.lastIndexOf(QLatin1Char('|'));
  if (bar < 0) return {entry.trimmed(), QString()};
  return {entry.left(bar).trimmed(), entry.mid(bar + 1).trimmed()};
}

QByteArray backupFolderListBytes(const QList<BackupFolderRow> &rows) {
  QStringList lines;
  for (const BackupFolderRow &r : rows) lines.append(r.source + QLatin1Char('|') + r.target);
  return joinListLines(lines);
}

frmBackupDirs::frmBackupDirs(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBackupDirs"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto menuItem = [&](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
  };
  menuItem("mnuClose", QStringLiteral("&Close"), [this] { close(); });
  menuItem("mnuCentreScreen", QStringLiteral("Resi&ze screen"), [this] { CentreFormOnMain(this, 1); });
  menuItem("mnuDelete", QStringLiteral("&Delete item"), [this] { DeleteItem(); });
  menuItem("mnuEmptyList", QStringLiteral("&Empty grid"), [this] { EmptyGrid(); });
  menuItem("mnuExplorer", QStringLiteral("E&xplorer"), [this] { Explorer(); });
  menuItem("mnuBackup", QStringLiteral("&General backup"), [this] { GeneralBackup(); });
  menuItem("mnuInfo", QStringLiteral("&Info"), [this] { Info(); });
  menuItem("mnuOpen", QStringLiteral("&Open"), [this] { Open(); });
  menuItem("mnuSave", QStringLiteral("&Save"), [this] { Save(); });
  menuItem("mnuSource", QStringLiteral("So&urce"), [this] { Source(); });
  menuItem("mnuTarget", QStringLiteral("&Target"), [this] { Target(); });
  auto *buttons = new QHBoxLayout;
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    buttons->addWidget(b);
  };
  button("cmdSource", QStringLiteral("Source  F5"), [this] { Source(); });
  button("cmdTarget", QStringLiteral("Target  F6"), [this] { Target(); });
  button("cmdDelete", QStringLiteral("Delete"), [this] { DeleteItem(); });
  button("cmdEmptyList", QStringLiteral("Empty"), [this] { EmptyGrid(); });
  button("cmdOpen", QStringLiteral("Open"), [this] { Open(); });
  button("cmdSave", QStringLiteral("Save"), [this] { Save(); });
  button("cmdExplorer", QStringLiteral("Explorer"), [this] { Explorer(); });
  button("cmdBackup", QStringLiteral("General backup"), [this] { GeneralBackup(); });
  button("cmdInfo", QStringLiteral("Info"), [this] { Info(); });
  button("cmdCentreScreen", QStringLiteral("Resize"), [this] { CentreFormOnMain(this, 1); });
  button("cmdCLose", QStringLiteral("Close"), [this] { close(); });
  layout->addLayout(buttons);
  chkUseGeneralBackupDir = objectNamed(
      new QCheckBox(QStringLiteral("Use general backup directory for all files not in directories below"), this),
      "chkUseGeneralBackupDir");
  chkUseGeneralBackupDir->setChecked(G().settings.number(line::UseGeneralBackupFolder) == 1);
  connect(chkUseGeneralBackupDir, &QCheckBox::toggled, this,
          [](bool on) { G().settings.set(line::UseGeneralBackupFolder, on ? 1 : 0); });
  layout->addWidget(chkUseGeneralBackupDir);
  auto *count = new QHBoxLayout;
  count->addWidget(objectNamed(new QLabel(QStringLiteral("Files"), this), "Label1"));
  Label2 = objectNamed(new QLabel(this), "Label2");
  count->addWidget(Label2);
  count->addStretch();
  layout->addLayout(count);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setHeaderLabels({QStringLiteral("Source"), QStringLiteral("Target")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->header()->setSectionsClickable(true);
  ListView1->installEventFilter(this);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) { sortListByColumn(ListView1, column); });
  layout->addWidget(ListView1, 1);
  ApplyMenuFont(bar);
  FillList();
  showCaption();
  ApplyWindowStyle(this);
  const ScribeSettings &s = G().settings;
  const int w = int(s.number(kBackupDirsWidthLine)), h = int(s.number(kBackupDirsHeightLine));
  resize(twipsToPixels(std::max(w, 8400)), twipsToPixels(std::max(h, 5000)));
  setMinimumSize(twipsToPixels(8400), twipsToPixels(5000));
}

void frmBackupDirs::showModal(QWidget *parent) {
  frmBackupDirs window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmBackupDirs::showCaption() {
  setWindowTitle(QStringLiteral("Directories for file backups; ") +
                 QDir::toNativeSeparators(G().settings.text(line::BackupFoldersFile)));
}

void frmBackupDirs::showCount() { Label2->setText(QString::number(ListView1->topLevelItemCount())); }

void frmBackupDirs::addRow(const BackupFolderRow &row) {
  auto *item = new QTreeWidgetItem(ListView1, {row.source, row.target});
  ListView1->setCurrentItem(item);
}

QList<BackupFolderRow> frmBackupDirs::rows() const {
  QList<BackupFolderRow> list;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    list.append({ListView1->topLevelItem(i)->text(0), ListView1->topLevelItem(i)->text(1)});
  return list;
}

void frmBackupDirs::FillList() {
  const QString path = G().settings.text(line::BackupFoldersFile);
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path), mb::OkOnly | mb::Exclamation);
    } else {
      const BackupFolderList list = parseBackupFolderList(file.read(1 << 20));
      G().BackupFolders = list.entries;
      QStringList notes;
      if (list.withoutBar > 0)
        notes << QString::number(list.withoutBar) + QStringLiteral(" line(s) without \"|\" were left out.");
      if (list.beyondLimit > 0)
        notes << QStringLiteral("Only the first 72 entries are used; ") + QString::number(list.beyondLimit) +
                     QStringLiteral(" more were left out.");
      if (!notes.isEmpty())
        msgBox(QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + notes.join(QStringLiteral("\r\n")),
               mb::OkOnly | mb::Exclamation);
    }
  }
  ListView1->clear();
  for (const QString &entry : G().BackupFolders)
    if (!entry.isEmpty()) new QTreeWidgetItem(ListView1, {backupFolderRow(entry).source, backupFolderRow(entry).target});
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  showCount();
}

bool frmBackupDirs::SaveList() {
  const QString path = G().settings.text(line::BackupFoldersFile);
  QString error;
  if (path.isEmpty() || !writeWholeFile(path, backupFolderListBytes(rows()), &error)) {
    ReportFileError(path, false, error, true);
    return false;
  }
  FillList();
  return true;
}

QString frmBackupDirs::askFolder() {
  QTreeWidgetItem *item = ListView1->currentItem();
  const QString start = item ? item->text(0) : QString();
  return PickFolderFromTree(this, QStringLiteral("Choose a folder"), start);
}

void frmBackupDirs::Source() {
  if (ListView1->topLevelItemCount() >= kBackupFolderRows) {
    // A row beyond the 72nd would be written but never read back.
    msgBox(QStringLiteral("The list holds 72 folders at most."), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString folder = askFolder();
  if (folder.isEmpty()) return;
  addRow({QDir::cleanPath(folder), QString()});
  showCount();
}

void frmBackupDirs::Target() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const QString folder = askFolder();
  if (!folder.isEmpty()) item->setText(1, QDir::cleanPath(folder));
}

void frmBackupDirs::Open() {
  const QString path = PickFileFromTree(this, QStringLiteral("Get backup list from disk"), kBackupListPattern,
                                        G().settings.text(line::BackupFoldersFile), false);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  G().settings.set(line::BackupFoldersFile, path);
  FillList();
  showCaption();
}

void frmBackupDirs::Save() {
  const QString path = PickFileFromTree(this, QStringLiteral("Save list to disk"), kBackupListPattern,
                                        G().settings.text(line::BackupFoldersFile), true);
  if (path.isEmpty()) return;
  G().settings.set(line::BackupFoldersFile, path);
  SaveList();
  showCaption();
}

void frmBackupDirs::DeleteItem() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  delete item;
  showCount();
}

void frmBackupDirs::EmptyGrid() {
  if (msgBox(QStringLiteral("Clear all entries in list?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  G().BackupFolders.clear();
  ListView1->clear();
  Label2->setText(QStringLiteral("0"));
}

void frmBackupDirs::Explorer() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (item) ExploreFolder(item->text(0));
}

void frmBackupDirs::GeneralBackup() { frmBackup::showModal(this); }

void frmBackupDirs::Info() {
  ShowFileInfo(G().settings.text(line::BackupFoldersFile),
               ActiveDocument() ? ActiveDocument()->TXTextControl1 : nullptr);
}

void frmBackupDirs::finishClosing() {
  if (!closed_) {
    closed_ = true;
    const QString path = G().settings.text(line::BackupFoldersFile);
    if (!path.isEmpty()) {
      SaveList();
    } else if (ListView1->topLevelItemCount() > 0) {
      // Rows but no list file yet: ask for a name rather than report a
      // failure; a cancelled choice keeps the rows for this run only.
      Save();
      if (G().settings.text(line::BackupFoldersFile).isEmpty()) {
        QStringList entries;
        for (const BackupFolderRow &r : rows()) entries.append(r.source + QLatin1Char('|') + r.target);
        G().BackupFolders = entries;
      }
    }
    G().settings.set(kBackupDirsWidthLine, pixelsToTwips(width()));
    G().settings.set(kBackupDirsHeightLine, pixelsToTwips(height()));
  }
}

void frmBackupDirs::closeEvent(QCloseEvent *event) {
  finishClosing();
  QDialog::closeEvent(event);
}

void frmBackupDirs::done(int result) {
  finishClosing();
  QDialog::done(result);
}

bool frmBackupDirs::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.shift == 0 && k.key == vk::F5) return Source(), true;
    if (k.shift == 0 && k.key == vk::F6) return Target(), true;
    if (k.shift == 0 && k.key == vk::Delete) return DeleteItem(), true;
    if (k.shift == 0 && k.key == vk::Escape) return close(), true;
    if (k.shift == 3 && k.key == vk::F1) return Host::current().runSmallExplorer(FolderOfActiveText()), true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmBackupDirs::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  ListView1->setFocus();
}

void frmBackupDirs::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitListColumns(ListView1, {469, 469});
}

}  // namespace vh::scribe
