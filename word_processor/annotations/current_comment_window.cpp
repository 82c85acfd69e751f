#include "word_processor/annotations/current_comment_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comment_box_tools.h"
#include "word_processor/annotations/comments_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/smart_quotes.h"

namespace vh::scribe {

namespace {

// The caller code under which the shared pickers write into the box.
constexpr int kSingleCommentCode = 51;
constexpr int kSingleTopLine = 1015, kSingleLeftLine = 1016, kSingleWidthLine = 1017, kSingleHeightLine = 1018, kSingleZoomLine = 618;
constexpr int kSingleBrowserLine = 638;

QPointer<frmCurrentComment> &openSingleComment() {
  static QPointer<frmCurrentComment> window;
  return window;
}

// The slot of the text whose control this is: the write-back marks that
// text altered, whichever text is active meanwhile.
void markCommentTextAltered(TextControl *doc) {
  doc->setDataChanged(true);
  for (const QPointer<DocumentWindowBase> &w : G().DocumentWindows)
    if (w && w->TXTextControl1 == doc)
      if (DocumentSlot *slot = SlotOf(w)) slot->Altered = -1;
}

}  // namespace

frmCurrentComment *frmCurrentComment::current() { return openSingleComment(); }

frmCurrentComment::frmCurrentComment(TextControl *document, int number, QWidget *parent)
    : QDialog(parent), doc_(document), number_(number) {
  setObjectName(QStringLiteral("frmCurrentComment"));
  setWindowTitle(QStringLiteral("MS Word-compatible comment"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  auto *strip = new QFrame(this);
  strip->setObjectName(QStringLiteral("Picture1"));
  auto *buttons = new QGridLayout(strip);
  buttons->setContentsMargins(0, 0, 0, 0);
  int placed = 0;
  auto button = [this, buttons, &placed](const char *name, const QString &caption, std::function<void()> f) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    // Two rows of ten.
    buttons->addWidget(b, placed / 10, placed % 10);
    ++placed;
    connect(b, &QPushButton::clicked, this, std::move(f));
    return b;
  };
  txtCurrentComment = new TextControl(this);
  txtCurrentComment->setObjectName(QStringLiteral("txtCurrentComment"));
  tools_ = std::make_unique<CommentBoxTools>(txtCurrentComment, kSingleCommentCode, this);
  tools_->registerTargets();
  CommentBoxTools &t = *tools_;
  cmdWriteBack = button("cmdWriteBack", QStringLiteral("&Write back"), [this] { WriteBack(); });
  cmdFootnote = button("cmdFootnote", QStringLiteral("&Footnote"), [this] {
    InsertAtStart(QStringLiteral("Footnote No. ") + QString::number(number_) + QStringLiteral("\n\n"));
  });
  cmdCopyNumber = button("cmdCopyNumber", QStringLiteral("No."), [this] { InsertAtStart(txtCommentNumber->text() + QLatin1Char('\n')); });
  cmdCopyDate = button("cmdCopyDate", QStringLiteral("Date"), [this] { InsertAtStart(txtCommentTime->text() + QLatin1Char('\n')); });
  cmdCopyUser = button("cmdCopyUser", QStringLiteral("User"), [this] { InsertAtStart(lblCommentUser->text() + QLatin1Char('\n')); });
  cmdBold = button("cmdBold", QStringLiteral("B"), [&t] { t.formatTags(1); });
  cmdItalic = button("cmdItalic", QStringLiteral("I"), [&t] { t.formatTags(0); });
  cmdUnderline = button("cmdUnderline", QStringLiteral("U"), [&t] { t.formatTags(2); });
  cmdSymbols = button("cmdSymbols", QStringLiteral("&Chars"), [&t] { t.asciiTable(); });
  cmdUnicode = button("cmdUnicode", QStringLiteral("&Unicode"), [&t] { t.symbolTables(); });
  cmdSelectAll = button("cmdSelectAll", QStringLiteral("All"), [this] {
    txtCurrentComment->selectAll();
    txtCurrentComment->setFocus();
  });
  cmdCopyToClip = button("cmdCopyToClip", QStringLiteral("Copy"), [this] { txtCurrentComment->copy(); });
  cmdWordList = button("cmdWordList", QStringLiteral("Words"), [&t] { t.wordList(); });
  cmdClip = button("cmdClip", QStringLiteral("Paste"), [&t] { t.viewAndPaste(); });
  cmdDesktop = button("cmdDesktop", QStringLiteral("Desktop"), [] { ToggleDesktop(); });
  cmdExplorer = button("cmdExplorer", QStringLiteral("Explorer"), [] {
    if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
  });
  cmdBrowser = button("cmdBrowser", QStringLiteral("Browser"),
                      [] { RunSuiteProgram(G().settings.text(kSingleBrowserLine)); });
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"), [this] {
    msgBox(QStringLiteral("Key shortcuts here same as when browsing set of comments."), mb::OkOnly | mb::Information,
           QString(), this);
  });
  cmdShowAll = button("cmdShowAll", QStringLiteral("Show &all"), [this] {
    msgBox(QStringLiteral("Close this window and then press <Alt-Shift-C>."), mb::OkOnly | mb::Information, QString(),
           this);
  });
  cmdClose = button("cmdClose", QStringLiteral("E&xit"), [this] { close(); });
  layout->addWidget(strip);
  auto *info = new QHBoxLayout;
  txtCommentNumber = new QLineEdit(this);
  txtCommentNumber->setObjectName(QStringLiteral("txtCommentNumber"));
  txtCommentNumber->setReadOnly(true);
  txtCommentTime = new QLineEdit(this);
  txtCommentTime->setObjectName(QStringLiteral("txtCommentTime"));
  txtCommentTime->setReadOnly(true);
  lblCommentUser = new QLabel(this);
  lblCommentUser->setObjectName(QStringLiteral("lblCommentUser"));
  info->addWidget(txtCommentNumber);
  info->addWidget(txtCommentTime, 1);
  info->addWidget(lblCommentUser, 1);
  layout->addLayout(info);
  auto *lineSep = new QFrame(this);
  lineSep->setFrameShape(QFrame::HLine);
  layout->addWidget(lineSep);
  layout->addWidget(txtCurrentComment, 1);

  AttachSmartQuotes(txtCurrentComment);
  // Beside the text, the box's keys come before the main window's.
  tools_->keepKeysFirst(this, [this](int &key, int &shift) { boxKeyDown(key, shift); });
  connect(txtCurrentComment, &TextControl::Change, this, [this] {
    if (!filling_) Changed = true;
  });

  if (doc_) {
    shown_ = commentAsShown(*doc_, number_);
    txtCurrentComment->setText(shown_.text);
    txtCommentNumber->setText(QStringLiteral("Comment No. ") + QString::number(number_));
    txtCommentTime->setText(QStringLiteral("Created: ") +
                            QLocale(QLocale::English).toString(doc_->commentCreationTime(number_), QStringLiteral("d MMMM yyyy hh:mm")));
    lblCommentUser->setText(QStringLiteral("User: ") + doc_->commentUserName(number_));
    // The text goes, and its comment with it: nothing is left to write to.
    connect(doc_, &QObject::destroyed, this, [this] {
      Changed = false;
      close();
    });
  }
  txtCurrentComment->setSelStart(0);
  txtCurrentComment->setSelLength(0);

  const ScribeSettings &s = G().settings;
  setMinimumWidth(std::max(6870 / 15, strip->sizeHint().width() + 24));
  resize(std::max(minimumWidth(), int(s.number(kSingleWidthLine)) / 15), std::max(3600, int(s.number(kSingleHeightLine))) / 15);
  if (s.number(kSingleLeftLine) > 0 || s.number(kSingleTopLine) > 0) move(int(s.number(kSingleLeftLine)) / 15, int(s.number(kSingleTopLine)) / 15);
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  if (s.number(kSingleZoomLine) > 30) txtCurrentComment->setZoomFactor(int(s.number(kSingleZoomLine)));
  ApplyWindowStyle(this);
  Changed = false;
  filling_ = false;
}

frmCurrentComment::~frmCurrentComment() = default;

frmCurrentComment *frmCurrentComment::showFor(TextControl *document, int number, QWidget *parent) {
  if (!document || number <= 0) return nullptr;
  if (openSingleComment()) {
    openSingleComment()->close();
    if (openSingleComment() && openSingleComment()->isVisible()) return nullptr;
  }
  if (frmCommentInline *list = frmCommentInline::current()) {
    list->close();
    if (frmCommentInline::current() && frmCommentInline::current()->isVisible()) return nullptr;
  }
  annotationValues().CurrentCommentNumber = number;
  auto *w = new frmCurrentComment(document, number, parent);
  openSingleComment() = w;
  w->show();
  w->activateWindow();
  w->txtCurrentComment->setFocus();
  return w;
}

void frmCurrentComment::follow(TextControl *document, QWidget *parent) {
  if (!document) return;
  QPointer<TextControl> doc(document);
  QPointer<QWidget> owner(parent);
  // A plain click that leaves the caret in a comment, nothing selected.
  connect(document, &TextControl::MouseUp, document, [doc, owner](int button, int shift, int, int) {
    if (!doc || !(button & 1) || shift != 0 || annotationValues().CommentsWindowListing) return;
    // The window opens once the click is done.
    QMetaObject::invokeMethod(
        doc,
        [doc, owner] {
          if (!doc || doc->selLength() != 0) return;
          const int number = doc->commentAtInputPos();
          if (number == 0) return;
          if (frmCurrentComment *w = openSingleComment(); w && w->document() == doc && w->number() == number) return;
          showFor(doc, number, owner);
        },
        Qt::QueuedConnection);
  });
  connect(document, &TextControl::CommentLeft, document, [doc] {
    if (frmCurrentComment *w = openSingleComment(); w && w->document() == doc) w->close();
    // The comments window walks the text's comments by the same number.
    if (!frmCommentInline::current()) annotationValues().CurrentCommentNumber = 0;
  });
}

bool frmCurrentComment::closeForText(TextControl *document) {
  frmCurrentComment *w = openSingleComment();
  if (!w || (document && w->document() != document)) return true;
  w->close();
  return !openSingleComment();
}

void frmCurrentComment::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!activated_) {
    activated_ = true;
    Changed = false;
  }
  txtCurrentComment->setFocus();
}

void frmCurrentComment::InsertAtStart(const QString &line) {
  txtCurrentComment->setSelStart(0);
  txtCurrentComment->setSelLength(0);
  txtCurrentComment->setSelText(line);
  txtCurrentComment->setFocus();
}

bool frmCurrentComment::WriteBack(bool askToClose) {
  // Only the text the window was opened on, whichever text is active now,
  // and only the comment shown, whatever number it has come to.
  const int number = doc_ ? locateShownComment(*doc_, shown_) : 0;
  const QString text = txtCurrentComment->text();
  if (number == 0 || (doc_->commentText(number) != text && !doc_->setCommentText(number, text))) {
    msgBox(QStringLiteral("Comment no longer found in text. Not written back."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  if (shown_.text != doc_->commentText(number)) markCommentTextAltered(doc_);
  if (number != number_) txtCommentNumber->setText(QStringLiteral("Comment No. ") + QString::number(number));
  number_ = number;
  shown_ = commentAsWritten(*doc_, number, shown_);
  Changed = false;
  if (askToClose &&
      msgBox(QStringLiteral("Comment saved. Close window?"), mb::YesNo | mb::Question, QString(), this) == mb::Yes)
    close();
  return true;
}

void frmCurrentComment::reject() { close(); }

void frmCurrentComment::boxKeyDown(int &key, int &shift) {
  bool closing = false;
  if (tools_->boxKey(key, shift, &closing)) {
    key = 0;
    if (closing) close();
    return;
  }
  constexpr int Ctrl = shift::Ctrl;
  TextControl *box = txtCurrentComment;
  CommentBoxTools &t = *tools_;
  bool handled = true;
  if (shift == 0 && key == vk::F12) WriteBack();
  else if (shift == 0 && key == vk::F9)
    box->setSelText(QStringLiteral("\n") + G().settings.text(line::DefaultCommenter) + QStringLiteral(":\n"));
  else if (shift == Ctrl) {
    switch (key) {
      case 'A': box->selectAll(); break;
      case 'F': t.find(false); break;
      case 'R': t.find(true); break;
      case 'E': RunTextEditor(); break;
      case vk::F3: box->setControlChars(!box->controlChars()); break;
      case 'C': box->copy(); break;
      case 'X': box->cut(); break;
      case 'D': t.dateString(); break;
      case 'K': t.wordList(); break;
      case 'Y': t.cumulativeClip(); break;
      case 'U': t.symbolTables(); break;
      default: handled = false;
    }
  } else {
    handled = false;
  }
  if (handled) key = 0;
}

void frmCurrentComment::closeEvent(QCloseEvent *event) {
  if (activated_ && Changed && doc_) {
    const int answer = msgBox(QStringLiteral("Write back altered comment to text?"), mb::YesNoCancel | mb::Question,
                              QString(), this);
    if (answer == mb::Cancel) {
      event->ignore();
      return;
    }
    if (answer == mb::Yes && !WriteBack(false)) {
      event->ignore();
      return;
    }
  }
  ScribeSettings &s = G().settings;
  s.set(kSingleTopLine, y() * 15);
  s.set(kSingleLeftLine, x() * 15);
  s.set(kSingleWidthLine, width() * 15);
  s.set(kSingleHeightLine, height() * 15);
  s.set(kSingleZoomLine, txtCurrentComment->zoomFactor());
  if (openSingleComment() == this) openSingleComment() = nullptr;
  // Accepted here: the dialog's own close handling rejects, and rejecting
  // closes this window, which would leave it shown.
  event->accept();
}

}  // namespace vh::scribe
