#include "corpus/word_lists/text_statistics_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QEvent>
#include <QTreeWidget>

#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_helpers.h"
#include "corpus/word_lists/list_window_helpers.h"

namespace vh::corpus {

TextCounts countWordsAndLines(QByteArrayView bytes) {
  TextCounts c;
  bool inWord = false;
  char previous = 0;
  for (char b : bytes) {
    const bool blank = b == ' ' || b == '\t' || b == '\n' || b == '\f' || b == '\r';
    // A text taken from the editor may end its lines in LF alone.
    if (b == '\r' || (b == '\n' && previous != '\r')) ++c.lines;
    previous = b;
    if (!blank && !inWord) ++c.words;
    inWord = !blank;
  }
  return c;
}

frmWordsLines::frmWordsLines(const QStringList &files, QWidget *parent) : QDialog(parent), files_(files) {
  setObjectName(QStringLiteral("frmWordsLines"));
  setWindowTitle(QStringLiteral("Text statistics"));
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setAllColumnsShowFocus(true);
  // Grid lines between the cells.
  showItemGridLines(ListView1);
  ListView1->setHeaderLabels({QStringLiteral("File name"), QStringLiteral("File length"),
                              QStringLiteral("Character count"), QStringLiteral("Word count"),
                              QStringLiteral("Line count")});
  const QDir here = QDir::current();
  for (const QString &f : files_) {
    auto *item = new QTreeWidgetItem(ListView1, {here.relativeFilePath(f)});
    item->setData(0, Qt::UserRole, f);
  }
  lblFileCount = new QLabel(QStringLiteral("  ") + groupedNumber(ListView1->topLevelItemCount()), this);
  lblFileCount->setObjectName(QStringLiteral("lblFileCount"));
  lblWordCount = new QLabel(this);
  lblWordCount->setObjectName(QStringLiteral("lblWordCount"));
  lblRunningCount = new QLabel(this);
  lblRunningCount->setObjectName(QStringLiteral("lblRunningCount"));
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  cmdPutInClip = new QPushButton(QStringLiteral("&Copy to clipboard"), this);
  cmdPutInClip->setObjectName(QStringLiteral("cmdPutInClip"));
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  auto *grid = new QGridLayout(this);
  grid->addWidget(ListView1, 0, 0, 1, 6);
  grid->addWidget(new QLabel(QStringLiteral("File count"), this), 1, 0);
  grid->addWidget(lblFileCount, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Total word count"), this), 1, 2);
  grid->addWidget(lblWordCount, 1, 3);
  grid->addWidget(lblRunningCount, 1, 4, 1, 2);
  grid->addWidget(cmdProceed, 2, 0);
  grid->addWidget(cmdPutInClip, 2, 1);
  grid->addWidget(cmdExit, 2, 5);
  connect(cmdProceed, &QPushButton::clicked, this, &frmWordsLines::Count);
  connect(cmdPutInClip, &QPushButton::clicked, this, [this] {
    putTextOnClipboard(reportText());
  });
  connect(cmdExit, &QPushButton::clicked, this, &frmWordsLines::reject);
  SharedWindowKeys::install(this);
  ListView1->viewport()->installEventFilter(this);
  resize(720, 420);
}

void frmWordsLines::sizeColumns() {
  const int w = ListView1->viewport()->width();
  const int widths[5] = {w * 16 / 64, w * 12 / 80, w * 11 / 80, w * 10 / 80, w * 10 / 86};
  for (int c = 0; c < 5; ++c) ListView1->setColumnWidth(c, widths[c]);
}

bool frmWordsLines::eventFilter(QObject *watched, QEvent *event) {
  // The list gets its width only when the window is laid out, after the
  // window's own resize, and another with every later one.
  if (watched == ListView1->viewport() && event->type() == QEvent::Resize) sizeColumns();
  return QDialog::eventFilter(watched, event);
}

void frmWordsLines::open(const QStringList &files, CorpusSettings &, QWidget *parent) {
  frmWordsLines w(files, parent);
  runModal(w);
}

void frmWordsLines::Count() {
  if (counting_) return;
  counting_ = true;
  stopRequested_ = false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  setWindowTitle(QStringLiteral("Press <Escape> to stop ..."));
  wordTotal_ = 0;
  const int rows = ListView1->topLevelItemCount();
  TextControl loader;
  // A file that cannot be loaded is marked in its row, not reported by a box.
  connect(&loader, &TextControl::Error, &loader, [] {});
  for (int r = 0; r < rows && !stopRequested_; ++r) {
    QApplication::processEvents();
    if (stopRequested_) break;
    lblRunningCount->setText(QString::number(r + 1) + QStringLiteral(" of ") + QString::number(rows));
    QTreeWidgetItem *item = ListView1->topLevelItem(r);
    const QString path = item->data(0, Qt::UserRole).toString();
    if (!QFileInfo::exists(path) || !loader.load(path, textControlFormatOfFile(path))) {
      // The row says so rather than keep figures of nothing, or those of
      // an earlier count when the file was there.
      item->setText(1, QStringLiteral("(cannot be loaded)"));
      for (int c = 2; c < 5; ++c) item->setText(c, QString());
      continue;
    }
    const QString text = loader.text();
    const TextCounts c = countWordsAndLines(toAnsi(text));
    wordTotal_ += c.words;
    item->setText(1, groupedNumber(QFileInfo(path).size()));
    // In the control's positions: a character beyond the Basic
    // Multilingual Plane is one, not the two units the string holds.
    item->setText(2, groupedNumber(loader.textLength()));
    item->setText(3, groupedNumber(c.words));
    item->setText(4, groupedNumber(c.lines));
  }
  setWindowTitle(QStringLiteral("Text statistics"));
  QApplication::restoreOverrideCursor();
  lblWordCount->setText(QStringLiteral("  ") + groupedNumber(wordTotal_));
  counting_ = false;
  if (closeAfterStop_) QDialog::reject();
}

QString frmWordsLines::reportText() const {
  const QString crlf = QStringLiteral("\r\n");
  QString out = crlf + QStringLiteral("Word counts for ") + groupedNumber(ListView1->topLevelItemCount()) +
                QStringLiteral(" files  (total:") + lblWordCount->text() + QStringLiteral(" words)") + crlf + crlf;
  static const char *const kLabels[5] = {"File name    ", "File length  ", "Characters   ", "Word count   ",
                                         "Line count   "};
  for (int r = 0; r < ListView1->topLevelItemCount(); ++r) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(r);
    for (int c = 0; c < 5; ++c) out += QString::fromLatin1(kLabels[c]) + u'\t' + item->text(c) + crlf;
    out += crlf;
  }
  return out;
}

void frmWordsLines::reject() {
  // Esc during the count stops it; the window closes when the loop has
  // ended, not while it still runs.
  if (counting_) {
    stopRequested_ = true;
    closeAfterStop_ = true;
    return;
  }
  QDialog::reject();
}

}  // namespace vh::corpus

#include "moc_text_statistics_window.cpp"
