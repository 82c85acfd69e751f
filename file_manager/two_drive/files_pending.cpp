#include "file_manager/two_drive/files_pending.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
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
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/whole_copy.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/file_dispatch.h"

namespace vh::shelver {

namespace {
QString pendingFolderForm(QString folder) {
  if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder;
}
const QString kPendingListRole = QStringLiteral("FilesPending.ListFile");
const QString kPendingAutoLoadRole = QStringLiteral("FilesPending.AutoLoad");
}  // namespace

QString PendingEntry::sourcePath() const { return pendingFolderForm(sourceFolder) + sourceName; }

QString pendingTargetNameProblem(const QString &name) {
  if (name.isEmpty()) return QStringLiteral("The target name is empty.");
  if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')) || name.contains(QChar(0)))
    return QStringLiteral("A target name cannot hold a line break.");
  if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String(".") ||
      name == QLatin1String(".."))
    return QStringLiteral("A target name is a file name without a folder: it cannot hold \"/\" or \"\\\" nor be \".\" or \"..\".");
  return QString();
}

PendingListRead parsePendingList(const QByteArray &bytes) {
  PendingListRead read;
  const QStringList lines = splitListLines(bytes);
  for (qsizetype i = 0; i < lines.size(); i += 5) {
    PendingEntry e;
    QString *fields[] = {&e.sourceName, &e.targetName, &e.sourceFolder, &e.size, &e.modified};
    for (int f = 0; f < 5 && i + f < lines.size(); ++f) *fields[f] = lines.at(i + f);
    if (!pendingTargetNameProblem(e.targetName).isEmpty() || !pendingTargetNameProblem(e.sourceName).isEmpty()) {
      read.refused << (e.sourceName.isEmpty() ? e.targetName : e.sourceName);
      continue;
    }
    read.entries << e;
  }
  return read;
}

QStringList pendingListLines(const QList<PendingEntry> &entries) {
  QStringList lines;
  for (const PendingEntry &e : entries) lines << e.sourceName << e.targetName << pendingFolderForm(e.sourceFolder) << e.size << e.modified;
  return lines;
}

QStringList pastedPendingPaths(const QString &text) {
  QStringList paths;
  for (QString line : text.split(QLatin1Char('\n'))) {
    while (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (!line.isEmpty()) paths << line;
  }
  return paths;
}

PendingEntry pendingEntryOfPath(const QString &path) {
  PendingEntry e;
  const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
  e.sourceName = path.mid(cut + 1);
  e.targetName = e.sourceName;
  e.sourceFolder = path.left(cut + 1);
  const QFileInfo info(path);
  if (info.exists()) {
    e.size = formatCount(double(info.size()), QStringLiteral("###,###,###"));
    e.modified = formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yy  hh:mm"));
  }
  return e;
}

// --- The window ---

frmFilesPending::frmFilesPending(FilesPendingServices services, QWidget *parent)
    : QDialog(parent), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmFilesPending"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setColumnCount(5);
  ListView1->setHeaderLabels({QStringLiteral("Source"), QStringLiteral("Target"), QStringLiteral("Source path"),
                              QStringLiteral("Size"), QStringLiteral("Modified")});
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->installEventFilter(this);
  ListView1->header()->setSectionsClickable(true);
  ListView1->setSortingEnabled(false);
  lblSourceName = new QLabel(this);
  lblSourceName->setObjectName(QStringLiteral("lblSourceName"));
  cmdTargetName = new QPushButton(QStringLiteral("&Target name"), this);
  cmdTargetName->setObjectName(QStringLiteral("cmdTargetName"));
  txtTargetName = new QLineEdit(this);
  txtTargetName->setObjectName(QStringLiteral("txtTargetName"));
  txtTargetName->installEventFilter(this);
  // The box in hand stands out from the list.
  txtTargetName->setStyleSheet(QStringLiteral("QLineEdit:focus { background: #F7F2F3; }"));
  menuBar = new QMenuBar(this);

  using K = QKeySequence;
  auto add = [this](QMenu *menu, const char *caption, const QKeySequence &key, std::function<void()> run) {
    QAction *a = menu->addAction(QString::fromLatin1(caption));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, std::move(run));
    actions_.insert(a->text(), a);
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  add(file, "&Open list", K(Qt::CTRL | Qt::Key_O), [this] { OpenPendingList(); });
  add(file, "&Save list", K(Qt::CTRL | Qt::Key_S), [this] { SavePendingList(); });
  add(file, "&Info on list", K(Qt::CTRL | Qt::Key_I), [this] { InfoOnList(); });
  add(file, "&Load list at start", K(Qt::CTRL | Qt::Key_L), [this] { ToggleAutoLoad(); });
  add(file, "E&xit", K(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  add(edit, "&View file    ( SpaceBar )", {}, [this] { ViewSelectedFile(); });
  add(edit, "&Open file with ...    ( Alt-Backspace )", {}, [this] { OpenSelectedWith(); });
  add(edit, "Select &all", K(Qt::CTRL | Qt::Key_A), [this] { CheckAll(true); });
  add(edit, "&Deselect all", K(Qt::CTRL | Qt::Key_D), [this] { CheckAll(false); });
  add(edit, "&Empty list", K(Qt::CTRL | Qt::Key_E), [this] { EmptyList(); });
  add(edit, "&Remove item(s) from list", K(Qt::SHIFT | Qt::Key_Delete), [this] { RemoveCheckedEntries(); });
  add(edit, "Cop&y list to clipboard", K(Qt::CTRL | Qt::Key_Y), [this] { CopyListToClipboard(); });
  QMenu *copy = menuBar->addMenu(QStringLiteral("Copy/&paste"));
  add(copy, "Copy &TO list", K(Qt::Key_F5), [this] { CopyToList(); });
  add(copy, "Copy &FROM list", K(Qt::CTRL | Qt::Key_F5), [this] { CopyCheckedEntries(1); });
  add(copy, "Copy &DIRECTLY from list", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F5), [this] { CopyCheckedEntries(0); });
  add(copy, "Paste from clip&board", K(Qt::CTRL | Qt::Key_B), [this] { PasteFromClipboard(); });
  QMenu *programs = menuBar->addMenu(QStringLiteral("P&rograms"));
  add(programs, "Windows E&xplorer", K(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), [this] {
    if (services_.explore && !selectedFolder().isEmpty()) services_.explore(selectedFolder());
  });
  add(programs, "&Small Explorer", K(Qt::CTRL | Qt::Key_F1), [this] {
    if (services_.smallExplorer && !selectedFolder().isEmpty()) services_.smallExplorer(selectedFolder());
  });
  add(programs, "&Load program(s)", K(Qt::Key_F9), [this] {
    if (services_.programGroups) services_.programGroups();
  });

  mnuPopupMenu = new QMenu(this);
  auto popup = [this](const char *caption, const char *command) {
    QAction *a = mnuPopupMenu->addAction(QString::fromLatin1(caption));
    QAction *target = actions_.value(QString::fromLatin1(command));
    connect(a, &QAction::triggered, target, &QAction::trigger);
  };
  popup("Copy &TO list", "Copy &TO list");
  popup("Copy &FROM list", "Copy &FROM list");
  popup("Copy &DIRECTLY", "Copy &DIRECTLY from list");
  mnuPopupMenu->addSeparator();
  popup("Paste from clip&board", "Paste from clip&board");
  popup("Cop&y list to clipboard", "Cop&y list to clipboard");
  mnuPopupMenu->addSeparator();
  popup("&View file", "&View file    ( SpaceBar )");
  popup("&Open file with ...", "&Open file with ...    ( Alt-Backspace )");
  mnuPopupMenu->addSeparator();
  popup("&Open list", "&Open list");
  popup("&Save list", "&Save list");
  popup("&Info on list", "&Info on list");
  connect(ListView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopupMenu->popup(ListView1->viewport()->mapToGlobal(at)); });

  connect(cmdTargetName, &QPushButton::clicked, this, [this] { ApplyTargetName(); });
  connect(ListView1, &QTreeWidget::currentItemChanged, this, [this] {
    if (!firstActivation_) showSelection();
  });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (ListView1->topLevelItemCount() < 2) return;
    const Qt::SortOrder order = ListView1->header()->sortIndicatorSection() == column &&
                                        ListView1->header()->sortIndicatorOrder() == Qt::AscendingOrder
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    ListView1->sortItems(column, order);
    ListView1->header()->setSortIndicator(column, order);
  });

  auto *bar = new QHBoxLayout;
  bar->addWidget(lblSourceName, 1);
  bar->addWidget(cmdTargetName);
  bar->addWidget(txtTargetName, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(bar);
  layout->addWidget(ListView1, 1);
  const int w = ListView1->fontMetrics().averageCharWidth();
  for (int c = 0; c < 5; ++c) ListView1->setColumnWidth(c, w * (c == 2 ? 28 : c == 3 ? 10 : 18));
  resize(900, 320);
  SetCaption();
}

QAction *frmFilesPending::action(const QString &caption) const { return actions_.value(caption); }

QString frmFilesPending::listFile() const {
  const QString set = Host::current().setting(kPendingListRole, QString()).toString();
  return set.isEmpty() ? QDir(programFolder()).filePath(QStringLiteral("FilesPending.lst")) : set;
}

void frmFilesPending::SetCaption() {
  QString caption = QStringLiteral("Files pending copy operation");
  if (listLoaded_) caption += QStringLiteral("   ( ") + QDir::toNativeSeparators(listFile()) + QStringLiteral(" )");
  setWindowTitle(caption);
}

void frmFilesPending::addEntry(const PendingEntry &e) {
  auto *item = new QTreeWidgetItem(ListView1, QStringList{e.sourceName, e.targetName, pendingFolderForm(e.sourceFolder), e.size, e.modified});
  ++added_;
  item->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(added_)));
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, Qt::Unchecked);
  item->setIcon(0, style()->standardIcon(QFileInfo::exists(e.sourcePath()) ? QStyle::SP_FileIcon
                                                                             : QStyle::SP_MessageBoxWarning));
}

QList<PendingEntry> frmFilesPending::entries() const {
  QList<PendingEntry> list;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *it = ListView1->topLevelItem(i);
    list << PendingEntry{it->text(0), it->text(1), it->text(2), it->text(3), it->text(4)};
  }
  return list;
}

QList<int> frmFilesPending::checkedRows() const {
  QList<int> rows;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) rows << i;
  return rows;
}

void frmFilesPending::setChecked(int row, bool on) {
  if (QTreeWidgetItem *it = ListView1->topLevelItem(row)) it->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

QString frmFilesPending::selectedFolder() const {
  const QTreeWidgetItem *it = ListView1->currentItem();
  return it ? it->text(2) : QString();
}

void frmFilesPending::showSelection() {
  const QTreeWidgetItem *it = ListView1->currentItem();
  lblSourceName->setText(it ? it->text(0) : QString());
  txtTargetName->setText(it ? it->text(1) : QString());
}

void frmFilesPending::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  if (Host::current().setting(kPendingAutoLoadRole, 0).toInt() == 1) ReadPendingList(listFile());
  ListView1->setFocus();
  firstActivation_ = false;
}

void frmFilesPending::CopyToList() {
  if (!services_.mainSelection) return;
  for (const PendingEntry &e : services_.mainSelection()) addEntry(e);
}

void frmFilesPending::PasteFromClipboard() {
  QStringList refused;
  for (const QString &path : pastedPendingPaths(QApplication::clipboard()->text())) {
    const PendingEntry e = pendingEntryOfPath(path);
    // A lone CR inside a line would split the entry in the list file.
    if (!pendingTargetNameProblem(e.sourceName).isEmpty()) {
      refused << path;
      continue;
    }
    addEntry(e);
  }
  if (!refused.isEmpty())
    msgBox(QStringLiteral("These lines of the clipboard do not name a file and were not added:\r\n\r\n") +
               refused.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
}

void frmFilesPending::OpenPendingList() {
  if (!services_.pickFile) return;
  const QString picked = services_.pickFile(QStringLiteral("Load list file from disk"),
                                            QStringLiteral("*.lst;*.txt;*.asc"), listFile(), false);
  if (picked.isEmpty()) return;
  Host::current().setSetting(kPendingListRole, picked);
  ReadPendingList(picked);
}

void frmFilesPending::ReadPendingList(const QString &path) {
  if (!QFileInfo::exists(path)) {
    ShowCannotLocate(path);
    return;
  }
  if (ListView1->topLevelItemCount() > 0) {
    const int answer = msgBox(QStringLiteral("Clear table before loading one from disk?"), mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) ListView1->clear();
  }
  QByteArray bytes;
  QString error;
  if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok || !isListFileBytes(bytes)) {
    msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly);
    return;
  }
  const PendingListRead read = parsePendingList(bytes);
  for (const PendingEntry &e : read.entries) addEntry(e);
  if (!read.refused.isEmpty())
    msgBox(QStringLiteral("These entries of the list name a target outside the target folder and were left out:\r\n\r\n") +
               read.refused.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
  listLoaded_ = true;
  SetCaption();
}

void frmFilesPending::SavePendingList() {
  if (!services_.pickFile) return;
  const QString picked = services_.pickFile(QString(), QStringLiteral("*.lst;*.txt;*.asc"), listFile(), true);
  if (picked.isEmpty()) return;
  Host::current().setSetting(kPendingListRole, picked);
  WritePendingList(picked);
}

bool frmFilesPending::WritePendingList(const QString &path) {
  QString error;
  if (!writeListFile(path, pendingListLines(entries()), &error)) {
    ReportFailedSave(path, error);
    return false;
  }
  listLoaded_ = true;
  SetCaption();
  return true;
}

void frmFilesPending::CopyCheckedEntries(int mode) {
  const QList<int> rows = checkedRows();
  if (rows.isEmpty()) return;
  QString targetFolder;
  if (mode == 1) {
    if (!services_.chooseTarget) return;
    targetFolder = services_.chooseTarget(int(rows.size()));
    if (targetFolder.isEmpty()) return;
  } else {
    const QString folder = services_.mainFolder ? services_.mainFolder() : QString();
    if (msgBox(QStringLiteral("Copy ") + QString::number(rows.size()) +
                   QStringLiteral(" files to this target directory ?\t\r\n\r\n") + folder + QStringLiteral("\r\n"),
               mb::YesNo | mb::Question) != mb::Yes)
      return;
    targetFolder = folder;
  }
  targetFolder = pendingFolderForm(targetFolder);
  bool overwriteAll = false, skipAll = false;
  int copied = 0;
  QStringList passedOver, failed;
  // The folders copied between stay open while the rows share them: each
  // file is then found by its name, not along its whole path again.
  CopyFolders folders;
  folders.setTarget(targetFolder);
  // The rows after the one in hand whose target name is free are copied
  // ahead, several at once, from the folder in hand; each copy takes its
  // name only at its row's turn, and none is made ahead of a row that will
  // ask, so a Cancel or No leaves the target as one copy after another did.
  CopiesAhead ahead;
  const CopiesAhead::Plan plan = [&](qsizetype j) {
    CopiesAhead::Planned p;
    if (j >= rows.size()) return p;
    const QTreeWidgetItem *next = ListView1->topLevelItem(rows.at(j));
    if (pendingFolderForm(next->text(2)) != folders.source().path) return p;
    p.name = next->text(0);
    p.targetName = next->text(1);
    if (!pendingTargetNameProblem(p.targetName).isEmpty()) {
      p.kind = CopiesAhead::Planned::PassOver;
      return p;
    }
    // A target there (the overwrite question) or no source (whether to go
    // on) asks at its turn.
    if (folders.targetExists(p.targetName)) return p;
    p.size = folders.sourceSize(p.name);
    if (p.size >= 0) p.kind = CopiesAhead::Planned::Take;
    return p;
  };
  for (qsizetype i = 0; i < rows.size(); ++i) {
    const QTreeWidgetItem *it = ListView1->topLevelItem(rows.at(i));
    const QString folder = pendingFolderForm(it->text(2));
    const QString source = folder + it->text(0);
    const QString targetName = it->text(1);
    if (const QString problem = pendingTargetNameProblem(targetName); !problem.isEmpty()) {
      failed << source + QStringLiteral("  (") + problem + QLatin1Char(')');
      continue;
    }
    QString target = targetFolder + targetName;
    // The overwrite question may give the copy a new name of its own.
    QString copyName = targetName;
    const auto goOnWithoutIt = [&source] {
      return msgBox(QStringLiteral("Cannot find this file:\r\n\r\n\"") + source +
                        QStringLiteral("\"\r\n\r\nContinue copying from table?"),
                    mb::YesNo | mb::Exclamation) == mb::Yes;
    };
    // A missing source is told by the copy itself where no target is in
    // the way, which spares a look at every source beforehand; the target
    // is looked up by its name in the folder held open.
    if (folders.targetExists(targetName)) {
      ahead.giveUp();
      const QFileInfo sourceInfo(source), targetInfo(target);
      if (!sourceInfo.exists()) {
        if (!goOnWithoutIt()) break;
        continue;
      }
      // A copy onto the source itself would only destroy it.
      if (sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath()) {
        passedOver << source;
        continue;
      }
      if (!overwriteAll) {
        if (skipAll) continue;
        const OverwriteChoice choice = frmAskCopyMove::ask(source, target, this, true);
        if (choice == OverwriteChoice::Cancel) break;
        if (choice == OverwriteChoice::No) continue;
        if (choice == OverwriteChoice::NoToAll) {
          skipAll = true;
          continue;
        }
        if (choice == OverwriteChoice::YesToAll) overwriteAll = true;
        copyName = QFileInfo(target).fileName();
        if (QFileInfo(target).canonicalFilePath() == sourceInfo.canonicalFilePath()) {
          passedOver << source;
          continue;
        }
      }
    }
    folders.setSource(folder);
    const WholeCopyResult r = ahead.copyAtTurn(folders, i, it->text(0), copyName, plan);
    if (r.ok) {
      ++copied;
    } else if (r.vanished) {
      ahead.giveUp();
      if (!goOnWithoutIt()) break;
    } else {
      failed << source + QStringLiteral("  (") + r.error + QLatin1Char(')');
    }
  }
  ahead.giveUp();
  if (!passedOver.isEmpty() || !failed.isEmpty()) {
    QString text;
    if (!passedOver.isEmpty())
      text += QStringLiteral("These files lie in the target directory already and were not copied onto themselves:\r\n\r\n") +
              passedOver.join(QStringLiteral("\r\n"));
    if (!failed.isEmpty())
      text += (text.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) +
              QStringLiteral("These files could not be copied:\r\n\r\n") + failed.join(QStringLiteral("\r\n"));
    msgBox(text, mb::OkOnly | mb::Exclamation);
  }
  if (copied == 0) return;
  if (mode == 1) {
    if (msgBox(QString::number(copied) + QStringLiteral(" files copied. View target directory with Windows Explorer?"),
               mb::YesNo | mb::Question) == mb::Yes &&
        services_.explore)
      services_.explore(targetFolder);
  } else if (services_.mainReread) {
    services_.mainReread();
  }
}

void frmFilesPending::CopyListToClipboard() {
  QStringList paths;
  for (const PendingEntry &e : entries()) paths << e.sourcePath();
  if (paths.isEmpty()) {
    msgBox(QStringLiteral("No items in list."), mb::OkOnly | mb::Information);
    return;
  }
  QApplication::clipboard()->setText(paths.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

void frmFilesPending::ViewSelectedFile() {
  const QTreeWidgetItem *it = ListView1->currentItem();
  if (it && services_.viewFile) services_.viewFile(pendingFolderForm(it->text(2)) + it->text(0));
}

void frmFilesPending::OpenSelectedWith() {
  const QTreeWidgetItem *it = ListView1->currentItem();
  const QString file = it ? pendingFolderForm(it->text(2)) + it->text(0) : QString();
  if (file.isEmpty() || !QFileInfo::exists(file)) {
    ShowCannotLocate(file);
    return;
  }
  if (services_.openWith) services_.openWith(file);
}

void frmFilesPending::ApplyTargetName() {
  QTreeWidgetItem *it = ListView1->currentItem();
  if (!it) return;
  const QString name = txtTargetName->text();
  const QString problem = pendingTargetNameProblem(name);
  if (!problem.isEmpty()) {
    msgBox(problem + QStringLiteral("\r\n\r\n") + name, mb::OkOnly | mb::Exclamation);
    txtTargetName->setFocus();
    return;
  }
  it->setText(1, name);
  ListView1->setFocus();
}

void frmFilesPending::RemoveCheckedEntries() {
  const QList<int> rows = checkedRows();
  if (rows.isEmpty()) {
    msgBox(QStringLiteral("No items selected in list."), mb::OkOnly | mb::Information);
    return;
  }
  if (msgBox(QStringLiteral("Remove [ ") + QString::number(rows.size()) + QStringLiteral(" ] items from list ?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  for (qsizetype i = rows.size() - 1; i >= 0; --i) delete ListView1->takeTopLevelItem(rows.at(i));
}

void frmFilesPending::EmptyList() {
  if (msgBox(QStringLiteral("Empty table ?"), mb::YesNo | mb::Question) == mb::Yes) ListView1->clear();
}

void frmFilesPending::CheckAll(bool on) {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) setChecked(i, on);
}

void frmFilesPending::InfoOnList() {
  QString text = QStringLiteral("No. of items:  ") + QString::number(ListView1->topLevelItemCount()) + QStringLiteral("\r\n\r\n");
  // The list file the settings name, whether or not this opening read it.
  const bool named = !Host::current().setting(kPendingListRole, QString()).toString().isEmpty();
  const QFileInfo info(listFile());
  if (!named || !info.exists()) {
    text += QStringLiteral("(file not saved yet)");
  } else {
    text += QStringLiteral("File name: ") + info.filePath() + QStringLiteral("\r\nModified: ") +
            formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm:ss")) + QStringLiteral("\r\nFile size: ") +
            formatCount(double(info.size()), QStringLiteral("###,###"));
  }
  if (msgBox(text + QStringLiteral("\r\n\r\nPut info into clipboard?"), mb::YesNo | mb::Information | mb::DefaultButton2) ==
      mb::Yes)
    QApplication::clipboard()->setText(text);
}

void frmFilesPending::ToggleAutoLoad() {
  Host &h = Host::current();
  const bool on = h.setting(kPendingAutoLoadRole, 0).toInt() == 1;
  const int answer = msgBox(QStringLiteral("Autoload list of files when window opens ?\t\r\n\r\nCurrent value: ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question);
  h.setSetting(kPendingAutoLoadRole, answer == mb::Yes ? 1 : 0);
}

void frmFilesPending::closeEvent(QCloseEvent *event) {
  if (!programClosing &&
      msgBox(QStringLiteral("Close \"Files pending\" window?\r\n\r\n( choose \"No\", then \"Ctrl-S\" to save the current list )"),
             mb::YesNo | mb::Question) != mb::Yes) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool frmFilesPending::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (watched == txtTargetName) {
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      ApplyTargetName();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      ListView1->setFocus();
      return true;
    }
    if (k->key() == Qt::Key_D && mods == (Qt::ControlModifier | Qt::AltModifier)) return ToggleDesktop(), true;
    if (k->key() == Qt::Key_X && mods == (Qt::ControlModifier | Qt::AltModifier)) {
      if (!selectedFolder().isEmpty()) ExploreFolder(selectedFolder(), this);
      return true;
    }
    if (k->key() == Qt::Key_U && (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier))) {
      QString text = txtTargetName->text();
      txtTargetName->setText(UnderscoreAndTitleCase(text, mods == Qt::ControlModifier ? 0 : 1));
      return true;
    }
    return false;
  }
  if (watched != ListView1) return false;
  const auto folder = selectedFolder();
  const bool ctrl = mods == Qt::ControlModifier, ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  switch (k->key()) {
    case Qt::Key_Delete:
      if (mods == Qt::NoModifier) return RemoveCheckedEntries(), true;
      break;
    case Qt::Key_Space:
      if (mods == Qt::NoModifier) return ViewSelectedFile(), true;
      break;
    case Qt::Key_F2:
      txtTargetName->setFocus();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (QTreeWidgetItem *it = ListView1->currentItem())
        it->setCheckState(0, it->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return true;
    case Qt::Key_C:
      if (ctrl) return CopyCheckedEntries(1), true;
      if (ctrlShift) return CopyCheckedEntries(0), true;
      break;
    case Qt::Key_F10:
      return CopyCheckedEntries(1), true;
    case Qt::Key_F12:
      return CopyCheckedEntries(0), true;
    case Qt::Key_Backspace:
      if (mods == Qt::AltModifier) return OpenSelectedWith(), true;
      break;
    case Qt::Key_F4:
      if (services_.findFiles) services_.findFiles(folder);
      return true;
    case Qt::Key_F:
      if (ctrl && services_.findText) return services_.findText(folder), true;
      break;
    case Qt::Key_R:
      if (ctrl && services_.recycleBin) return services_.recycleBin(), true;
      break;
    case Qt::Key_D:
      if (mods == (Qt::ControlModifier | Qt::AltModifier)) return ToggleDesktop(), true;
      break;
    case Qt::Key_F5:
      if (mods == (Qt::ControlModifier | Qt::AltModifier)) return OpenWebmail(), true;
      break;
    case Qt::Key_B:
      if (mods == Qt::AltModifier) return OpenInternetBrowser(), true;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace vh::shelver
