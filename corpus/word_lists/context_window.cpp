#include "corpus/word_lists/list_window_helpers.h"
#include "corpus/word_lists/context_window.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/datasets/dataset.h"
#include "common/platform/system/ansi.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/text_format_helpers.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/node_viewer.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/string_find_window.h"
#include "corpus/frame/window_keys.h"
#include "corpus/search/markup_codes.h"
#include "corpus/search/search_wiring.h"
#include "corpus/word_lists/concordance_build.h"

namespace vh::corpus {

namespace {
const QString kContextCrLf = QStringLiteral("\r\n");
const PlaceLines kContextPlace{cc_line::ContextLeft, cc_line::ContextTop, cc_line::ContextWidth,
                               cc_line::ContextHeight};
}  // namespace

QString contextClipText(const QString &text, const QString &name, qint64 position, int length) {
  // The position, the length and the 72 characters count as the control
  // counts, a character beyond the Basic Multilingual Plane once; the text
  // holds it as two units.
  const StringPositions units(text);
  const qint64 size = units.position(text.size());
  const qint64 at = std::clamp<qint64>(position, 0, size);
  const qint64 end = std::clamp<qint64>(at + std::max(0, length), 0, size);
  const qint64 before = std::max<qint64>(0, at - 72);
  const qint64 after = std::min<qint64>(size, end + 72);
  const auto piece = [&](qint64 from, qint64 to) {
    const qsizetype i = units.index(int(from));
    return text.mid(i, units.index(int(to)) - i);
  };
  return kContextCrLf + QStringLiteral("Text: ") + name + kContextCrLf + kContextCrLf + QStringLiteral(" ... ") +
         piece(before, at) + u'*' + piece(at, end) + u'*' + piece(end, after) + QStringLiteral(" ... ") +
         kContextCrLf;
}

QString contextFilePath(const CorpusMainWindow &window, const QString &fileName) {
  const QString name = fileName.trimmed();
  if (name.isEmpty()) return QString();
  return resolveListedPath(window.BaseFolder, name);
}

frmClusterContext::frmClusterContext(CorpusMainWindow &window, const ContextRequest &request, QWidget *parent)
    : QDialog(parent), window_(window), request_(request) {
  setObjectName(QStringLiteral("frmClusterContext"));
  setWindowTitle(request_.filePath);
  auto *layout = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Current string"), this));
  lblCurrentString = new QLineEdit(this);
  lblCurrentString->setObjectName(QStringLiteral("lblCurrentString"));
  lblCurrentString->setReadOnly(true);
  lblCurrentString->setText(request_.currentString);
  top->addWidget(lblCurrentString, 1);
  layout->addLayout(top);
  auto *bar = new QHBoxLayout;
  cmdOriginalPosition = new QPushButton(QStringLiteral("&Original position"), this);
  cmdOriginalPosition->setObjectName(QStringLiteral("cmdOriginalPosition"));
  cmdCopyFind = new QPushButton(QStringLiteral("Copy c&urrent find"), this);
  cmdCopyFind->setObjectName(QStringLiteral("cmdCopyFind"));
  cmdFindString = new QPushButton(QStringLiteral("&Find string [Ctrl-F]"), this);
  cmdFindString->setObjectName(QStringLiteral("cmdFindString"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  for (QPushButton *b : {cmdOriginalPosition, cmdCopyFind, cmdFindString, cmdClose}) {
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  bar->addStretch(1);
  layout->addLayout(bar);
  auto *textRow = new QHBoxLayout;
  lbllLeftMargin = new QLabel(this);
  lbllLeftMargin->setObjectName(QStringLiteral("lbllLeftMargin"));
  lbllLeftMargin->setFixedWidth(12);
  lbllLeftMargin->setAutoFillBackground(true);
  textRow->addWidget(lbllLeftMargin);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  textRow->addWidget(TXTextControl1, 1);
  layout->addLayout(textRow, 1);

  const ClipFrame clip = makeClipFrame(this, QStringLiteral("Contents to clip&board"), QStringLiteral("C&lose"));
  Frame7 = clip.frame;
  txtForClip = clip.text;
  cmdPutInClip = clip.put;
  cmdCloseClipWin = clip.close;

  connect(cmdOriginalPosition, &QPushButton::clicked, this, &frmClusterContext::originalPosition);
  connect(cmdCopyFind, &QPushButton::clicked, this, &frmClusterContext::copyFind);
  connect(cmdFindString, &QPushButton::clicked, this, &frmClusterContext::findString);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdPutInClip, &QPushButton::clicked, this, [this] {
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(txtForClip->toPlainText());
    tellHowToPasteStoredText();
  });
  connect(cmdCloseClipWin, &QPushButton::clicked, Frame7, &QWidget::hide);
  if (TXTextControl1->editor()) TXTextControl1->editor()->installEventFilter(this);
  SharedWindowKeys::install(this);
  // At least 7,980 x 5,160 twips.
  setMinimumSize(532, 344);
  placeFromSettings(this, window_.settings, kContextPlace);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  loadText();
  QApplication::restoreOverrideCursor();
}

void frmClusterContext::loadText() {
  if (request_.filePath.isEmpty()) return;
  // A file that cannot be loaded leaves the text empty.
  if (!TXTextControl1->load(request_.filePath, textControlFormatOfFile(request_.filePath))) return;
  // The text as the lists read it: with the comment options on, commented
  // passages go, so that the positions the lists give select their words.
  SearchState *state = searchState(window_);
  if (!state) return;
  const CommentSettings &comments = state->comments;
  if (!comments.checkCommentCodes && !comments.checkCommentLines) return;
  const QString text = TXTextControl1->text();
  if (!hasCommentCode(text, comments)) return;
  Strings strings;
  strings.buildCharacterTables(state->parameters.delimiterSettings());
  strings.setCommentSettings(comments);
  strings.setBuffer(toAnsi(text));
  strings.removeCommentedText();
  TXTextControl1->setText(fromAnsi(strings.textBuffer()));
}

void frmClusterContext::selectFind() {
  TXTextControl1->setSelStart(0);
  TXTextControl1->setViewMode(TextControl::NormalView);
  // The strip belongs to the normal view, so it comes back with it.
  lbllLeftMargin->show();
  TXTextControl1->setFocus();
  const qint64 size = TXTextControl1->textLength();
  if (request_.position < 0 || request_.position > size) return;
  TXTextControl1->setSelStart(int(request_.position));
  TXTextControl1->setSelLength(int(std::min<qint64>(request_.length, size - request_.position)));
  ScrollTextToPosition(*TXTextControl1, int(request_.position));
}

void frmClusterContext::originalPosition() {
  const qint64 size = TXTextControl1->textLength();
  if (request_.position < 0 || request_.position > size) return;
  TXTextControl1->setSelStart(int(request_.position));
  ScrollTextToPosition(*TXTextControl1, int(request_.position));
}

void frmClusterContext::copyFind() {
  selectFind();
  txtForClip->setPlainText(
      contextClipText(TXTextControl1->text(), request_.filePath, request_.position, request_.length));
  Frame7->move((width() - Frame7->width()) / 2, (height() - Frame7->height()) / 2);
  Frame7->show();
  Frame7->raise();
  cmdCloseClipWin->setEnabled(true);
}

void frmClusterContext::findString() {
  StringFindMemory &memory = stringFindMemory();
  memory.lastString = request_.currentString;
  frmQuickStringFind::showFor(*TXTextControl1, FindTargetKind::ContextWindow, window_.settings, this);
  // Back from the dialog the window selects its find again.
  selectFind();
}

bool frmClusterContext::event(QEvent *event) {
  const bool handled = QDialog::event(event);
  if (event->type() == QEvent::WindowActivate || event->type() == QEvent::Show) selectFind();
  return handled;
}

bool frmClusterContext::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const auto mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_F) {
      FindReplaceDialog::run(*TXTextControl1, this);
      return true;
    }
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_F3) {
      TXTextControl1->setControlChars(!TXTextControl1->controlChars());
      return true;
    }
    if (mods == Qt::AltModifier && key->key() == Qt::Key_F3) {
      const bool page = TXTextControl1->viewMode() == TextControl::NormalView;
      TXTextControl1->setViewMode(page ? TextControl::PageView : TextControl::NormalView);
      lbllLeftMargin->setVisible(!page);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmClusterContext::done(int result) {
  keepPlaceInSettings(this, window_.settings, kContextPlace);
  QDialog::done(result);
}

void frmClusterContext::open(CorpusMainWindow &window, const ContextRequest &request, QWidget *owner) {
  frmClusterContext w(window, request, owner ? owner : &window);
  runModal(w);
}

void openContextAtNode(CorpusMainWindow &window, int node, qint64 position, int length,
                       const QString &currentString, QWidget *owner) {
  if (!window.NodeTable_.valid(node)) return;
  const QString path = contextFilePath(window, window.NodeTable_.at(node).FileName);
  if (path.isEmpty()) return;
  frmClusterContext::open(window, {path, position, length, currentString}, owner);
}

}  // namespace vh::corpus
