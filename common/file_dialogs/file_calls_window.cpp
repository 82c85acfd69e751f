#include "common/file_dialogs/file_calls_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/stop_on_escape.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {

namespace {

// A page larger than this is not a page: it is named, not read.
constexpr qint64 kLargestScannedFile = 64LL * 1024 * 1024;

bool endsHead(QChar c) {
  return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('/') || c == QLatin1Char('>') ||
         c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
}

bool endsTail(QChar c) {
  return c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('#') || c == QLatin1Char('<') ||
         c == QLatin1Char(' ') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t');
}

QPushButton *button(QWidget *parent, const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, parent), name);
  b->setAutoDefault(false);
  return b;
}

}  // namespace

const QStringList &fileCallEndings() {
  static const QStringList endings{QStringLiteral(".htm"), QStringLiteral(".jpg"), QStringLiteral(".bmp"),
                                   QStringLiteral(".gif"), QStringLiteral(".png"), QStringLiteral(".pdf"),
                                   QStringLiteral(".rtf"), QStringLiteral(".txt"), QStringLiteral(".docx")};
  return endings;
}

bool CollectFileCalls(const QString &text, const QString &containingFile, QList<FileCall> &calls) {
  QSet<QString> known;
  known.reserve(calls.size());
  for (const FileCall &c : calls) known.insert(c.call);
  return CollectFileCalls(text, containingFile, calls, known);
}

bool CollectFileCalls(const QString &text, const QString &containingFile, QList<FileCall> &calls, QSet<QString> &known) {
  bool added = false;
  for (const QString &ending : fileCallEndings()) {
    // The last character before the current find that ends a head, found
    // by one walk through the text per ending rather than one per find.
    qsizetype walked = 0, headStop = -1;
    qsizetype at = 0;
    while (calls.size() < kMostFileCalls && (at = text.indexOf(ending, at, Qt::CaseInsensitive)) >= 0) {
      for (; walked < at; ++walked)
        if (endsHead(text.at(walked))) headStop = walked;
      const qsizetype tailStart = at + 1;
      qsizetype tailEnd = tailStart;
      const qsizetype tailLimit = std::min(text.size(), tailStart + ending.size() + 2);
      while (tailEnd < tailLimit && !endsTail(text.at(tailEnd))) ++tailEnd;
      const qsizetype headStart = headStop + 1;
      // A "name" longer than any path is no file call.
      if (tailEnd > tailStart && at >= headStart && tailEnd - headStart <= kLongestFileCall) {
        const QString call = text.mid(headStart, tailEnd - headStart);
        if (!known.contains(call)) {
          known.insert(call);
          calls.push_back({call, containingFile});
          added = true;
        }
      }
      at += ending.size();
    }
  }
  return added;
}

QStringList fileNameLines(const QString &text) {
  QStringList lines;
  QString line;
  for (const QChar c : text) {
    if (c == QLatin1Char('\r')) continue;
    if (c == QLatin1Char('\n')) {
      lines << line;
      line.clear();
    } else {
      line += c;
    }
  }
  return lines;
}

int selectListedFiles(QTreeWidget *list, const QStringList &names) {
  if (!list) return 0;
  list->clearSelection();
  int selected = 0;
  for (int i = 0; i < list->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = list->topLevelItem(i);
    if (names.contains(item->text(0), Qt::CaseSensitive)) {
      item->setSelected(true);
      ++selected;
    }
  }
  return selected;
}

frmFileCalls::frmFileCalls(Form form, QWidget *parent) : QDialog(parent), form(form) {
  setObjectName(QStringLiteral("frmFileCalls"));
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *inner = new QVBoxLayout(Frame1);
  auto *buttons = new QHBoxLayout;
  if (form == Form::PageCalls) {
    setWindowTitle(QStringLiteral("File calls"));
    lvFileCalls = objectNamed(new QTreeWidget(Frame1), "lvFileCalls");
    lvFileCalls->setColumnCount(2);
    lvFileCalls->setHeaderLabels({QStringLiteral("File Call"), QStringLiteral("Containing File")});
    lvFileCalls->setRootIsDecorated(false);
    lvFileCalls->setAllColumnsShowFocus(true);
    lvFileCalls->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lvFileCalls->setSelectionBehavior(QAbstractItemView::SelectRows);
    showItemGridLines(lvFileCalls);
    inner->addWidget(lvFileCalls);
    cmdCopy = button(this, "cmdCopy", QStringLiteral("&Copy to Windows clipboard"));
    cmdCopy->setToolTip(QStringLiteral("Copy selected file names to Windows clipboard"));
    cmdSelectAll = button(this, "cmdSelectAll", QStringLiteral("Select &all"));
    chkSecondField = objectNamed(new QCheckBox(QStringLiteral("Include \"Containing File\" in copy"), this),
                                 "chkSecondField");
    cmdCancel = button(this, "cmdCancel", QStringLiteral("E&xit"));
    cmdCancel->setToolTip(QStringLiteral("Close window"));
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdSelectAll);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmFileCalls::cmdSelectAll_Click);
    connect(cmdCopy, &QPushButton::clicked, this, &frmFileCalls::cmdCopy_Click);
    setMinimumWidth(twipsToPixels(6210));
    lvFileCalls->installEventFilter(this);
    resize(twipsToPixels(8400), twipsToPixels(5600));
    shareColumns();
  } else {
    setWindowTitle(QStringLiteral("Select files in text box"));
    rtfTextBox = objectNamed(new QTextEdit(Frame1), "rtfTextBox");
    rtfTextBox->setAcceptRichText(false);
    lstFileCals = objectNamed(new QListWidget(Frame1), "lstFileCals");
    lstFileCals->hide();
    inner->addWidget(rtfTextBox);
    cmdCopy = button(this, "cmdCopy", QStringLiteral("&Copy Clipboard contents"));
    cmdCheckForFiles = button(this, "cmdCheckForFiles", QStringLiteral("Chec&k for files in directory lister"));
    cmdCancel = button(this, "cmdCancel", QStringLiteral("E&xit"));
    buttons->addWidget(cmdCopy);
    buttons->addWidget(cmdCheckForFiles);
    connect(cmdCopy, &QPushButton::clicked, this, &frmFileCalls::PasteClipboardNames);
    connect(cmdCheckForFiles, &QPushButton::clicked, this, &frmFileCalls::cmdCheckForFiles_Click);
    resize(twipsToPixels(7200), twipsToPixels(5000));
  }
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1, 1);
  if (chkSecondField) layout->addWidget(chkSecondField);
  layout->addLayout(buttons);
}

void frmFileCalls::shareColumns() {
  if (!lvFileCalls) return;
  const int w = lvFileCalls->width();
  lvFileCalls->setColumnWidth(0, w * 22 / 48);
  lvFileCalls->setColumnWidth(1, w * 20 / 48);
}

bool frmFileCalls::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lvFileCalls && event->type() == QEvent::Resize) shareColumns();
  return QDialog::eventFilter(watched, event);
}

void frmFileCalls::showCalls(const QString &caption) {
  lvFileCalls->clear();
  QList<QTreeWidgetItem *> rows;
  rows.reserve(calls.size());
  for (const FileCall &c : calls) rows.push_back(new QTreeWidgetItem(QStringList{c.call, c.containingFile}));
  lvFileCalls->addTopLevelItems(rows);
  if (calls.isEmpty()) {
    Frame1->setTitle(QString());
    msgBox(QStringLiteral("No file calls in the current text / files."), mb::OkOnly | mb::Information, QString(),
           this);
    return;
  }
  Frame1->setTitle(caption);
  if (calls.size() >= kMostFileCalls)
    msgBox(QStringLiteral("Only the first %1 file calls are listed.").arg(kMostFileCalls),
           mb::OkOnly | mb::Information, QString(), this);
  lvFileCalls->setCurrentItem(lvFileCalls->topLevelItem(0));
  lvFileCalls->setFocus();
}

void frmFileCalls::FillFromText(const QString &text) {
  calls.clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  CollectFileCalls(text, QString(), calls);
  QApplication::restoreOverrideCursor();
  showCalls(QStringLiteral("  %1 file calls in current text  ").arg(calls.size()));
}

void frmFileCalls::FillFromFiles(const QList<FileCallSource> &files) {
  calls.clear();
  QSet<QString> known;
  int counted = 0, read = 0;
  bool stopped = false;
  QStringList unread;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  {
    // Many large files take a while: the frame tells how far the scan has
    // come, and Esc ends it with the calls found so far.
    StopOnEscape escape;
    escape.setOwner(this);
    for (const FileCallSource &f : files) {
      if (calls.size() >= kMostFileCalls || escape.stopped) break;
      ++read;
      QFile file(f.path);
      if (file.size() > kLargestScannedFile || !file.open(QIODevice::ReadOnly))
        unread << QDir::toNativeSeparators(f.path);
      else if (CollectFileCalls(decodePlainText(file.readAll()).text, f.name, calls, known))
        ++counted;
      Frame1->setTitle(QStringLiteral("  %1 of %2 files read  ").arg(read).arg(files.size()));
      QCoreApplication::processEvents();
    }
    stopped = escape.stopped && read < files.size();
  }
  QApplication::restoreOverrideCursor();
  if (stopped)
    msgBox(QStringLiteral("Scan stopped: %1 of %2 files read.").arg(read).arg(files.size()),
           mb::OkOnly | mb::Information, QString(), this);
  if (!unread.isEmpty())
    msgBox(QStringLiteral("These files could not be scanned (unreadable, or larger than 64 MB):\r\n\r\n") +
               unread.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
  showCalls(QStringLiteral("  %1 file calls in %2 files  ").arg(calls.size()).arg(counted));
}

void frmFileCalls::cmdSelectAll_Click() {
  lvFileCalls->selectAll();
  lvFileCalls->setFocus();
}

void frmFileCalls::cmdCopy_Click() {
  QString text;
  for (int i = 0; i < lvFileCalls->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = lvFileCalls->topLevelItem(i);
    if (!row->isSelected()) continue;
    text += row->text(0);
    if (chkSecondField->isChecked()) text += QLatin1Char('\t') + row->text(1);
    text += QStringLiteral("\r\n");
  }
  if (text.isEmpty()) return;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmFileCalls::PasteClipboardNames() {
  rtfTextBox->insertPlainText(QApplication::clipboard()->text());
  rtfTextBox->setFocus();
  const QStringList lines = fileNameLines(rtfTextBox->toPlainText());
  lstFileCals->addItems(lines);
  Frame1->setTitle(QStringLiteral("  %1 file names from Windows clipboard  ").arg(lines.size()));
}

void frmFileCalls::cmdCheckForFiles_Click() {
  if (rtfTextBox->toPlainText().isEmpty()) {
    msgBox(QStringLiteral("Text box empty."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QStringList names;
  for (int i = 0; i < lstFileCals->count(); ++i) names << lstFileCals->item(i)->text();
  const int n = selectListedFiles(fileList_, names);
  msgBox(QString::number(n) + QStringLiteral(" files selected in directory listing."), mb::OkOnly | mb::Information,
         QString(), this);
}

void frmFileCalls::showCallsInText(const QString &text, QWidget *parent) {
  frmFileCalls w(Form::PageCalls, parent);
  w.FillFromText(text);
  runModal(w);
}

void frmFileCalls::showCallsInFiles(const QList<FileCallSource> &files, QWidget *parent) {
  frmFileCalls w(Form::PageCalls, parent);
  // Up while the files are read, so that its frame can show the progress.
  w.setWindowModality(Qt::ApplicationModal);
  w.show();
  w.FillFromFiles(files);
  runModal(w);
}

void frmFileCalls::selectNamedFiles(QTreeWidget *fileList, QWidget *parent) {
  frmFileCalls w(Form::FileNames, parent);
  w.fileList_ = fileList;
  runModal(w);
}

}  // namespace vh
