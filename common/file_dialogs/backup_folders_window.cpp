#include "common/file_dialogs/backup_folders_window.h"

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
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/flow_layout.h"

namespace vh {

namespace {
const QString kBackupListPattern = QStringLiteral("*.bkp");

BackupFoldersForm &formSlot() {
  static BackupFoldersForm form;
  return form;
}

QString entryOf(const BackupFolderRow &row) { return row.source + QLatin1Char('|') + row.target; }
}  // namespace

void setBackupFoldersForm(BackupFoldersForm form) { formSlot() = std::move(form); }
const BackupFoldersForm &backupFoldersForm() { return formSlot(); }

BackupFolderList parseBackupFolderList(const QByteArray &bytes, int maxEntries) {
  BackupFolderList list;
  for (const QString &line : splitListLines(bytes)) {
    if (line.isEmpty()) continue;
    if (!line.contains(QLatin1Char('|'))) {
      ++list.withoutBar;
      list.linesWithoutBar.append(line);
      continue;
    }
    if (maxEntries > 0 && list.entries.size() >= maxEntries) {
      ++list.beyondLimit;
      list.linesBeyondLimit.append(line);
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
  for (const BackupFolderRow &r : rows) lines.append(entryOf(r));
  return joinListLines(lines);
}

void forgetBackupSource(QStringList &table, const QString &source) {
  for (QString &entry : table) {
    const qsizetype bar = entry.indexOf(QLatin1Char('|'));
    if (bar >= 0 && entry.left(bar).trimmed() == source) entry.clear();
  }
}

void sortListByColumn(QTreeWidget *list, int column) {
  QHeaderView *header = list->header();
  const Qt::SortOrder order = header->isSortIndicatorShown() && header->sortIndicatorSection() == column &&
                                      header->sortIndicatorOrder() == Qt::AscendingOrder
                                  ? Qt::DescendingOrder
                                  : Qt::AscendingOrder;
  list->sortItems(column, order);
  header->setSortIndicator(column, order);
  header->setSortIndicatorShown(true);
}

void fitListColumns(QTreeWidget *list, std::initializer_list<int> perMille) {
  const int w = list->viewport()->width();
  int column = 0;
  for (int part : perMille) list->setColumnWidth(column++, w * part / 1000);
}

frmBackupDirs::frmBackupDirs(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmBackupDirs"));
  const BackupFoldersForm &form = backupFoldersForm();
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
  if (form.generalBackup) menuItem("mnuBackup", QStringLiteral("&General backup"), [this] { GeneralBackup(); });
  menuItem("mnuInfo", QStringLiteral("&Info"), [this] { Info(); });
  menuItem("mnuOpen", QStringLiteral("&Open"), [this] { Open(); });
  menuItem("mnuSave", QStringLiteral("&Save"), [this] { Save(); });
  menuItem("mnuSource", QStringLiteral("So&urce"), [this] { Source(); });
  menuItem("mnuTarget", QStringLiteral("&Target"), [this] { Target(); });
  // The buttons wrap onto a further row rather than cut their captions.
  auto *buttons = new FlowLayout(nullptr, 4);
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
  if (form.generalBackup) button("cmdBackup", QStringLiteral("General backup"), [this] { GeneralBackup(); });
  button("cmdInfo", QStringLiteral("Info"), [this] { Info(); });
  button("cmdCentreScreen", QStringLiteral("Resize"), [this] { CentreFormOnMain(this, 1); });
  button("cmdCLose", QStringLiteral("Close"), [this] { close(); });
  layout->addLayout(buttons);
  if (!form.useGeneralRole.isEmpty()) {
    chkUseGeneralBackupDir = objectNamed(
        new QCheckBox(QStringLiteral("Use general backup directory for all files not in directories below"), this),
        "chkUseGeneralBackupDir");
    const QString role = form.useGeneralRole;
    chkUseGeneralBackupDir->setChecked(Host::current().setting(role, 0).toInt() == 1);
    connect(chkUseGeneralBackupDir, &QCheckBox::toggled, this,
            [role](bool on) { Host::current().setSetting(role, on ? 1 : 0); });
    layout->addWidget(chkUseGeneralBackupDir);
  }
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
  const Host &host = Host::current();
  const int w = form.widthRole.isEmpty() ? 0 : host.setting(form.widthRole, 0).toInt();
  const int h = form.heightRole.isEmpty() ? 0 : host.setting(form.heightRole, 0).toInt();
  resize(twipsToPixels(std::max(w, 8400)), twipsToPixels(std::max(h, 5000)));
  setMinimumSize(twipsToPixels(8400), twipsToPixels(5000));
}

void frmBackupDirs::showModal(QWidget *parent) {
  frmBackupDirs window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

QStringList &frmBackupDirs::table() const {
  static QStringList none;
  return backupFoldersForm().table ? backupFoldersForm().table() : none;
}

QString frmBackupDirs::listFile() const {
  return Host::current().setting(backupFoldersForm().listFileRole, QString()).toString();
}

void frmBackupDirs::showCaption() {
  setWindowTitle(QStringLiteral("Directories for file backups; ") + QDir::toNativeSeparators(listFile()));
}

void frmBackupDirs::showCount() { Label2->setText(QString::number(ListView1->topLevelItemCount())); }

void frmBackupDirs::addRow(const BackupFolderRow &row) {
  auto *item = new QTreeWidgetItem(ListView1, {row.source, row.target});
  ListView1->setCurrentItem(item);
  changed_ = true;
}

QList<BackupFolderRow> frmBackupDirs::rows() const {
  QList<BackupFolderRow> list;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    list.append({ListView1->topLevelItem(i)->text(0), ListView1->topLevelItem(i)->text(1)});
  return list;
}

void frmBackupDirs::FillList() {
  const QString path = listFile();
  const int maxRows = backupFoldersForm().maxRows;
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path), mb::OkOnly | mb::Exclamation);
    } else {
      const BackupFolderList list = parseBackupFolderList(file.readAll(), maxRows);
      table() = list.entries;
      keptLines_ = list.linesBeyondLimit + list.linesWithoutBar;
      QStringList notes;
      if (list.withoutBar > 0)
        notes << QString::number(list.withoutBar) +
                     QStringLiteral(" line(s) without \"|\" are not shown; they stay in the file.");
      if (list.beyondLimit > 0)
        notes << QStringLiteral("Only the first %1 entries are used; ").arg(maxRows) +
                     QString::number(list.beyondLimit) + QStringLiteral(" more are not shown; they stay in the file.");
      if (!notes.isEmpty())
        msgBox(QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + notes.join(QStringLiteral("\r\n")),
               mb::OkOnly | mb::Exclamation);
    }
  }
  ListView1->clear();
  for (const QString &entry : table())
    if (!entry.isEmpty()) new QTreeWidgetItem(ListView1, {backupFolderRow(entry).source, backupFolderRow(entry).target});
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  showCount();
}

bool frmBackupDirs::SaveList() {
  const QString path = listFile();
  QString error;
  QByteArray bytes = backupFolderListBytes(rows());
  bytes += joinListLines(keptLines_);
  if (path.isEmpty() || !writeWholeFile(path, bytes, &error)) {
    if (backupFoldersForm().reportFailedSave)
      backupFoldersForm().reportFailedSave(path, error);
    else
      msgBox(QStringLiteral("The list of backup folders could not be saved:\r\n\r\n") + QDir::toNativeSeparators(path) +
                 QStringLiteral("\r\n\r\n") + error,
             mb::OkOnly | mb::Exclamation);
    return false;
  }
  changed_ = false;
  FillList();
  return true;
}

QString frmBackupDirs::askFolder(const QString &title) {
  QTreeWidgetItem *item = ListView1->currentItem();
  const QString start = item ? item->text(0) : QString();
  if (backupFoldersForm().pickFolder) return backupFoldersForm().pickFolder(this, title, start);
  return BrowseForFolderPath(title);
}

QString frmBackupDirs::askFile(const QString &title, bool save) {
  if (backupFoldersForm().pickFile) return backupFoldersForm().pickFile(this, title, kBackupListPattern, listFile(), save);
  const QString before = QDir::currentPath();
  const std::optional<QString> chosen = pickTextWindowFile({save, kBackupListPattern, title, listFile(), QString()});
  QDir::setCurrent(before);
  return chosen ? *chosen : QString();
}

void frmBackupDirs::Source() {
  const int maxRows = backupFoldersForm().maxRows;
  if (maxRows > 0 && ListView1->topLevelItemCount() >= maxRows) {
    // A row beyond the limit would be written but never read back.
    msgBox(QStringLiteral("The list holds %1 folders at most.").arg(maxRows), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString folder = askFolder(QStringLiteral("Select source folder"));
  if (folder.isEmpty()) return;
  addRow({QDir::cleanPath(folder), QString()});
  showCount();
}

void frmBackupDirs::Target() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const QString folder = askFolder(QStringLiteral("Select target folder"));
  if (folder.isEmpty()) return;
  // A backup beside the texts it keeps is lost with that folder, and only
  // its name would stand between it and the text itself.
  if (QDir::cleanPath(folder) == item->text(0) || pathsReachOneFile(folder, item->text(0))) {
    msgBox(QStringLiteral("The target folder is the source folder itself:\r\n\r\n") + QDir::toNativeSeparators(folder) +
               QStringLiteral("\r\n\r\nThe backups of a folder go into another folder."),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  item->setText(1, QDir::cleanPath(folder));
  changed_ = true;
}

void frmBackupDirs::Open() {
  const QString path = askFile(backupFoldersForm().openTitle, false);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  // The rows shown are the user's work: they go to their list's file, as
  // closing would write them, before another list takes their place.
  if (changed_ && ListView1->topLevelItemCount() > 0) {
    if (listFile().isEmpty()) Save();
    else SaveList();
    if (changed_) return;
  }
  Host::current().setSetting(backupFoldersForm().listFileRole, path);
  FillList();
  changed_ = false;
  showCaption();
}

void frmBackupDirs::Save() {
  const QString path = askFile(QStringLiteral("Save list to disk"), true);
  if (path.isEmpty()) return;
  Host &host = Host::current();
  const QString before = listFile();
  host.setSetting(backupFoldersForm().listFileRole, path);
  // A list that could not be written there is not the list: the next start
  // would read nothing from that name, while the old list holds the pairs.
  if (!SaveList()) host.setSetting(backupFoldersForm().listFileRole, before);
  showCaption();
}

void frmBackupDirs::DeleteItem() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  // Only the entries of this very folder go from the table, not those of
  // folders whose names merely hold it.
  forgetBackupSource(table(), item->text(0));
  delete item;
  changed_ = true;
  showCount();
}

void frmBackupDirs::EmptyGrid() {
  if (msgBox(QStringLiteral("Clear all entries in list?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  table().clear();
  keptLines_.clear();
  ListView1->clear();
  changed_ = true;
  Label2->setText(QStringLiteral("0"));
}

void frmBackupDirs::Explorer() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (item) ExploreFolder(item->text(0));
}

void frmBackupDirs::GeneralBackup() {
  if (backupFoldersForm().generalBackup) backupFoldersForm().generalBackup(this);
}

void frmBackupDirs::Info() {
  if (backupFoldersForm().showInfo) backupFoldersForm().showInfo(listFile());
}

void frmBackupDirs::finishClosing() {
  if (closed_) return;
  closed_ = true;
  const BackupFoldersForm &form = backupFoldersForm();
  if (changed_) {
    if (!listFile().isEmpty()) {
      SaveList();
    } else if (ListView1->topLevelItemCount() > 0 && form.askNameOnClosing) {
      // Rows but no list file yet: ask for a name rather than report a
      // failure; a cancelled choice keeps the rows for this run only.
      Save();
    }
    if (changed_) {
      QStringList entries;
      for (const BackupFolderRow &r : rows()) entries.append(entryOf(r));
      table() = entries;
    }
  }
  Host &host = Host::current();
  if (!form.widthRole.isEmpty()) host.setSetting(form.widthRole, pixelsToTwips(width()));
  if (!form.heightRole.isEmpty()) host.setSetting(form.heightRole, pixelsToTwips(height()));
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
    if (k.shift == 3 && k.key == vk::F1) {
      Host &host = Host::current();
      return host.runSmallExplorer(host.folderOfActiveText()), true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmBackupDirs::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  fitListColumns(ListView1, {469, 469});
  ListView1->setFocus();
}

void frmBackupDirs::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitListColumns(ListView1, {469, 469});
}

}  // namespace vh
