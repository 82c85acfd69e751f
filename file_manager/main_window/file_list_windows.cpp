#include "file_manager/main_window/file_list_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/shell_info.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

// The size in twips of a collector that was never placed.
constexpr int kNeverPlacedCollectorWidth = 4800, kNeverPlacedCollectorHeight = 3200;

const QString kPasteHint =
    QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option.");

QPointer<frmCollectFileNames> &openCollector() {
  static QPointer<frmCollectFileNames> collector;
  return collector;
}

}  // namespace

QString fileListReport(const QList<FileListEntry> &files, const QString &folder, const QString &pattern,
                       const FileListReportOptions &options, const QDateTime &now) {
  const QString br = QStringLiteral("\r\n");
  QString text = br + QStringLiteral("Path: ") + folder + br + br + QStringLiteral("Files in this directory:") + br + br;
  qsizetype longest = 0;
  for (const FileListEntry &f : files) longest = std::max(longest, f.name.size());
  double total = 0;
  int listed = 0;
  for (const FileListEntry &f : files) {
    if (options.onlySelected && !f.selected) continue;
    if (f.bytes > 0) total += double(f.bytes);
    if (options.fullPath) text += AddTrailingBackslash(folder);
    text += f.name;
    if (options.sizeAndDate) {
      text += QString(longest + 6 - f.name.size(), QLatin1Char(' '));
      text += f.sizeText;
      text += QString(std::max<qsizetype>(0, 12 - f.sizeText.size()), QLatin1Char(' '));
      text += f.dateText;
    }
    text += br;
    ++listed;
  }
  text += br + QStringLiteral("No. of files   ") + QString::number(listed) + br;
  text += QStringLiteral("Total size     ") + formatCount(total, QStringLiteral("###,###,###")) + br;
  text += QStringLiteral("File template  ") + pattern + br + br;
  text += QStringLiteral("Time  ") + formatTime(now.time(), QStringLiteral("hh:mm")) + br;
  text += QStringLiteral("Date  ") + formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy")) + br;
  return text;
}

frmCopyFileList::frmCopyFileList(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmCopyFileList"));
  auto *layout = new QVBoxLayout(this);
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont mono(QStringLiteral("Monospace"));
  mono.setStyleHint(QFont::TypeWriter);
  Text1->setFont(mono);
  layout->addWidget(Text1, 1);
  chkFullPath = new QCheckBox(QStringLiteral("Give full path with each file"), this);
  chkSizeAndDate = new QCheckBox(QStringLiteral("Give size and date with each file"), this);
  chkOnlySelected = new QCheckBox(QStringLiteral("Only list selected files in folder"), this);
  for (QCheckBox *c : {chkFullPath, chkSizeAndDate, chkOnlySelected}) layout->addWidget(c);
  auto *buttons = new QHBoxLayout;
  cmdMakeList = new QPushButton(QStringLiteral("&Make file list"), this);
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  buttons->addWidget(cmdMakeList);
  buttons->addWidget(cmdOk);
  layout->addLayout(buttons);
  connect(cmdMakeList, &QPushButton::clicked, this, &frmCopyFileList::cmdMakeList_Click);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  setWindowTitle(main_.dirList);
  Text1->setPlainText(QStringLiteral("\n After making a list, use right button options to copy"));
  resize(twipsToPixels(9000), twipsToPixels(6500));
}

void frmCopyFileList::showModal(frmFileManager &main) {
  frmCopyFileList w(main);
  runModal(w);
}

void frmCopyFileList::cmdMakeList_Click() {
  const FileListModel &model = *main_.listModel;
  const QItemSelectionModel *selection = main_.dirListView->selectionModel();
  QList<FileListEntry> files;
  for (int i = 0; i < model.rowCount(); ++i) {
    const FileRow &r = model.row(i);
    FileListEntry e;
    e.name = r.name;
    e.sizeText = model.data(model.index(i, 1), Qt::DisplayRole).toString();
    e.dateText = model.data(model.index(i, 3), Qt::DisplayRole).toString();
    // As the file is now: the list may have been made before a write.
    const QFileInfo onDisk(QDir(main_.dirList).filePath(r.name));
    e.bytes = onDisk.isFile() ? onDisk.size() : -1;
    e.selected = selection->isRowSelected(i, QModelIndex());
    files << e;
  }
  FileListReportOptions o;
  o.fullPath = chkFullPath->isChecked();
  o.sizeAndDate = chkSizeAndDate->isChecked();
  o.onlySelected = chkOnlySelected->isChecked();
  const QString report =
      fileListReport(files, main_.dirList, main_.txtSearchSpec->currentText(), o, QDateTime::currentDateTime());
  Text1->setPlainText(QString(report).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

int frmCollectFileNames::FullPathMode = 0;

frmCollectFileNames::frmCollectFileNames(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmCollectFileNames"));
  setWindowTitle(QStringLiteral("Collect file names"));
  setAttribute(Qt::WA_DeleteOnClose);
  // Quitting the program asks whether the collected names go to the clipboard.
  setProperty(kAsksBeforeProgramEnds, true);
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  mnuImport = bar->addAction(QStringLiteral("&Import file names selected on main level"), this,
                             &frmCollectFileNames::mnuImport_Click);
  // The entry says what it does until it is first pressed; then it says
  // what is being collected.
  mnuFullPath = bar->addAction(QStringLiteral("Toggle path / file name"), this, &frmCollectFileNames::mnuFullPath_Click);
  mnucopy = bar->addAction(QStringLiteral("&Copy to clipboard"), this, &frmCollectFileNames::mnucopy_Click);
  mnuExit = bar->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
  txtFileNameList = new QPlainTextEdit(this);
  txtFileNameList->setObjectName(QStringLiteral("txtFileNameList"));
  txtFileNameList->setLineWrapMode(QPlainTextEdit::NoWrap);
  layout->addWidget(txtFileNameList);
  ApplyWindowStyle(this);
  const ShelverSettings &s = main_.settings;
  TwipsRect place{int(s.number(line::CollectorLeft)), int(s.number(line::CollectorTop)),
                  int(s.number(line::CollectorWidth)), int(s.number(line::CollectorHeight))};
  // Never placed: small, in the work area's top left corner, so that the
  // main window's file list it takes its Ctrl+clicks from stays in view (a
  // window of the usual first size would lie right over it).
  if (place.width <= 0 || place.height <= 0)
    if (const std::optional<TwipsRect> area = workAreaOf(&main_)) {
      const int menuWidth = pixelsToTwips(bar->sizeHint().width() + 2 * layout->contentsMargins().left());
      place = TwipsRect{area->left + kWindowMargin, area->top + kWindowMargin,
                        std::max(kNeverPlacedCollectorWidth, menuWidth), kNeverPlacedCollectorHeight};
    }
  restoreWindowPlacement(this, place, &main_);
}

frmCollectFileNames *frmCollectFileNames::current() { return openCollector().data(); }

void frmCollectFileNames::showBeside(frmFileManager &main) {
  QPointer<frmCollectFileNames> &open = openCollector();
  if (!open) open = new frmCollectFileNames(main);
  open->show();
  open->raise();
  open->activateWindow();
}

QString frmCollectFileNames::prefix() const { return FullPathMode == 1 ? AddTrailingBackslash(main_.dirList) : QString(); }

void frmCollectFileNames::append(const QString &text) {
  QTextCursor end = txtFileNameList->textCursor();
  end.movePosition(QTextCursor::End);
  end.insertText(text);
  txtFileNameList->setTextCursor(end);
}

void frmCollectFileNames::mnuImport_Click() {
  QList<int> rows;
  for (const QModelIndex &i : main_.dirListView->selectionModel()->selectedRows()) rows << i.row();
  std::sort(rows.begin(), rows.end());
  QString text;
  for (int row : rows) text += prefix() + main_.listModel->row(row).name + QLatin1Char('\n');
  append(text);
}

void frmCollectFileNames::AddName(const QString &name) { append(prefix() + name + QLatin1Char('\n')); }

void frmCollectFileNames::mnuFullPath_Click() {
  FullPathMode = FullPathMode == 1 ? 0 : 1;
  mnuFullPath->setText(FullPathMode == 1 ? QStringLiteral("Toggle (FULL PATH)") : QStringLiteral("Toggle (FILE NAME)"));
}

void frmCollectFileNames::mnucopy_Click() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(
      txtFileNameList->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
  msgBox(kPasteHint, mb::OkOnly | mb::Information);
}

void frmCollectFileNames::closeEvent(QCloseEvent *event) {
  ShelverSettings &s = main_.settings;
  const TwipsRect place = placementOf(this);
  s.set(line::CollectorLeft, place.left);
  s.set(line::CollectorTop, place.top);
  s.set(line::CollectorWidth, place.width);
  s.set(line::CollectorHeight, place.height);
  if (!txtFileNameList->toPlainText().isEmpty()) {
    const int answer = msgBox(QStringLiteral("Save text contents to Windows clipboard?"), mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) {
      event->ignore();
      return;
    }
    if (answer == mb::Yes) mnucopy_Click();
  }
  event->accept();
}

}  // namespace vh::shelver
