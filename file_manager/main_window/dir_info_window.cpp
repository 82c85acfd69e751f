#include "file_manager/main_window/dir_info_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QStorageInfo>
#include <QVBoxLayout>
#include <QGroupBox>
#include <QComboBox>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/line_text_view.h"
#include "common/text_windows/find_string_dialog.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

const QString kBytes = QStringLiteral("###,###,###");

// Appends in place: 200,000 lines built as temporaries and padded with
// fresh strings of spaces cost more than the whole listing.
void appendFileLine(QString &out, const DirInfoRow &r, QStringView spaces, qsizetype w1, qsizetype w2,
                    qsizetype w3) {
  out += QLatin1Char(' ');
  out += r.name;
  out += spaces.left(w1 - r.name.size() + 2);
  out += r.size;
  out += spaces.left(w2 - r.size.size() + 2);
  out += r.type;
  out += spaces.left(w3 - r.type.size() + 2);
  out += r.modified;
  out += QLatin1String("\r\n");
}

qsizetype fileLineLength(const DirInfoRow &r, qsizetype w1, qsizetype w2, qsizetype w3) {
  return 1 + w1 + 2 + w2 + 2 + w3 + 2 + r.modified.size() + 2;
}

}  // namespace

QString directoryInfoReport(const QList<DirInfoRow> &rows, const DirInfoFacts &facts) {
  qsizetype w1 = 1, w2 = 1, w3 = 1;
  for (const DirInfoRow &r : rows) {
    w1 = std::max(w1, r.name.size());
    w2 = std::max(w2, r.size.size());
    w3 = std::max(w3, r.type.size());
  }
  const QString spaces(std::max({w1, w2, w3}) + 2, QLatin1Char(' '));
  double selectedSize = 0;
  int selected = 0;
  qsizetype linesLength = 0;
  for (const DirInfoRow &r : rows) {
    const qsizetype length = fileLineLength(r, w1, w2, w3);
    linesLength += length;
    if (!r.selected) continue;
    ++selected;
    linesLength += length;
    selectedSize += QString(r.size).remove(QLatin1Char(',')).toDouble();
  }
  const QString nl = QStringLiteral("\r\n");
  QString text;
  text.reserve(linesLength + facts.folder.size() + facts.pattern.size() + 512);
  text += nl;
  text += QStringLiteral(" Current folder: ") + facts.folder + nl + nl;
  text += QStringLiteral(" No. of files:   ") + QString::number(rows.size()) + nl;
  text += QStringLiteral(" Files selected: ") + QString::number(selected) + nl;
  // A size of 0 shows "0", not nothing.
  text += QStringLiteral(" Selected size:  ") + formatCount(selectedSize, kBytes) + nl;
  text += QStringLiteral(" Total size:     ") + formatCount(facts.listedTotalBytes, kBytes) + nl;
  text += QStringLiteral(" File template:  ") + facts.pattern + nl + nl;
  text += QStringLiteral(" Time:   ") + formatTime(facts.now.time(), QStringLiteral("hh:mm:ss")) + nl;
  text += QStringLiteral(" Date:   ") + formatDate(facts.now.date(), QStringLiteral("dddd, mmm d yyyy")) + nl + nl;
  text += QStringLiteral(" Total space:   ") + formatCount(double(facts.driveTotal), kBytes) + nl;
  text += QStringLiteral(" Free space:    ") + formatCount(double(facts.driveFree), kBytes) + nl + nl;
  text += QStringLiteral(" Files selected:") + nl + nl;
  for (const DirInfoRow &r : rows)
    if (r.selected) appendFileLine(text, r, spaces, w1, w2, w3);
  text += nl;
  text += QStringLiteral(" Files in folder:") + nl + nl;
  for (const DirInfoRow &r : rows) appendFileLine(text, r, spaces, w1, w2, w3);
  return text;
}

frmDirectoryInfo::frmDirectoryInfo(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmDirectoryInfo"));
  setWindowTitle(QStringLiteral("Information on current directory"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  bar->addAction(QStringLiteral("E&xit"), this, &QDialog::accept);
  bar->addAction(QStringLiteral("E&xplorer"), this, [this] { ExploreFolder(main_.txtFullPath->text(), this); });
  bar->addAction(QStringLiteral("&Small Explorer"), this, [this] { RunSmallExplorerOnFolder(main_.txtFullPath->text()); });
  bar->addAction(QStringLiteral("&Find string"), this, &frmDirectoryInfo::FindString);
  auto *frame = new QGroupBox(this);
  auto *inner = new QVBoxLayout(frame);
  RTFFileList = new LineTextView(frame);
  RTFFileList->setObjectName(QStringLiteral("RTFFileList"));
  QFont mono(QStringLiteral("Monospace"));
  mono.setStyleHint(QFont::TypeWriter);
  RTFFileList->setFont(mono);
  // The read-only box's own menu: copy and select all.
  auto *copy = new QAction(QStringLiteral("&Copy"), RTFFileList);
  connect(copy, &QAction::triggered, RTFFileList, &LineTextView::copy);
  auto *all = new QAction(QStringLiteral("Select &All"), RTFFileList);
  connect(all, &QAction::triggered, RTFFileList, &LineTextView::selectAll);
  RTFFileList->addActions({copy, all});
  RTFFileList->setContextMenuPolicy(Qt::ActionsContextMenu);
  RTFFileList->installEventFilter(this);
  inner->addWidget(RTFFileList);
  layout->addWidget(frame);
  ApplyWindowStyle(this);
  const ShelverSettings &s = main_.settings;
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(line::DirInfoLeft)), int(s.number(line::DirInfoTop)),
                                   int(s.number(line::DirInfoWidth)), int(s.number(line::DirInfoHeight))},
                         &main_);
}

void frmDirectoryInfo::showModal(frmFileManager &main) {
  frmDirectoryInfo w(main);
  // The report is a snapshot of the list as the window opens.
  w.BuildReport();
  w.RTFFileList->setFocus();
  runModal(w);
}

void frmDirectoryInfo::BuildReport() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QList<DirInfoRow> rows;
  const FileListModel &model = *main_.listModel;
  const int count = model.rowCount();
  rows.reserve(count);
  QItemSelectionModel *selection = main_.dirListView->selectionModel();
  // The texts the list shows; a time shared by many files is written once.
  QHash<qint64, QString> modifiedTexts;
  for (int r = 0; r < count; ++r) {
    const FileRow &f = model.row(r);
    const qint64 key = f.modified.toMSecsSinceEpoch();
    auto modified = modifiedTexts.constFind(key);
    if (modified == modifiedTexts.constEnd())
      modified = modifiedTexts.insert(key, formatDateTime(f.modified.toLocalTime(), model.dateFormat()));
    rows.append({f.name, listSizeText(f.size), f.typeName, *modified, selection->isRowSelected(r, QModelIndex())});
  }
  DirInfoFacts facts;
  // The folder the list shows, whose files the report counts.
  facts.folder = main_.dirList.isEmpty() ? main_.txtFullPath->text() : main_.dirList;
  facts.pattern = main_.txtSearchSpec->currentText();
  facts.listedTotalBytes = main_.ListedTotalBytes;
  const QStorageInfo drive(facts.folder);
  if (drive.isValid()) {
    facts.driveTotal = drive.bytesTotal();
    facts.driveFree = drive.bytesAvailable();
  }
  facts.now = QDateTime::currentDateTime();
  ShowReport(directoryInfoReport(rows, facts));
  QApplication::restoreOverrideCursor();
}

void frmDirectoryInfo::ShowReport(const QString &text) {
  // The box keeps the text and a start a line, and lays out only the lines
  // it shows: a document of 200,000 lines took most of the window's time.
  RTFFileList->setText(text);
}

void frmDirectoryInfo::FindString() { frmFindString::showFor(findTargetOf(RTFFileList), this); }

bool frmDirectoryInfo::eventFilter(QObject *watched, QEvent *event) {
  if (watched == RTFFileList && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_F && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
      FindString();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDirectoryInfo::done(int result) {
  const TwipsRect p = placementOf(this);
  ShelverSettings &s = main_.settings;
  s.set(line::DirInfoTop, p.top);
  s.set(line::DirInfoLeft, p.left);
  s.set(line::DirInfoWidth, p.width);
  s.set(line::DirInfoHeight, p.height);
  QDialog::done(result);
}

frmDirInfo2::frmDirInfo2(const QString &folder, int fileCount, const QString &pattern, double listedTotalBytes,
                         QWidget *parent)
    : QDialog(parent), folder_(folder) {
  setObjectName(QStringLiteral("frmDirInfo2"));
  setWindowTitle(QStringLiteral("Information on current directory"));
  const QDateTime now = QDateTime::currentDateTime();
  frameFolder = new QGroupBox(QLatin1Char(' ') + folder + QLatin1Char(' '), this);
  auto *inner = new QVBoxLayout(frameFolder);
  Label1 = new QLabel(QStringLiteral("No. of files: ") + QString::number(fileCount), frameFolder);
  Label2 = new QLabel(QStringLiteral("Total size: ") + formatCount(listedTotalBytes, kBytes), frameFolder);
  Label3 = new QLabel(QStringLiteral("File template: ") + pattern, frameFolder);
  Label4 = new QLabel(QStringLiteral("Time: ") + formatTime(now.time(), QStringLiteral("hh:mm:ss")), frameFolder);
  Label5 = new QLabel(QStringLiteral("Date: ") + formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy")), frameFolder);
  for (QLabel *l : {Label1, Label2, Label3, Label4, Label5}) inner->addWidget(l);
  auto *Frame1 = new QGroupBox(this);
  auto *drive = new QVBoxLayout(Frame1);
  const QStorageInfo storage(folder);
  const bool known = storage.isValid();
  lblTotalSize = new QLabel(QStringLiteral("Total space: ") + (known ? formatCount(double(storage.bytesTotal()), kBytes) : QString()),
                            Frame1);
  lblFreeSpace = new QLabel(
      QStringLiteral("Free space: ") + (known ? formatCount(double(storage.bytesAvailable()), kBytes) : QString()), Frame1);
  drive->addWidget(lblTotalSize);
  drive->addWidget(lblFreeSpace);
  cmdOk = new QPushButton(QStringLiteral("&Close"), this);
  cmdPutInClipboard = new QPushButton(QStringLiteral("&Put info in clipboard"), this);
  cmdOk->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdPutInClipboard);
  buttons->addStretch();
  buttons->addWidget(cmdOk);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frameFolder);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdPutInClipboard, &QPushButton::clicked, this, &frmDirInfo2::PutInClipboard);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(std::max(sizeHint().width(), 420), sizeHint().height());
}

void frmDirInfo2::showModal(const QString &folder, int fileCount, const QString &pattern, double listedTotalBytes,
                            QWidget *parent) {
  frmDirInfo2 w(folder, fileCount, pattern, listedTotalBytes, parent);
  runModal(w);
}

QString frmDirInfo2::clipText() const {
  const QString br = QStringLiteral("\r\n");
  return QStringLiteral("Folder: ") + folder_ + br + br + Label1->text() + br + Label2->text() + br + Label3->text() +
         br + br + Label4->text() + br + Label5->text() + br + br + QStringLiteral("Drive: ") + br + br +
         lblTotalSize->text() + br + lblFreeSpace->text();
}

void frmDirInfo2::PutInClipboard() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(clipText());
  TellPasteFromClipboard();
}

}  // namespace vh::shelver
