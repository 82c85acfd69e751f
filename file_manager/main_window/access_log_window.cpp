#include "file_manager/main_window/access_log_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/column_widths.h"
#include "file_manager/core/access_log.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

constexpr int kLogWindowLeft = 412, kLogWindowTop = 413, kLogWindowHeight = 414, kLogWindowWidth = 415;
const QString kLogCrLf = QStringLiteral("\r\n");

// Rows order by their texts as the user reads them, letter case aside.
class AccessLogRow : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem &other) const override {
    const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
    return text(c).compare(other.text(c), Qt::CaseInsensitive) < 0;
  }
};

qsizetype accessLogNameStart(const QString &path) {
  return std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1;
}

// Where a logged file lies now ("" when nowhere): as logged, else in its
// drive and drive-folder forms.
QString accessLogLocated(const QString &path) {
  if (path.isEmpty()) return {};
  if (QFileInfo::exists(nativeListPath(path))) return nativeListPath(path);
  QString asked = path;
  const QString found = LocateFileOnAnyDrive(asked);
  return !found.isEmpty() && QFileInfo::exists(found) ? found : QString();
}

QString accessLogNow() { return accessLogTime(QDateTime::currentDateTime()); }

}  // namespace

QString accessLogHelpText() {
  return QStringLiteral("This list consists of all previously loaded files and any from the current work session.") + kLogCrLf +
         kLogCrLf + QStringLiteral("You can edit, load, clip and save the items in this list. When you exit the launcher ") +
         QStringLiteral("the contents are saved to disk under the current file name *without* overwrite confirmation.") +
         kLogCrLf + kLogCrLf +
         QStringLiteral("If, after intensive work, the list gets very large, then you should start a new log file.") +
         QStringLiteral("(change the name of the log file in the text line above the grid).");
}

frmViewLogFile::frmViewLogFile(frmFileManager &main, QWidget *parent) : QDialog(parent), main_(main) {
  setObjectName(QStringLiteral("frmViewLogFile"));
  setWindowTitle(QStringLiteral("Viewing log file"));
  menuBar = new QMenuBar(this);
  auto menuCommand = [this](const char *caption, void (frmViewLogFile::*run)()) {
    QAction *a = menuBar->addAction(QString::fromUtf8(caption));
    a->setObjectName(QString::fromUtf8(caption));
    connect(a, &QAction::triggered, this, run);
  };
  menuCommand("&View file", &frmViewLogFile::ViewFile);
  menuCommand("&Open file with...", &frmViewLogFile::OpenFileWith);
  menuCommand("&Clip item(s)", &frmViewLogFile::ClipItems);
  menuCommand("&Delete item", &frmViewLogFile::DeleteItem);
  QAction *save = menuBar->addAction(QStringLiteral("&Save to disk"));
  save->setObjectName(QStringLiteral("&Save to disk"));
  connect(save, &QAction::triggered, this, [this] { SaveToDisk(); });
  menuCommand("&Load log file", &frmViewLogFile::LoadLogFile);
  menuCommand("&Time/date", &frmViewLogFile::ShowTimeAndDate);
  menuCommand("&Help", &frmViewLogFile::ShowHelp);
  QAction *exit = menuBar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("E&xit"));
  connect(exit, &QAction::triggered, this, &QDialog::reject);

  txtLogFileName = new QLineEdit(this);
  txtLogFileName->setObjectName(QStringLiteral("txtLogFileName"));
  AllFiles = new QTreeWidget(this);
  AllFiles->setObjectName(QStringLiteral("AllFiles"));
  AllFiles->setRootIsDecorated(false);
  AllFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
  AllFiles->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Path"), QStringLiteral("Last accessed"),
                             QStringLiteral("Present?")});
  AllFiles->header()->setSectionsClickable(true);
  AllFiles->header()->setSortIndicatorShown(true);
  AllFiles->header()->setSortIndicator(Name, Qt::AscendingOrder);
  AllFiles->installEventFilter(this);
  chkOnlyUpdateFileInLogList = new QCheckBox(QStringLiteral("Only update files in list (no double listings)"), this);
  chkOnlyUpdateFileInLogList->setObjectName(QStringLiteral("chkOnlyUpdateFileInLogList"));

  auto button = [this](const char *name, const char *caption) {
    auto *b = new QPushButton(QString::fromUtf8(caption), this);
    b->setObjectName(QString::fromUtf8(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdViewFile = button("cmdViewFile", "View file");
  cmdOpenFilesWith = button("cmdOpenFilesWith", "Open with...");
  cmdClipItems = button("cmdClipItems", "Clip item(s)");
  cmdDelete = button("cmdDelete", "Delete item");
  cmdSave = button("cmdSave", "Save to disk");
  cmdLoadLogFile = button("cmdLoadLogFile", "Load log file");
  cmdTimeAndDate = button("cmdTimeAndDate", "Time/date");
  cmdHelpText = button("cmdHelpText", "Help");
  cmdClose = button("cmdClose", "Exit");
  connect(cmdViewFile, &QPushButton::clicked, this, &frmViewLogFile::ViewFile);
  connect(cmdOpenFilesWith, &QPushButton::clicked, this, &frmViewLogFile::OpenFileWith);
  connect(cmdClipItems, &QPushButton::clicked, this, &frmViewLogFile::ClipItems);
  connect(cmdDelete, &QPushButton::clicked, this, &frmViewLogFile::DeleteItem);
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveToDisk(); });
  connect(cmdLoadLogFile, &QPushButton::clicked, this, &frmViewLogFile::LoadLogFile);
  connect(cmdTimeAndDate, &QPushButton::clicked, this, &frmViewLogFile::ShowTimeAndDate);
  connect(cmdHelpText, &QPushButton::clicked, this, &frmViewLogFile::ShowHelp);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(txtLogFileName);
  layout->addWidget(AllFiles, 1);
  layout->addWidget(chkOnlyUpdateFileInLogList);
  auto *buttons = new QGridLayout;
  const QList<QPushButton *> all{cmdViewFile, cmdOpenFilesWith, cmdClipItems, cmdDelete, cmdSave,
                                 cmdLoadLogFile, cmdTimeAndDate, cmdHelpText, cmdClose};
  for (int i = 0; i < all.size(); ++i) buttons->addWidget(all[i], i / 5, i % 5);
  layout->addLayout(buttons);

  connect(AllFiles, &QTreeWidget::itemDoubleClicked, this, &frmViewLogFile::ViewFile);
  connect(AllFiles->header(), &QHeaderView::sectionClicked, this, &frmViewLogFile::SortByColumn);
  connect(chkOnlyUpdateFileInLogList, &QCheckBox::clicked, this,
          [this](bool on) { main_.settings.set(line::LogOnlyUpdate, on ? 1 : 0); });
  // The box shows the log path from the start; what the user types there
  // afterwards is the path the log is written under.  A box emptied names
  // no file: the log keeps the path it has, or the program's end would
  // drop it unwritten.
  connect(txtLogFileName, &QLineEdit::textChanged, this, [this](const QString &text) {
    if (!firstActivation_ && !text.trimmed().isEmpty()) main_.settings.set(line::AccessLogFile, text.trimmed());
  });

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  ApplyMenuFont(menuBar);
  setMinimumSize(twipsToPixels(6000), twipsToPixels(4000));
  const ShelverSettings &s = main_.settings;
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(kLogWindowLeft)), int(s.number(kLogWindowTop)),
                                   int(s.number(kLogWindowWidth)), int(s.number(kLogWindowHeight))},
                         &main_);
  chkOnlyUpdateFileInLogList->setChecked(s.number(line::LogOnlyUpdate) == 1);
  txtLogFileName->setText(logPath());
  FillList();
}

void frmViewLogFile::showModal(frmFileManager &main, QWidget *parent) {
  frmViewLogFile w(main, parent ? parent : &main);
  // A test that drives the window finds it as the user does at its first
  // activation.
  w.firstActivation();
  runModal(w);
  if (!w.closing_) w.done(QDialog::Rejected);
}

QString frmViewLogFile::logPath() const { return main_.settings.text(line::AccessLogFile); }

void frmViewLogFile::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  firstActivation();
  sizeColumns();
}

void frmViewLogFile::firstActivation() {
  if (!firstActivation_) return;
  if (AllFiles->topLevelItemCount() > 0) {
    AllFiles->setCurrentItem(AllFiles->topLevelItem(0));
    AllFiles->setFocus();
  }
  firstActivation_ = false;
}

void frmViewLogFile::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  sizeColumns();
}

void frmViewLogFile::sizeColumns() {
  const int w = std::max(AllFiles->viewport()->width(), 200);
  setSharedColumnWidths(AllFiles->header(), {w * 16 / 48, w * 14 / 48, w * 8 / 48, w * 4 / 48});
}

void frmViewLogFile::showCaption() { setWindowTitle(QStringLiteral("Log file:  ") + logPath()); }

void frmViewLogFile::FillList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AllFiles->clear();
  const QStringList &entries = main_.accessLog.entries;
  QList<QTreeWidgetItem *> rows;
  rows.reserve(entries.size());
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const AccessLogParts parts = splitAccessLogEntry(entries[i]);
    auto *row = new AccessLogRow;
    const qsizetype nameAt = accessLogNameStart(parts.path);
    const QString name = parts.path.mid(nameAt);
    row->setText(Name, name);
    row->setText(Path, parts.path.left(nameAt));
    row->setText(LastAccessed, parts.time);
    row->setText(Present, accessLogLocated(parts.path).isEmpty() ? QStringLiteral("no") : QStringLiteral("yes"));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    row->setIcon(Name, fileKindIcon(FileKindFromExtension(dot < 0 ? QString() : name.mid(dot)).code));
    rows << row;
  }
  AllFiles->addTopLevelItems(rows);
  AllFiles->sortItems(sortColumn_, sortOrder_);
  QApplication::restoreOverrideCursor();
  showCaption();
  txtLogFileName->setText(logPath());
}

void frmViewLogFile::TakeListIntoLog() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  AccessLog &log = main_.accessLog;
  log.entries.clear();
  for (int i = 0; i < AllFiles->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = AllFiles->topLevelItem(i);
    log.entries << joinAccessLogEntry(row->text(Path) + row->text(Name), row->text(LastAccessed));
  }
  // A log that could not be read stays one that is not written at the
  // end: it would be replaced by the list shown here.  Where no file lies
  // yet there is nothing to replace, and the list begins the log.
  if (log.count >= 0 || !QFileInfo::exists(nativeListPath(logPath()))) log.count = int(log.entries.size());
  QApplication::restoreOverrideCursor();
}

QString frmViewLogFile::fullPathOf(const QTreeWidgetItem *item) const {
  return item ? item->text(Path) + item->text(Name) : QString();
}

void frmViewLogFile::ViewFile() {
  QTreeWidgetItem *item = AllFiles->currentItem();
  if (!item) return;
  const QString path = fullPathOf(item);
  if (item->text(Present) == QLatin1String("no")) {
    msgBox(QStringLiteral("This file is not present on your computer: ") + kLogCrLf + kLogCrLf + path + kLogCrLf,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString located = accessLogLocated(path);
  // Gone since the list was filled.
  if (located.isEmpty()) {
    ShowCannotLocate(path);
    return;
  }
  const QFileInfo info(located);
  main_.ops.FileOpName = info.filePath();
  main_.ops.FileOpFolder = info.absolutePath() + QLatin1Char('/');
  LoadFileByType(0, 0, 2);
  item->setText(LastAccessed, accessLogNow());
}

void frmViewLogFile::OpenFileWith() {
  QTreeWidgetItem *item = AllFiles->currentItem();
  if (!item) return;
  const QString file = fullPathOf(item);
  // The program gets the file as one argument of its own, whatever blanks
  // or quotes its name holds.
  if (!OpenFileWithChosenProgram(file)) return;
  main_.recentFiles.add(file);
  item->setText(LastAccessed, accessLogNow());
}

void frmViewLogFile::ClipItems() {
  const int answer = msgBox(QStringLiteral("Copy date/size information for files as well ?") + kLogCrLf,
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return;
  QString text;
  for (int i = 0; i < AllFiles->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = AllFiles->topLevelItem(i);
    if (!row->isSelected()) continue;
    text += fullPathOf(row);
    if (answer == mb::Yes) text += kAccessLogSeparator + row->text(LastAccessed);
    text += kLogCrLf;
  }
  if (text.isEmpty()) return;
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmViewLogFile::DeleteItem() {
  QTreeWidgetItem *item = AllFiles->currentItem();
  if (!item) return;
  const int at = AllFiles->indexOfTopLevelItem(item);
  delete AllFiles->takeTopLevelItem(at);
  const int count = AllFiles->topLevelItemCount();
  if (count > 0) AllFiles->setCurrentItem(AllFiles->topLevelItem(std::min(at, count - 1)));
  AllFiles->setFocus();
}

bool frmViewLogFile::SaveToDisk() {
  const QString chosen =
      pickShelverFile(main_, QStringLiteral("Name of log file to save"), QStringLiteral("*.log"), logPath(), true);
  if (chosen.isEmpty()) return false;
  TakeListIntoLog();
  // Not written: the log stays where it was, the failure said.
  if (!SaveAccessLog(main_.accessLog, chosen)) return false;
  main_.settings.set(line::AccessLogFile, chosen);
  txtLogFileName->setText(chosen);
  // A log that exists now takes the files opened from here on.
  if (main_.accessLog.count < 0) main_.accessLog.count = int(main_.accessLog.entries.size());
  showCaption();
  return true;
}

void frmViewLogFile::LoadLogFile() {
  const QString chosen = pickShelverFile(main_, QStringLiteral("Load log file"), QStringLiteral("*.*"), QString(), false);
  if (chosen.isEmpty()) return;
  AccessLog read;
  QString path = chosen;
  // A log that cannot be read leaves the list and its path as they were.
  if (!ReadAccessLog(read, path, false)) return;
  main_.accessLog = read;
  main_.settings.set(line::AccessLogFile, path);
  FillList();
}

void frmViewLogFile::ShowTimeAndDate() { Host::current().showClock(); }

void frmViewLogFile::ShowHelp() { msgBox(accessLogHelpText(), mb::OkOnly | mb::Information, QString(), this); }

void frmViewLogFile::SortByColumn(int column) {
  if (AllFiles->topLevelItemCount() >= 2) {
    sortOrder_ = sortColumn_ == column && sortOrder_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    sortColumn_ = column;
    AllFiles->sortItems(sortColumn_, sortOrder_);
  }
  // The header shows the order the list has, whatever its own click did.
  AllFiles->header()->setSortIndicator(sortColumn_, sortOrder_);
}

std::function<void()> frmViewLogFile::listKeyCommand(const QKeyEvent *k) {
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = k->key();
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && mods == Qt::NoModifier)
    return [this] { ViewFile(); };
  if ((key == Qt::Key_Backspace && mods == Qt::AltModifier) || (key == Qt::Key_Space && mods == Qt::ControlModifier))
    return [this] { OpenFileWith(); };
  if (key == Qt::Key_C && mods == Qt::ControlModifier) return [this] { ClipItems(); };
  if (key == Qt::Key_Delete && mods == Qt::NoModifier) return [this] { DeleteItem(); };
  if (key == Qt::Key_S && mods == Qt::ControlModifier) return [this] { SaveToDisk(); };
  if (key == Qt::Key_Escape && mods == Qt::NoModifier) return [this] { reject(); };
  if (key == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) return [this] { CentreFormOnMain(this, 1); };
  if ((key == Qt::Key_L || key == Qt::Key_R) && (mods & Qt::ControlModifier))
    return [this, key, mods] { DockFormByKey(&main_, this, key, mods); };
  return {};
}

bool frmViewLogFile::eventFilter(QObject *watched, QEvent *event) {
  if (watched != AllFiles || (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
    return QDialog::eventFilter(watched, event);
  const std::function<void()> command = listKeyCommand(static_cast<QKeyEvent *>(event));
  if (!command) return QDialog::eventFilter(watched, event);
  // The list's keys are its own: no shortcut of another window takes them.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  command();
  return true;
}

void frmViewLogFile::done(int result) {
  if (!closing_) {
    closing_ = true;
    // The log the program writes at its end holds the list as edited.
    TakeListIntoLog();
    const TwipsRect place = placementOf(this);
    ShelverSettings &s = main_.settings;
    s.set(kLogWindowLeft, place.left);
    s.set(kLogWindowTop, place.top);
    s.set(kLogWindowHeight, place.height);
    s.set(kLogWindowWidth, place.width);
  }
  QDialog::done(result);
}

}  // namespace vh::shelver
