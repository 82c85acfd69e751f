#include "corpus/word_lists/list_window_helpers.h"
#include "corpus/word_lists/word_tokens_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/datasets/dataset.h"
#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/concordance_build.h"
#include "corpus/word_lists/context_window.h"
#include "corpus/word_lists/word_list_build.h"

namespace vh::corpus {

namespace {
const PlaceLines kTokensPlace{cc_line::TokensLeft, cc_line::TokensTop, cc_line::TokensWidth, cc_line::TokensHeight};
constexpr long kRed = 255;  // Windows colour value
}  // namespace

QList<TokenRow> tokenRowsOfCell(const QString &cell) {
  QList<TokenRow> rows;
  QString number;
  const auto value = [&number]() -> qint64 {
    bool ok = false;
    const qint64 v = number.left(18).toLongLong(&ok);
    return ok ? v : -1;
  };
  for (const QChar ch : cell) {
    if (ch >= u'0' && ch <= u'9') {
      number += ch;
    } else if (ch == u':') {
      const qint64 n = value();
      rows << TokenRow{n >= 0 && n <= INT_MAX ? int(n) : -1, -1};
      number.clear();
    } else if (ch == u',') {
      if (!rows.isEmpty()) rows.last().position = value();
      number.clear();
    }
  }
  if (!number.isEmpty() && !rows.isEmpty()) rows.last().position = value();
  return rows;
}

frmWordTokens::frmWordTokens(CorpusMainWindow &window, const WordTokensSource &source, QWidget *parent)
    : QDialog(parent), window_(window), source_(source) {
  setObjectName(QStringLiteral("frmWordTokens"));
  setWindowTitle(QStringLiteral("Word tokens: ") + source_.word);
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  cmdGotoTextLocation = new QPushButton(QStringLiteral("&Jump to text"), this);
  cmdGotoTextLocation->setObjectName(QStringLiteral("cmdGotoTextLocation"));
  cmdCopyFind = new QPushButton(QStringLiteral("Copy c&urrent find"), this);
  cmdCopyFind->setObjectName(QStringLiteral("cmdCopyFind"));
  cmdFindString = new QPushButton(QStringLiteral("Fi&nd string"), this);
  cmdFindString->setObjectName(QStringLiteral("cmdFindString"));
  cmdResetSplitter = new QPushButton(QStringLiteral("Reset splitter"), this);
  cmdResetSplitter->setObjectName(QStringLiteral("cmdResetSplitter"));
  cmdCloseLocationWindow = new QPushButton(QStringLiteral("&Close"), this);
  cmdCloseLocationWindow->setObjectName(QStringLiteral("cmdCloseLocationWindow"));
  for (QPushButton *b : {cmdGotoTextLocation, cmdCopyFind, cmdFindString, cmdResetSplitter, cmdCloseLocationWindow}) {
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  bar->addStretch(1);
  layout->addLayout(bar);

  imgSplitH = new QSplitter(Qt::Vertical, this);
  imgSplitH->setObjectName(QStringLiteral("imgSplitH"));
  imgSplitH->setHandleWidth(5);
  auto *frame1 = new QFrame(imgSplitH);
  frame1->setObjectName(QStringLiteral("Frame1"));
  auto *f1 = new QVBoxLayout(frame1);
  f1->setContentsMargins(0, 0, 0, 0);
  LV_Locations = new QTableWidget(frame1);
  LV_Locations->setObjectName(QStringLiteral("LV_Locations"));
  LV_Locations->setColumnCount(3);
  LV_Locations->setHorizontalHeaderLabels({QStringLiteral("File"), QStringLiteral("Location"), QStringLiteral("Item")});
  LV_Locations->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LV_Locations->setSelectionBehavior(QAbstractItemView::SelectRows);
  LV_Locations->setSelectionMode(QAbstractItemView::SingleSelection);
  LV_Locations->verticalHeader()->hide();
  LV_Locations->installEventFilter(this);
  // The list has its width only once the window is laid out, and gets
  // another with every resize: the columns follow it.
  LV_Locations->viewport()->installEventFilter(this);
  f1->addWidget(LV_Locations);
  auto *frame2 = new QFrame(imgSplitH);
  frame2->setObjectName(QStringLiteral("Frame2"));
  auto *f2 = new QHBoxLayout(frame2);
  f2->setContentsMargins(0, 0, 0, 0);
  lblLeftMargin = new QLabel(frame2);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setFixedWidth(12);
  f2->addWidget(lblLeftMargin);
  rtfLocationBox = new TextControl(frame2);
  rtfLocationBox->setObjectName(QStringLiteral("rtfLocationBox"));
  f2->addWidget(rtfLocationBox, 1);
  imgSplitH->addWidget(frame1);
  imgSplitH->addWidget(frame2);
  layout->addWidget(imgSplitH, 1);

  const ClipFrame clip = makeClipFrame(this, QStringLiteral("Deposit contents in clipboard"), QStringLiteral("Close"));
  Frame7 = clip.frame;
  txtForClip = clip.text;
  cmdPutInClip = clip.put;
  cmdCloseClipWin = clip.close;

  connect(cmdGotoTextLocation, &QPushButton::clicked, this, &frmWordTokens::jumpToToken);
  connect(LV_Locations, &QTableWidget::cellDoubleClicked, this, [this] { jumpToToken(); });
  connect(cmdCopyFind, &QPushButton::clicked, this, &frmWordTokens::copyFind);
  connect(cmdFindString, &QPushButton::clicked, this, &frmWordTokens::findString);
  connect(cmdResetSplitter, &QPushButton::clicked, this, &frmWordTokens::resetSplitter);
  connect(cmdCloseLocationWindow, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdPutInClip, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->setText(txtForClip->toPlainText());
    tellHowToPasteStoredText();
  });
  connect(cmdCloseClipWin, &QPushButton::clicked, Frame7, &QWidget::hide);
  connect(imgSplitH, &QSplitter::splitterMoved, this,
          [this](int pos) { window_.settings.set(cc_line::TokensSplitter, pos); });
  SharedWindowKeys::install(this);
  // At least 9,360 x 7,000 twips.
  setMinimumSize(624, 467);
  placeFromSettings(this, window_.settings, kTokensPlace);
  fillTokenList();
  const qint64 stored = window_.settings.number(cc_line::TokensSplitter);
  if (stored >= 40 && stored < height() - 80)
    imgSplitH->setSizes({int(stored), std::max(1, height() - int(stored))});
  else
    resetSplitter();
}

void frmWordTokens::sizeColumns() {
  const int w = LV_Locations->viewport()->width();
  LV_Locations->setColumnWidth(0, w * 11 / 24);
  LV_Locations->setColumnWidth(1, w * 2 / 24);
  LV_Locations->setColumnWidth(2, w * 3 / 24);
}

void frmWordTokens::fillTokenList() {
  sizeColumns();
  const QList<TokenRow> rows = tokenRowsOfCell(source_.locationCell);
  LV_Locations->setRowCount(int(rows.size()));
  paths_.clear();
  for (int r = 0; r < rows.size(); ++r) {
    QString name, path;
    const int n = rows[r].text;
    if (source_.fileWordListMode) {
      if (n >= 1 && n <= source_.chosenFiles.size()) name = path = source_.chosenFiles[n - 1];
    } else if (window_.NodeTable_.valid(n)) {
      name = window_.NodeTable_.at(n).FileName;
      path = contextFilePath(window_, name);
    }
    paths_ << path;
    LV_Locations->setItem(r, 0, new QTableWidgetItem(name));
    LV_Locations->setItem(r, 1, new QTableWidgetItem(rows[r].position >= 0 ? QString::number(rows[r].position)
                                                                           : QString()));
    LV_Locations->setItem(r, 2, new QTableWidgetItem(source_.word));
  }
  if (!rows.isEmpty()) LV_Locations->selectRow(0);
}

QString frmWordTokens::rowPath(int row) const { return paths_.value(row); }

void frmWordTokens::jumpToToken() {
  const int row = LV_Locations->currentRow();
  if (row < 0 || row >= LV_Locations->rowCount()) return;
  const QString path = rowPath(row);
  if (path.isEmpty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  DelimiterSettings delimiters;
  CommentSettings comments;
  if (SearchState *state = searchState(window_)) {
    delimiters = state->parameters.delimiterSettings();
    comments = state->comments;
  }
  bool ok = false;
  const QByteArray buffer = strippedTextBuffer(path, textControlFormatOfFile(path), delimiters, comments, &ok);
  rtfLocationBox->setText(ok ? fromAnsi(buffer) : QString());
  QApplication::restoreOverrideCursor();
  highlightedLength_ = 0;
  bool okPosition = false;
  const qint64 position = LV_Locations->item(row, 1)->text().toLongLong(&okPosition);
  const qint64 size = rtfLocationBox->textLength();
  // A position past the text's end selects nothing.
  if (!okPosition || position < 0 || position > size) return;
  const int length = int(std::min<qint64>(LV_Locations->item(row, 2)->text().size(), size - position));
  rtfLocationBox->setSelStart(int(position));
  rtfLocationBox->setSelLength(length);
  rtfLocationBox->setFontSize(rtfLocationBox->fontSize() + 2);
  rtfLocationBox->setForeColor(kRed);
  rtfLocationBox->setFontBold(1);
  highlightedLength_ = length;
  rtfLocationBox->setSelStart(int(position));
  ScrollTextToPosition(*rtfLocationBox, int(position));
}

void frmWordTokens::copyFind() {
  QString name = LV_Locations->currentRow() >= 0 && LV_Locations->item(LV_Locations->currentRow(), 0)
                     ? LV_Locations->item(LV_Locations->currentRow(), 0)->text()
                     : QString();
  name = name.mid(std::max(name.lastIndexOf(u'\\'), name.lastIndexOf(u'/')) + 1);
  txtForClip->setPlainText(contextClipText(rtfLocationBox->text(), name, rtfLocationBox->selStart(), highlightedLength_));
  Frame7->move((width() - Frame7->width()) / 2, (height() - Frame7->height()) / 2);
  Frame7->show();
  Frame7->raise();
  cmdCloseClipWin->setEnabled(true);
}

void frmWordTokens::findString() {
  rtfLocationBox->setSelStart(rtfLocationBox->selStart());
  frmQuickStringFind::showFor(*rtfLocationBox, FindTargetKind::WordTokens, window_.settings, this);
}

void frmWordTokens::resetSplitter() {
  const int total = std::max(2, imgSplitH->height());
  imgSplitH->setSizes({total / 2, total - total / 2});
  window_.settings.set(cc_line::TokensSplitter, total / 2);
}

bool frmWordTokens::eventFilter(QObject *watched, QEvent *event) {
  if (watched == LV_Locations->viewport() && event->type() == QEvent::Resize) sizeColumns();
  if (watched == LV_Locations && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      jumpToToken();
      return true;
    }
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F1) {
      CorpusCommands::shared().run(QStringLiteral("ContextHelp"));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmWordTokens::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    jumpToToken();
    LV_Locations->setFocus();
  }
}

void frmWordTokens::done(int result) {
  keepPlaceInSettings(this, window_.settings, kTokensPlace);
  QDialog::done(result);
}

void frmWordTokens::open(CorpusMainWindow &window, const WordTokensSource &source, QWidget *owner) {
  frmWordTokens w(window, source, owner ? owner : &window);
  runModal(w);
}

}  // namespace vh::corpus
