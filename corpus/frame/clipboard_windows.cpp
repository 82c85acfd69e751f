#include "corpus/frame/clipboard_windows.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/object_names.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
constexpr int kAsciiBoxTop = 395, kAsciiBoxLeft = 396, kAsciiBoxHeight = 397, kAsciiBoxWidth = 398;
constexpr int kAsciiColumns = 10, kAsciiRows = 23, kFirstCode = 32;
// The cell picked last, selected again at the next opening.
int gAsciiBoxRow = -1, gAsciiBoxCol = -1;
}  // namespace

// ---------------------------------------------------------------- frmShowClipboard

frmShowClipboard::frmShowClipboard(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowClipboard"));
  setWindowTitle(QStringLiteral("Current contents of Windows clipboard"));
  rtfClip = objectNamed(new QTextEdit(this), "rtfClip");
  rtfClip->setReadOnly(true);
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(rtfClip, 1);
  layout->addLayout(buttons);
  resize(twipsToPixels(7200), twipsToPixels(4800));
  if (const QMimeData *data = QApplication::clipboard()->mimeData()) {
    if (data->hasHtml())
      rtfClip->setHtml(data->html());
    else
      rtfClip->setPlainText(data->text());
  }
  ClipboardPlainText = rtfClip->toPlainText();
  connect(cmdProceed, &QPushButton::clicked, this, [this] {
    DialogResult = 1;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    DialogResult = 0;
    reject();
  });
  SharedWindowKeys::install(this);
}

std::optional<QString> frmShowClipboard::ask(QWidget *parent) {
  frmShowClipboard window(parent);
  runModal(window);
  if (window.DialogResult != 1) return std::nullopt;
  return window.ClipboardPlainText;
}

// ---------------------------------------------------------------- frmViewAndPaste

frmViewAndPaste::frmViewAndPaste(TextControl &target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmViewAndPaste"));
  setWindowTitle(QStringLiteral("Current contents of Windows clipboard"));
  setMinimumSize(twipsToPixels(5856), twipsToPixels(4000));
  auto *bar = new QMenuBar(this);
  // The menu's items run the buttons of the same captions.
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  mnuToggle = bar->addAction(QStringLiteral("&Toggle text styles"));
  mnuRetrieve = bar->addAction(QStringLiteral("&Retrieve"));
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  RichTextBox1 = objectNamed(new QTextEdit(this), "RichTextBox1");
  Text1 = objectNamed(new QPlainTextEdit(this), "Text1");
  Label1 = objectNamed(new QLabel(this), "Label1");
  cmdBasicRTF = objectNamed(new QPushButton(QStringLiteral("Toggle text styles"), this), "cmdBasicRTF");
  cmdRetrieve = objectNamed(new QPushButton(QStringLiteral("Retrieve"), this), "cmdRetrieve");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(Label1, 1);
  buttons->addWidget(cmdBasicRTF);
  buttons->addWidget(cmdRetrieve);
  buttons->addWidget(cmdExit);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  for (QWidget *view : {static_cast<QWidget *>(TXTextControl1), static_cast<QWidget *>(RichTextBox1),
                        static_cast<QWidget *>(Text1)})
    layout->addWidget(view, 1);
  layout->addLayout(buttons);
  connect(cmdBasicRTF, &QPushButton::clicked, this, &frmViewAndPaste::cycleView);
  connect(cmdRetrieve, &QPushButton::clicked, this, &frmViewAndPaste::retrieve);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(mnuToggle, &QAction::triggered, cmdBasicRTF, &QPushButton::click);
  connect(mnuRetrieve, &QAction::triggered, cmdRetrieve, &QPushButton::click);
  connect(mnuExit, &QAction::triggered, cmdExit, &QPushButton::click);
  for (QPushButton *b : {cmdBasicRTF, cmdRetrieve}) b->installEventFilter(this);
  resize(twipsToPixels(7200), twipsToPixels(5400));

  QApplication::processEvents();
  const QMimeData *data = QApplication::clipboard()->mimeData();
  const bool rtf = data && data->hasFormat(QStringLiteral("text/rtf"));
  if (!data || (!data->hasText() && !rtf && !data->hasHtml())) {
    TXTextControl1->setText(kCrLf + QStringLiteral("( Windows clipboard does not contain text )") + kCrLf);
  } else {
    if (rtf)
      rtf::read(data->data(QStringLiteral("text/rtf")), TXTextControl1->document());
    else if (data->hasHtml())
      TXTextControl1->document()->setHtml(data->html());
    else
      TXTextControl1->setText(data->text());
    QApplication::processEvents();
    RichTextBox1->setHtml(TXTextControl1->document()->toHtml());
    QApplication::processEvents();
    Text1->setPlainText(data->text());
  }
  DialogResult = 0;
  ViewState = 0;
  Label1->setText(QStringLiteral(" full RTF"));
  cycleView();
  TXTextControl1->setSelStart(0);
  RichTextBox1->moveCursor(QTextCursor::Start);
  Text1->moveCursor(QTextCursor::Start);
  SharedWindowKeys::install(this);
}

void frmViewAndPaste::cycleView() {
  ViewState = (ViewState + 1) % 3;
  TXTextControl1->setVisible(ViewState == 0);
  RichTextBox1->setVisible(ViewState == 1);
  Text1->setVisible(ViewState == 2);
  static const char *const labels[] = {" full RTF", " basic RTF", " plain text"};
  Label1->setText(QString::fromLatin1(labels[ViewState]));
}

void frmViewAndPaste::retrieve() {
  switch (ViewState) {
    case 0: {
      // The whole text of the view: nothing may be selected in it.
      TXTextControl1->setSelStart(0);
      target_.setRtfSelText(TXTextControl1->rtfSelText());
      break;
    }
    case 1: target_.setRtfSelText(rtf::write(*RichTextBox1->document())); break;
    default: target_.setSelText(Text1->toPlainText()); break;
  }
  DialogResult = 1;
  accept();
}

bool frmViewAndPaste::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == cmdBasicRTF || watched == cmdRetrieve) && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
    if (watched == cmdBasicRTF && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F12) {
      retrieve();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int frmViewAndPaste::showFor(TextControl &target, QWidget *parent) {
  frmViewAndPaste window(target, parent);
  runModal(window);
  return window.DialogResult;
}

// ---------------------------------------------------------------- frmASCIIBox

QString altKeySequence(int code) {
  if (code < 0) return QString();
  return code < 127 ? QStringLiteral(" Alt+%1 ").arg(code) : QStringLiteral(" Alt+0%1 ").arg(code);
}

frmASCIIBox::frmASCIIBox(CorpusSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmASCIIBox"));
  setWindowTitle(QStringLiteral("Insert symbols / characters"));
  setMinimumSize(twipsToPixels(6888), twipsToPixels(4000));
  Grid1 = objectNamed(new QTableWidget(kAsciiRows, kAsciiColumns, this), "Grid1");
  Grid1->horizontalHeader()->hide();
  Grid1->verticalHeader()->hide();
  Grid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
  for (int c = 0; c < kAsciiColumns; ++c) Grid1->setColumnWidth(c, twipsToPixels(720));
  for (int r = 0; r < kAsciiRows; ++r)
    for (int c = 0; c < kAsciiColumns; ++c) {
      const int code = kFirstCode + 10 * r + c;
      if (code > 255) continue;
      const char byte = char(code);
      auto *cell = new QTableWidgetItem(fromAnsi(&byte, 1));
      cell->setTextAlignment(Qt::AlignCenter);
      cell->setData(Qt::UserRole, code);
      Grid1->setItem(r, c, cell);
    }
  lblKeyStroke = objectNamed(new QLabel(this), "lblKeyStroke");
  cmdInsert = objectNamed(new QPushButton(QStringLiteral("&Insert"), this), "cmdInsert");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(lblKeyStroke, 1);
  buttons->addWidget(cmdInsert);
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Grid1, 1);
  layout->addLayout(buttons);
  connect(cmdInsert, &QPushButton::clicked, this, &frmASCIIBox::pick);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  connect(Grid1, &QTableWidget::cellDoubleClicked, this, [this] { pick(); });
  connect(Grid1, &QTableWidget::cellClicked, this, [this](int r, int c) {
    const QTableWidgetItem *cell = Grid1->item(r, c);
    lblKeyStroke->setText(cell ? altKeySequence(cell->data(Qt::UserRole).toInt()) : QString());
  });
  Grid1->installEventFilter(this);
  const TwipsRect saved{int(settings_.number(kAsciiBoxLeft)), int(settings_.number(kAsciiBoxTop)),
                        int(settings_.number(kAsciiBoxWidth)), int(settings_.number(kAsciiBoxHeight))};
  restoreWindowPlacement(this, saved, parent);
  if (gAsciiBoxRow >= 0 && gAsciiBoxCol >= 0) Grid1->setCurrentCell(gAsciiBoxRow, gAsciiBoxCol);
  SharedWindowKeys::install(this);
}

void frmASCIIBox::pick() {
  const int r = Grid1->currentRow(), c = Grid1->currentColumn();
  const QTableWidgetItem *cell = Grid1->item(r, c);
  lblKeyStroke->setText(cell ? altKeySequence(cell->data(Qt::UserRole).toInt()) : QString());
  ChosenCharacter = cell ? cell->text() : QString();
  gAsciiBoxRow = r;
  gAsciiBoxCol = c;
  cmdClose->setFocus();
}

bool frmASCIIBox::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Grid1 && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      pick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmASCIIBox::done(int result) {
  const TwipsRect place = placementOf(this);
  settings_.set(kAsciiBoxLeft, place.left);
  settings_.set(kAsciiBoxTop, place.top);
  settings_.set(kAsciiBoxWidth, place.width);
  settings_.set(kAsciiBoxHeight, place.height);
  QDialog::done(result);
}

QString frmASCIIBox::ask(CorpusSettings &settings, QWidget *parent) {
  frmASCIIBox window(settings, parent);
  runModal(window);
  return window.ChosenCharacter;
}

}  // namespace vh::corpus
