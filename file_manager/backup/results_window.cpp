#include "file_manager/backup/results_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/core/dispatcher.h"
#include "common/core/window_placement.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/backup/disk_scan_window.h"
#include "file_manager/backup/backup_log.h"
#include "file_manager/backup/backup_session.h"
#include "file_manager/backup/run_dialogs.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

constexpr int kResultsTop = 466, kResultsLeft = 467, kResultsHeight = 468, kResultsWidth = 469, kResultsColour = 513;
constexpr int kPathRole = Qt::UserRole + 1;

// The inch ruler above the log, with a red mark at each tab stop.
class InchRuler : public QWidget {
 public:
  explicit InchRuler(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picRuler"));
    setFixedHeight(22);
  }

 protected:
  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const double inch = logicalDpiX();
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    p.setFont(f);
    for (int eighth = 1; eighth * inch / 8 < width(); ++eighth) {
      const int x = int(eighth * inch / 8);
      if (eighth % 8 == 0) {
        p.drawText(QRect(x - 10, 0, 20, height()), Qt::AlignCenter, QString::number(eighth / 8));
        continue;
      }
      const int len = eighth % 4 == 0 ? 8 : eighth % 2 == 0 ? 6 : 5;
      p.drawLine(x, 0, x, len);
    }
    for (int stop = 1; stop <= 14; ++stop) {
      const int x = int(stop * inch / 2);
      p.fillRect(x, height() - 6, 2, 4, Qt::red);
    }
  }
};

QString dateStyleFormat(bool dayFirst, bool twentyFourHour) {
  QString f = dayFirst ? QStringLiteral("dd.mm.yyyy  hh:mm") : QStringLiteral("mm/dd/yyyy  hh:mm");
  if (!twentyFourHour) f += QStringLiteral(" AM/PM");
  return f;
}

}  // namespace

QIcon fileKindIcon(int kindCode) {
  static QHash<int, QIcon> icons;
  auto found = icons.constFind(kindCode);
  if (found != icons.constEnd()) return *found;
  // A page with a band of the kind's own colour: kinds told apart at a
  // glance, the same on every desktop.
  QPixmap page(16, 16);
  page.fill(Qt::transparent);
  QPainter p(&page);
  p.setPen(QColor(110, 110, 110));
  p.setBrush(Qt::white);
  p.drawRect(2, 0, 11, 15);
  const QColor band = kindCode <= 1 ? QColor(160, 160, 160) : QColor::fromHsv((kindCode * 47) % 360, 190, 200);
  p.fillRect(3, 5, 10, 6, band);
  p.end();
  return *icons.insert(kindCode, QIcon(page));
}

QString ResultsTableRow::fullPath() const {
  if (home.isEmpty()) return name;
  return home.endsWith(QLatin1Char('/')) ? QString(home + name) : QString(home + QLatin1Char('/') + name);
}

QList<ResultsTableRow> resultsTableRows(const QStringList &sources, const QStringList &sizes, const QStringList &dates,
                                        const QStringList &targets, int sortColumn, bool dayFirst, bool twentyFourHour) {
  QList<ResultsTableRow> rows;
  QSet<QString> seen;
  for (int i = 0; i < sources.size(); ++i) {
    const QString full = sources[i].trimmed();
    if (full.isEmpty() || seen.contains(full)) continue;
    seen.insert(full);
    ResultsTableRow row;
    const int slash = int(full.lastIndexOf(QLatin1Char('/')));
    row.name = full.mid(slash + 1);
    row.home = slash <= 0 ? QStringLiteral("/") : full.left(slash);
    const QFileInfo info(full);
    row.exists = info.exists() || info.isSymLink();
    if (row.exists) {
      const qint64 size = info.isSymLink() ? QFileInfo(info.symLinkTarget()).size() : info.size();
      row.size = sortColumn == frmBackupResults::Size ? formatNumber(double(size), QStringLiteral("000,000,000"))
                                                      : formatCount(double(size), QStringLiteral("###,###,###"));
      const int dot = int(row.name.lastIndexOf(QLatin1Char('.')));
      row.type = dot >= 0 ? row.name.mid(dot + 1).toUpper() : QString();
      row.modified = sortColumn == frmBackupResults::Modified
                         ? formatDateTime(info.lastModified(), QStringLiteral("yyyy/mm/dd hh:mm"))
                         : formatDateTime(info.lastModified(), dateStyleFormat(dayFirst, twentyFourHour));
      row.target = targets.value(i);
    } else {
      row.home.clear();
      row.name = full;  // the row keeps its file's path, so nothing else can be taken for it
    }
    Q_UNUSED(sizes);
    Q_UNUSED(dates);
    rows << row;
  }
  return rows;
}

frmBackupResults::frmBackupResults(frmFileManager &main, const QString &logPath, bool retrospective, QWidget *parent)
    : QDialog(parent), main_(main), logPath_(logPath), retrospective_(retrospective) {
  setObjectName(QStringLiteral("frmBackupResults"));
  auto *v = new QVBoxLayout(this);
  menu = new QMenuBar(this);
  v->setMenuBar(menu);
  auto *buttons = new QHBoxLayout;
  auto button = [&](const QString &tip, const QString &text) {
    auto *b = new QPushButton(text, this);
    b->setToolTip(tip);
    buttons->addWidget(b);
    return b;
  };
  cmdViewAsTable = button(QStringLiteral("View as table"), QStringLiteral("Table"));
  cmdShowFile = button(QStringLiteral("View current file"), QStringLiteral("View"));
  cmdCustomLoad = button(QStringLiteral("Load file with custom program"), QStringLiteral("Load with"));
  cmdCopyTableFiles = button(QStringLiteral("Copy selected files"), QStringLiteral("Copy"));
  cmdIgnoredFiles = button(QStringLiteral("Show list of files ignored during backup"), QStringLiteral("Ignored"));
  cmdToClip = button(QStringLiteral("Copy selected filenames to clipboard and possibly delete"), QStringLiteral("Clip"));
  cmdDelete = button(QStringLiteral("Delete selected files directly"), QStringLiteral("Delete"));
  cmdMirrorCopy = button(QStringLiteral("Mirror copy selected files to drive"), QStringLiteral("Mirror"));
  cmdFind = button(QStringLiteral("Find string in list"), QStringLiteral("Find"));
  cmdColour = button(QStringLiteral("Set button colour"), QStringLiteral("Colour"));
  cmdExplorer = button(QStringLiteral("Windows Explorer"), QStringLiteral("Explorer"));
  cmdScanner = button(QStringLiteral("Small Explorer"), QStringLiteral("Small"));
  cmdScan = button(QStringLiteral("Scan target for corrupt files"), QStringLiteral("Scan"));
  cmdDiskProbe = button(QStringLiteral("Load DiskProbe"), QStringLiteral("Disk"));
  cmdCentreOnScreen = button(QStringLiteral("Centre window on screen"), QStringLiteral("Centre"));
  cmdOk = button(QStringLiteral("Exit this level of program"), QStringLiteral("Exit"));
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdDiskProbe->setObjectName(QStringLiteral("cmdDiskProbe"));
  cmdCopyTableFiles->setObjectName(QStringLiteral("cmdCopyTableFiles"));
  // Esc on the copy button stops a copy; it does not close the window.
  cmdCopyTableFiles->installEventFilter(this);
  buttons->addStretch(1);
  v->addLayout(buttons);
  picRuler = new InchRuler(this);
  v->addWidget(picRuler);
  Text1 = new QPlainTextEdit(this);
  Text1->setReadOnly(true);
  Text1->setFont(QFont(QStringLiteral("Courier New")));
  // The log's tab stops lie every half inch, as the ruler marks them.
  Text1->setTabStopDistance(Text1->logicalDpiX() / 2.0);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  v->addWidget(Text1, 1);
  model = new QStandardItemModel(this);
  ListView1 = new QTreeView(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setModel(model);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->hide();
  v->addWidget(ListView1, 1);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmBackupResults::SortBy);
  connect(ListView1, &QTreeView::doubleClicked, this, &frmBackupResults::OpenRowFile);

  auto add = [this](QMenu *m, const QString &caption, const QKeySequence &key, std::function<void()> handler) {
    return addWindowCommand(this, m, caption, key, std::move(handler));
  };
  QMenu *file = menu->addMenu(QStringLiteral("&File"));
  add(file, QStringLiteral("&View as table"), QKeySequence(Qt::Key_F8), [this] { ViewAsTable(); });
  add(file, QStringLiteral("S&how file"), QKeySequence(Qt::Key_F5), [this] { if (!tableOnly()) OpenRowFile(); });
  auto customLoad = [this] {
    if (!tableOnly()) OpenRowFileWith();
  };
  add(file, QStringLiteral("C&ustom load file"), QKeySequence(Qt::ALT | Qt::Key_Backspace), customLoad);
  add(file, QStringLiteral("&Copy files"), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { if (!tableOnly()) CopyFiles(); });
  add(file, QStringLiteral("&Ignored files"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] {
    frmBackupIgnoredFiles w(this);
    w.run();
  });
  add(file, QStringLiteral("Clip+&Delete"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { if (!tableOnly()) ClipAndDelete(); });
  add(file, QStringLiteral("Di&rect delete"), {}, [this] { if (!tableOnly()) DirectDelete(); });
  add(file, QStringLiteral("&Mirror copy"), QKeySequence(Qt::Key_F12), [this] { if (!tableOnly()) MirrorCopy(); });
  file->addSeparator();
  add(file, QStringLiteral("E&xit this level"), {}, [this] { close(); });
  QMenu *edit = menu->addMenu(QStringLiteral("&Edit"));
  add(edit, QStringLiteral("&Check all    ( Ctrl-A )"), QKeySequence(Qt::CTRL | Qt::Key_A), [this] { if (!tableOnly()) CheckAllRows(1); });
  add(edit, QStringLiteral("&Uncheck all    ( Ctrl-Shift-A )"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A),
      [this] { if (!tableOnly()) CheckAllRows(0); });
  add(edit, QStringLiteral("Chec&k selected files"), QKeySequence(Qt::CTRL | Qt::Key_K), [this] { if (!tableOnly()) CheckSelected(); });
  auto find = [this] {
    if (tableShown())
      msgBox(QStringLiteral("Only possible with text display"), mb::OkOnly | mb::Information);
    else
      frmFindString::showFor(findTargetOf(Text1), this);
  };
  add(edit, QStringLiteral("&Find string"), QKeySequence(Qt::CTRL | Qt::Key_F), find);
  QMenu *tools = menu->addMenu(QStringLiteral("&Tools"));
  auto explorer = [this] { ExploreFolder(main_.txtFullPath->text()); };
  auto scanner = [this] { RunSmallExplorerOnFolder(main_.txtFullPath->text()); };
  auto diskProbe = [] { RunDriveUtility(QString()); };
  add(tools, QStringLiteral("Set b&utton colour"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { ChooseButtonColour(); });
  add(tools, QStringLiteral("&Win Explorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), explorer);
  add(tools, QStringLiteral("&Small Explorer"), QKeySequence(Qt::CTRL | Qt::Key_F1), scanner);
  add(tools, QStringLiteral("&Scan target"), {}, [this] { frmDiskScan::showModal(main_.settings, this); });
  add(tools, QStringLiteral("Disk &Probe"), QKeySequence(Qt::CTRL | Qt::Key_T), diskProbe);
  add(tools, QStringLiteral("Centre &window"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2), [this] { CentreOnScreen(); });
  // Docking beside the main window: Shift keeps the window's width.
  auto key = [this](const QList<QKeySequence> &keys, std::function<void()> handler) {
    auto *a = new QAction(this);
    a->setShortcuts(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, std::move(handler));
    addAction(a);
  };
  key({QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_L)}, [this] { Dock(true, false); });
  key({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)}, [this] { Dock(true, true); });
  key({QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R)}, [this] { Dock(false, false); });
  key({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R)}, [this] { Dock(false, true); });
  connect(cmdCustomLoad, &QPushButton::clicked, this, customLoad);
  connect(cmdFind, &QPushButton::clicked, this, find);
  connect(cmdColour, &QPushButton::clicked, this, &frmBackupResults::ChooseButtonColour);
  connect(cmdExplorer, &QPushButton::clicked, this, explorer);
  connect(cmdScanner, &QPushButton::clicked, this, scanner);
  connect(cmdScan, &QPushButton::clicked, this, [this] { frmDiskScan::showModal(main_.settings, this); });
  connect(cmdDiskProbe, &QPushButton::clicked, this, diskProbe);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmBackupResults::CentreOnMain);

  connect(cmdViewAsTable, &QPushButton::clicked, this, &frmBackupResults::ViewAsTable);
  connect(cmdShowFile, &QPushButton::clicked, this, [this] { if (!tableOnly()) OpenRowFile(); });
  connect(cmdCopyTableFiles, &QPushButton::clicked, this, [this] { if (!tableOnly()) CopyFiles(); });
  connect(cmdIgnoredFiles, &QPushButton::clicked, this, [this] {
    frmBackupIgnoredFiles w(this);
    w.run();
  });
  connect(cmdToClip, &QPushButton::clicked, this, [this] { if (!tableOnly()) ClipAndDelete(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { if (!tableOnly()) DirectDelete(); });
  connect(cmdMirrorCopy, &QPushButton::clicked, this, [this] { if (!tableOnly()) MirrorCopy(); });
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::close);
  connect(ListView1, &QTreeView::customContextMenuRequested, this, [this](const QPoint &at) {
    QMenu popup(this);
    QAction *view = popup.addAction(QStringLiteral("View current file"), this, &frmBackupResults::OpenRowFile);
    popup.setDefaultAction(view);
    popup.addAction(QStringLiteral("Info on current file"), this, &frmBackupResults::ShowRowInfo);
    popup.addAction(QStringLiteral("View table as text"), this, &frmBackupResults::ViewAsTable);
    popup.addAction(QStringLiteral("Ignored files"), this, [this] {
      frmBackupIgnoredFiles w(this);
      w.run();
    });
    popup.addAction(QStringLiteral("Clip filenames"), this, &frmBackupResults::ClipAndDelete);
    popup.addAction(QStringLiteral("Copy file(s)"), this, &frmBackupResults::CopyFiles);
    popup.addAction(QStringLiteral("Delete file(s)"), this, &frmBackupResults::DirectDelete);
    popup.addAction(QStringLiteral("Windows Explorer"), this, [this] { ExploreFolder(main_.txtFullPath->text()); });
    popup.addAction(QStringLiteral("Scan drive"), this, [this] { frmDiskScan::showModal(main_.settings, this); });
    popup.addAction(QStringLiteral("Exit this level"), this, &QDialog::close);
    popup.exec(ListView1->viewport()->mapToGlobal(at));
  });
  auto *deleteKey = new QAction(ListView1);
  deleteKey->setShortcut(QKeySequence(Qt::Key_Delete));
  deleteKey->setShortcutContext(Qt::WidgetShortcut);
  connect(deleteKey, &QAction::triggered, this, &frmBackupResults::DirectDelete);
  ListView1->addAction(deleteKey);
  auto *enterKey = new QAction(ListView1);
  enterKey->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  enterKey->setShortcutContext(Qt::WidgetShortcut);
  connect(enterKey, &QAction::triggered, this, &frmBackupResults::OpenRowFile);
  ListView1->addAction(enterKey);

  if (retrospective_)
    setWindowTitle(QStringLiteral("Retrospective view of log file  (Space = View file when table active)"));
  else if (main_.settings.text(15).trimmed() == QLatin1String("1"))
    setWindowTitle(QStringLiteral("Log file made by comparing source and target drives"));
  else if (backupSession().ArchiveMode)
    setWindowTitle(QStringLiteral("Results of archive operation"));
  else
    setWindowTitle(QStringLiteral("Results of backup operation"));
  for (QPushButton *b : {cmdCopyTableFiles, cmdDelete, cmdToClip}) b->setEnabled(false);

  setMinimumSize(twipsToPixels(9600), twipsToPixels(4600));
  const int w = int(main_.settings.number(kResultsWidth)), h = int(main_.settings.number(kResultsHeight));
  if (w > 0 && h > 0) {
    resize(std::max(twipsToPixels(w), twipsToPixels(9600)), std::max(twipsToPixels(h), twipsToPixels(4600)));
    const int top = int(main_.settings.number(kResultsTop)), left = int(main_.settings.number(kResultsLeft));
    // A place more than 240 twips inside the screen, else 360 from its
    // corner; then inside the work area.
    const QScreen *screen = main_.screen() ? main_.screen() : QApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect();
    const bool leftInside = left > 240 && (full.isEmpty() || left < pixelsToTwips(full.width()) - 240);
    const bool topInside = top > 240 && (full.isEmpty() || top < pixelsToTwips(full.height()) - 240);
    move(twipsToPixels(leftInside ? left : 360), twipsToPixels(topInside ? top : 360));
    FitFormIntoWorkArea(&main_, this);
  } else {
    // Never placed: three quarters of the work area (the window's least
    // size where that is more), centred in it.
    TwipsRect first;
    if (const std::optional<TwipsRect> area = workAreaOf(this, &main_)) {
      const QSize least = minimumSize().expandedTo(minimumSizeHint());
      first.width = std::max(area->width * 3 / 4, pixelsToTwips(least.width()));
      first.height = std::max(area->height * 3 / 4, pixelsToTwips(least.height()));
    }
    restoreWindowPlacement(this, first, &main_);
  }
  ApplyResultsWindowColour();
  LoadLogText();
  Text1->setFocus();
}

void frmBackupResults::LoadLogText() {
  QFile f(logPath_);
  if (logPath_.isEmpty() || !QFileInfo(logPath_).isFile() || !f.open(QIODevice::ReadOnly)) {
    ShowCannotLocate(logPath_);
    return;
  }
  QString text;
  const QByteArray bytes = f.readAll();
  for (const QByteArray &line : bytes.split('\n')) {
    QByteArray l = line;
    if (l.endsWith('\r')) l.chop(1);
    text += decodeLogLine(l) + QLatin1Char('\n');
  }
  if (text.endsWith(QLatin1String("\n\n"))) text.chop(1);
  Text1->setPlainText(text);
}

bool frmBackupResults::tableShown() const { return ListView1->isVisible() || !ListView1->isHidden(); }

bool frmBackupResults::tableOnly() {
  if (!ListView1->isHidden()) return false;
  msgBox(QStringLiteral("Only possible with table display"), mb::OkOnly | mb::Information);
  return true;
}

void frmBackupResults::ViewAsTable() {
  if (ListView1->isHidden()) {
    cmdViewAsTable->setToolTip(QStringLiteral("&View as text"));
    Text1->hide();
    picRuler->hide();
    ListView1->show();
    FillResultsTable();
    savedCaption_ = windowTitle();
    if (!retrospective_) {
      qint64 total = 0;
      for (const BackupRow &r : backupSession().last.rows) total += QString(r.sizeText).remove(QLatin1Char(',')).toLongLong();
      setWindowTitle(QStringLiteral("Files: ") + formatCount(sourceCount_, QStringLiteral("###,###,###")) +
                     QStringLiteral("; Size: ") + formatCount(double(total), QStringLiteral("###,###,###")) +
                     QStringLiteral(" bytes"));
    }
    for (QPushButton *b : {cmdCopyTableFiles, cmdDelete, cmdToClip}) b->setEnabled(true);
    ListView1->setFocus();
  } else {
    cmdViewAsTable->setToolTip(QStringLiteral("&View as table"));
    Text1->show();
    picRuler->show();
    ListView1->hide();
    for (QPushButton *b : {cmdCopyTableFiles, cmdDelete, cmdToClip}) b->setEnabled(false);
    setWindowTitle(savedCaption_);
  }
}

void frmBackupResults::FillResultsTable() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList sources, sizes, dates, targets;
  if (retrospective_) {
    QFile f(logPath_);
    if (!f.open(QIODevice::ReadOnly)) {
      QApplication::restoreOverrideCursor();
      ShowCannotLocate(logPath_);
      return;
    }
    sources = logFilePaths(f.readAll());
  } else {
    for (const BackupRow &r : backupSession().last.rows) {
      sources << r.source;
      sizes << r.sizeText;
      dates << r.dateText;
      targets << r.target;
    }
  }
  sourceCount_ = int(sources.size());
  const bool dayFirst = main_.settings.text(line::DayFirst).trimmed() != QLatin1String("0");
  const bool hours24 = main_.settings.text(line::TwentyFourHour).trimmed() != QLatin1String("0");
  QList<ResultsTableRow> rows = resultsTableRows(sources, sizes, dates, targets, sortColumn_, dayFirst, hours24);
  // A fresh model filled whole and then shown: one view update for the table.
  auto *fresh = new QStandardItemModel(this);
  fresh->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"),
                                    QStringLiteral("Modified"), QStringLiteral("Home"), QStringLiteral("Target")});
  int key = 0;
  for (ResultsTableRow &row : rows) {
    if (sortColumn_ == Size && row.exists) {
      QString plain = row.size;
      while (plain.size() > 1 && (plain.startsWith(QLatin1Char('0')) || plain.startsWith(QLatin1Char(','))))
        plain.remove(0, 1);
      row.size = plain;
    }
    auto *name = new QStandardItem(row.name);
    name->setCheckable(true);
    if (row.exists) name->setIcon(fileKindIcon(FileKindFromExtension(QLatin1Char('.') + row.type).code));
    name->setData(row.exists ? row.fullPath() : QString(), kPathRole);
    name->setData(QStringLiteral("K_%1").arg(++key), Qt::UserRole);
    QList<QStandardItem *> items{name};
    for (const QString &t : {row.size, row.type, row.modified, row.home, retrospective_ ? QString() : row.target})
      items << new QStandardItem(t);
    fresh->appendRow(items);
  }
  if (sortColumn_ == Size) {
    // Sorted while the sizes had their leading zeros.
    QList<ResultsTableRow> sorted = rows;
    Q_UNUSED(sorted);
  }
  fresh->sort(sortColumn_, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  if (sortColumn_ == Size) {
    std::vector<std::pair<qint64, QList<QStandardItem *>>> taken;
    while (fresh->rowCount() > 0) {
      QList<QStandardItem *> r = fresh->takeRow(0);
      taken.push_back({r[Size]->text().remove(QLatin1Char(',')).toLongLong(), r});
    }
    std::stable_sort(taken.begin(), taken.end(), [this](const auto &a, const auto &b) {
      return descending_ ? a.first > b.first : a.first < b.first;
    });
    for (auto &t : taken) fresh->appendRow(t.second);
  }
  ListView1->setModel(fresh);
  delete model;
  model = fresh;
  const int w = std::max(ListView1->viewport()->width(), 600);
  const bool max = isMaximized();
  ListView1->setColumnWidth(Name, w * 8 / 34);
  ListView1->setColumnWidth(Size, w / 13);
  ListView1->setColumnWidth(Type, w / 24);
  ListView1->setColumnWidth(Modified, w / 9);
  ListView1->setColumnWidth(Home, max ? w * 5 / 21 : w * 4 / 20);
  ListView1->setColumnWidth(Target, max ? w * 6 / 21 : w * 5 / 20);
  if (model->rowCount() > 0) ListView1->setCurrentIndex(model->index(0, 0));
  QApplication::restoreOverrideCursor();
}

void frmBackupResults::SortBy(int column) {
  if (model->rowCount() < 2) return;
  descending_ = column == sortColumn_ ? !descending_ : false;
  sortColumn_ = column;
  if (column == Modified || column == Size) {
    // Checked rows are found again by their full path: a same-named file
    // in another folder stays as it was.
    const QStringList checkedList = checkedPaths();
    const QSet<QString> checked(checkedList.begin(), checkedList.end());
    FillResultsTable();
    ListView1->clearSelection();
    for (int r = 0; r < model->rowCount(); ++r)
      if (checked.contains(model->item(r, 0)->data(kPathRole).toString()) && !model->item(r, 0)->data(kPathRole).toString().isEmpty())
        setRowChecked(r, true);
  } else {
    model->sort(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
}

void frmBackupResults::setRowChecked(int row, bool on) { model->item(row, 0)->setCheckState(on ? Qt::Checked : Qt::Unchecked); }

void frmBackupResults::CheckAllRows(int mode) {
  for (int r = 0; r < model->rowCount(); ++r) setRowChecked(r, mode == 1);
}

void frmBackupResults::CheckSelected() {
  for (const QModelIndex &i : ListView1->selectionModel()->selectedRows()) setRowChecked(i.row(), true);
}

QStringList frmBackupResults::checkedPaths() const {
  QStringList out;
  for (int r = 0; r < model->rowCount(); ++r)
    if (model->item(r, 0)->checkState() == Qt::Checked) out << model->item(r, 0)->data(kPathRole).toString();
  return out;
}

void frmBackupResults::OpenRowFile() {
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid()) return;
  const QString path = model->item(current.row(), 0)->data(kPathRole).toString();
  if (path.isEmpty() || !QFileInfo(path).exists()) return;
  DispatchContext &context = dispatchContext();
  if (!context.ops) return;
  const QString here = QDir::currentPath();
  context.ops->FileOpFolder = QFileInfo(path).absolutePath();
  context.ops->FileOpName = path;
  LoadFileByType(4, 0, 2);
  QDir::setCurrent(here);
}

void frmBackupResults::ShowRowInfo() {
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid()) return;
  const QString path = model->item(current.row(), 0)->data(kPathRole).toString();
  if (path.isEmpty()) return;
  ShowFileInformation(path, this);
}

void frmBackupResults::OpenRowFileWith() {
  const QModelIndex current = ListView1->currentIndex();
  if (!current.isValid()) return;
  const QString path = model->item(current.row(), 0)->data(kPathRole).toString();
  if (path.isEmpty()) return;
  const QString kept = QDir::currentPath();
  if (OpenFileWithChosenProgram(path)) main_.recentFiles.add(path);
  QDir::setCurrent(kept);
}

void frmBackupResults::CopyFiles() {
  const QStringList paths = checkedFilesOrTell();
  if (paths.isEmpty()) return;
  if (msgBox(QStringLiteral("Copy [ ") + QString::number(paths.size()) + QStringLiteral(" ] files to target?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  const QString kept = QDir::currentPath();
  frmCopyMove::showForPaths(1, paths, main_.txtFullPath->text(), this);
  QDir::setCurrent(kept);
}

QStringList frmBackupResults::checkedFilesOrTell() const {
  QStringList paths;
  for (const QString &p : checkedPaths())
    if (!p.isEmpty()) paths << p;
  if (paths.isEmpty()) msgBox(QStringLiteral("No files selected."), mb::OkOnly | mb::Information);
  return paths;
}

void frmBackupResults::ClipAndDelete() {
  CheckSelected();
  const QStringList paths = checkedFilesOrTell();
  if (paths.isEmpty()) return;
  const std::optional<QString> list = deleteListTextOfPaths(paths);
  if (!list) return;
  RunDeleteProgramOnList(*list);
}

void frmBackupResults::DirectDelete() {
  if (model->rowCount() == 0) return;
  QList<int> rows;
  QStringList drives;
  for (int r = 0; r < model->rowCount(); ++r) {
    const QString path = model->item(r, 0)->data(kPathRole).toString();
    if (model->item(r, 0)->checkState() != Qt::Checked || path.isEmpty()) continue;
    rows << r;
    const std::optional<Drive> d = driveOfPath(path);
    const QString drive = d ? QString(d->letter) + QLatin1Char(':') : QStringLiteral("/");
    if (!drives.contains(drive)) drives << drive;
  }
  if (rows.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(rows.size()) + QStringLiteral(" files from Drive ") +
                 drives.join(QStringLiteral(", ")) + QStringLiteral("\t\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QStringList kept;
  for (int r : rows) {
    const QString path = model->item(r, 0)->data(kPathRole).toString();
    QString reason;
    if (!moveToRecycleBin(path, &reason)) {
      kept << path + QStringLiteral("  (") + reason + QLatin1Char(')');
      continue;
    }
    model->item(r, Name)->setText(QStringLiteral("- - -"));
    model->item(r, Name)->setData(QString(), kPathRole);
    for (int c : {int(Size), int(Type), int(Modified), int(Home)}) model->item(r, c)->setText(QString());
  }
  QApplication::restoreOverrideCursor();
  if (!kept.isEmpty())
    msgBox(QStringLiteral("These files could not be moved to the trash and are still in place:\r\n\r\n") + kept.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
}

void frmBackupResults::MirrorCopy() {
  const QStringList paths = checkedFilesOrTell();
  if (paths.isEmpty()) return;
  frmMirrorCopy w(paths, this);
  w.run();
}

// Every way out (the button, the menu, Esc, the title bar) passes here.
void frmBackupResults::done(int result) {
  main_.settings.set(kResultsTop, pixelsToTwips(y()));
  main_.settings.set(kResultsLeft, pixelsToTwips(x()));
  main_.settings.set(kResultsHeight, pixelsToTwips(height()));
  main_.settings.set(kResultsWidth, pixelsToTwips(width()));
  QDialog::done(result);
}

bool frmBackupResults::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdCopyTableFiles && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    backupSession().BreakKey = 27;
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmBackupResults::ApplyResultsWindowColour() {
  // -1 is no colour, and so is 0, the value of a line never set.
  const qint64 colour = main_.settings.number(kResultsColour);
  if (colour <= 0) return;
  ApplyButtonColour(this, colour, {QStringLiteral("cmdOk"), QStringLiteral("cmdDiskProbe")}, QString());
}

void frmBackupResults::ChooseButtonColour() {
  long colour = long(main_.settings.number(kResultsColour));
  if (!ChooseColourSetting(this, true, colour)) colour = -1;
  main_.settings.set(kResultsColour, qint64(colour));
  ApplyResultsWindowColour();
}

void frmBackupResults::CentreOnMain() {
  showNormal();
  CentreFormOnMain(this, 1);
}

void frmBackupResults::CentreOnScreen() { CentreFormOnScreen(this, this); }

void frmBackupResults::Dock(bool left, bool keepWidth) {
  if (left)
    DockFormLeftOfMain(&main_, this, keepWidth ? 0 : 1);
  else
    DockFormRightOfMain(&main_, this, keepWidth ? 0 : 1);
}

}  // namespace vh::shelver

#include "moc_results_window.cpp"
