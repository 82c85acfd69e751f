#include "word_processor/annotations/comments_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QHash>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/core/text_receivers.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comment_box_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/find_window.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

namespace {

// The caller code under which the shared insertion windows write into the
// comment box.
constexpr int kCommentBoxCallerCode = 45;

QPointer<frmCommentInline> &instance() {
  static QPointer<frmCommentInline> window;
  return window;
}

QString authorOf(TextControl *doc, int number, const QString &unknown) {
  const QString name = doc->commentUserName(number);
  return name.isEmpty() ? unknown : name;
}


// The number a list entry stands for (" 3").
int entryNumber(const QListWidget *list, int row) {
  return row >= 0 && row < list->count() ? list->item(row)->text().trimmed().toInt() : 0;
}

}  // namespace

CommentDisplay commentDisplay(TextControl *doc, int number) {
  CommentDisplay d;
  d.text = doc->commentText(number);
  d.ownLength = int(d.text.size());
  d.ownLines = int(d.text.count(QLatin1String("\r\n"))) + 1;
  int paragraph = d.ownLines - 1;
  for (int reply : doc->commentReplies(number)) {
    const QString body = doc->commentText(reply);
    d.text += QStringLiteral("\r\n\r\n") + body;
    paragraph += 2 + int(body.count(QLatin1String("\r\n")));
    const QDateTime time = doc->commentCreationTime(reply);
    d.text += QStringLiteral("\r\n") + authorOf(doc, reply, QStringLiteral("Unknown")) + QStringLiteral(" (") +
              QLocale::system().toString(time, QLocale::ShortFormat) + QLatin1Char(')');
    d.authorLines << ++paragraph;
  }
  return d;
}

frmCommentInline::frmCommentInline(TextControl *document, QWidget *parent) : QDialog(parent), doc_(document) {
  setObjectName(QStringLiteral("frmCommentInline"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto box = [this](std::function<void()> f) {
    return [this, f] {
      txComments->setFocus();
      f();
    };
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  windowMenuCommand(this, file, "mnuDirLister", QStringLiteral("&Directory lister"), QStringLiteral("F2"), [] {
    if (ActiveDocument()) ShowDirectoryLister(1, FolderOfActiveText());
  });
  windowMenuCommand(this, file, "mnuExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"), [] {
    if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
  });
  windowMenuCommand(this, file, "mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [] { RunTextEditor(); });
  windowMenuCommand(this, file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); });
  QMenu *comments = menuBar->addMenu(QStringLiteral("&Comments"));
  windowMenuCommand(this, comments, "mnuWriteBack", QStringLiteral("&Write back to text"), QStringLiteral("F12"), [this] { WriteBack(); });
  windowMenuCommand(this, comments, "mnuReread", QStringLiteral("Reread co&mments"), QStringLiteral("Ctrl+F12"), [this] { RereadComments(); });
  windowMenuCommand(this, comments, "mnuDelete", QStringLiteral("&Delete comment"), QStringLiteral("Shift+F12"), [this] { DeleteComment(); });
  windowMenuCommand(this, comments, "mnuDeleteAll", QStringLiteral("D&elete all comments"), QStringLiteral("Ctrl+Shift+F12"),
          [this] { DeleteAllComments(); });
  windowMenuCommand(this, comments, "mnuSearchAll", QStringLiteral("Search a&ll comments"), QStringLiteral("Ctrl+L"), [this] { SearchAllComments(); });
  windowMenuCommand(this, comments, "mnuHideColouring", QStringLiteral("&Hide colouring in text"), QStringLiteral("F3"), [this] { HideColouring(); });
  windowMenuCommand(this, comments, "mnuExtractAll", QStringLiteral("E&xtract all"), QStringLiteral("F8"), [this] { ExtractAll(); });
  windowMenuCommand(this, comments, "mnuCommenter", QStringLiteral("Default &commenter"), QStringLiteral("F9"), [this] { InsertDefaultCommenter(); });
  windowMenuCommand(this, comments, "mnuSetCommenter", QStringLiteral("Set de&fault commenter"), QStringLiteral("Shift+F9"),
          [this] { SetDefaultCommenter(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  windowMenuCommand(this, edit, "mnuFind", QStringLiteral("&Find"), QStringLiteral("Ctrl+F"), [this] { FindInBox(); });
  windowMenuCommand(this, edit, "mnuReplace", QStringLiteral("&Replace"), QStringLiteral("Ctrl+R"), [this] { ReplaceInBox(); });
  windowMenuCommand(this, edit, "mnuCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"), box([this] { txComments->copy(); }));
  windowMenuCommand(this, edit, "mnuCut", QStringLiteral("C&ut"), QStringLiteral("Ctrl+X"), box([this] { txComments->cut(); }));
  windowMenuCommand(this, edit, "mnuPaste", QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"), box([this] { txComments->paste(); }));
  windowMenuCommand(this, edit, "mnuDeleteText", QStringLiteral("De&lete"), QStringLiteral("Shift+Del"), box([this] { txComments->setSelText(QString()); }));
  windowMenuCommand(this, edit, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"), box([this] { txComments->selectAll(); }));
  windowMenuCommand(this, edit, "mnuCumulative", QStringLiteral("Cumulative clip&board"), QStringLiteral("Ctrl+Y"), [this] {
    showStorageAreaFor(kCommentBoxCallerCode, *txComments);
    txComments->setFocus();
  });
  windowMenuCommand(this, edit, "mnuCopyPaste", QStringLiteral("Copy-&Paste    ( Ctrl-Alt-V )"), QString(), [this] { CopyPaste(); });
  windowMenuCommand(this, edit, "mnuWordList", QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [this] { WordList(); });
  windowMenuCommand(this, edit, "mnuSmallStrings", QStringLiteral("&Small strings    ( Ctrl-9 )"), QString(),
                    [this] { ShowSmallStrings(); });
  windowMenuCommand(this, edit, "mnuDate", QStringLiteral("Enter &date/time"), QStringLiteral("Ctrl+D"), [this] {
    if (const QString date = frmDateType::chooseText(this); !date.isEmpty()) txComments->setSelText(date);
    txComments->setFocus();
  });
  windowMenuCommand(this, edit, "mnuAscii", QStringLiteral("&Ascii table"), QStringLiteral("Ctrl+F6"), [this] { tools_->asciiTable(); });
  windowMenuCommand(this, edit, "mnuUnicode", QStringLiteral("&Unicode table"), QStringLiteral("Ctrl+U"), [this] {
    ShowSymbolTables();
  });
  windowMenuCommand(this, edit, "mnuMoreSymbols", QStringLiteral("More s&ymbols     ( Ctrl-Alt-Y )"), QString(),
                    [this] { MoreSymbols(); });
  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  windowMenuCommand(this, view, "mnuZoomIn", QStringLiteral("Zoom &in"), QStringLiteral("F7"), [this] { ZoomCommentBox(10); });
  windowMenuCommand(this, view, "mnuZoomOut", QStringLiteral("Zoom &out"), QStringLiteral("Ctrl+F7"), [this] { ZoomCommentBox(-10); });
  windowMenuCommand(this, view, "mnuPageView", QStringLiteral("&Page view    ( Alt-F3 )"), QString(), [this] { TogglePageView(); });
  windowMenuCommand(this, view, "mnuControlChars", QStringLiteral("Control cha&racters"), QStringLiteral("Ctrl+F3"),
          [this] { txComments->setControlChars(!txComments->controlChars()); });
  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  windowMenuCommand(this, help, "mnuHelpGeneral", QStringLiteral("&General"), QStringLiteral("F1"), [] { ShowHelp(1); });
  windowMenuCommand(this, help, "mnuHelpComments", QStringLiteral("&Comments"), QStringLiteral("Shift+F1"),
          [this] { ShowHelpFile(QStringLiteral("VH_CommentsHelp.rtf"), this); });

  auto *top = new QHBoxLayout;
  // Picture buttons: the caption is the tool tip.
  auto button = [this, top](const char *name, const QString &caption, std::function<void()> handler) {
    static const QHash<QString, QStyle::StandardPixmap> icons = {
        {QStringLiteral("cmdWriteBack"), QStyle::SP_DialogSaveButton}, {QStringLiteral("cmdRefresh"), QStyle::SP_BrowserReload},
        {QStringLiteral("cmdDelete"), QStyle::SP_TrashIcon},            {QStringLiteral("cmdFind"), QStyle::SP_FileDialogContentsView},
        {QStringLiteral("cmdExtractAll"), QStyle::SP_FileDialogDetailedView}, {QStringLiteral("cmdCommenter"), QStyle::SP_DirHomeIcon},
        {QStringLiteral("cmdDirLister"), QStyle::SP_DirIcon},           {QStringLiteral("cmdUnicode"), QStyle::SP_FileDialogInfoView},
        {QStringLiteral("cmdDockLeft"), QStyle::SP_ArrowLeft},          {QStringLiteral("cmdDockRight"), QStyle::SP_ArrowRight},
        {QStringLiteral("cmdClose"), QStyle::SP_DialogCloseButton}};
    auto *b = new QPushButton(this);
    b->setIcon(style()->standardIcon(icons.value(QLatin1String(name), QStyle::SP_CustomBase)));
    b->setToolTip(caption);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    top->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  cmdWriteBack = button("cmdWriteBack", QStringLiteral("Write back to text  (F12)"), [this] { WriteBack(); });
  cmdRefresh = button("cmdRefresh", QStringLiteral("Reread"), [this] { RereadComments(); });
  cmdDelete = button("cmdDelete", QStringLiteral("Delete"), [this] { DeleteComment(); });
  cmdFind = button("cmdFind", QStringLiteral("Find"), [this] { FindInBox(); });
  cmdExtractAll = button("cmdExtractAll", QStringLiteral("Extract all"), [this] { ExtractAll(); });
  cmdCommenter = button("cmdCommenter", QStringLiteral("Commenter"), [this] { InsertDefaultCommenter(); });
  cmdDirLister = button("cmdDirLister", QStringLiteral("Folder"), [] {
    if (ActiveDocument()) ShowDirectoryLister(1, FolderOfActiveText());
  });
  cmdUnicode = button("cmdUnicode", QStringLiteral("Unicode"), [this] {
    ShowSymbolTables();
  });
  cmdDockLeft = button("cmdDockLeft", QStringLiteral("<"), [this] {
    if (QWidget *m = G().frame ? G().frame->frameWidget() : nullptr) move(m->x() - width(), y());
  });
  cmdDockRight = button("cmdDockRight", QStringLiteral(">"), [this] {
    if (QWidget *m = G().frame ? G().frame->frameWidget() : nullptr) move(m->x() + m->width(), y());
  });
  cmdClose = button("cmdClose", QStringLiteral("Close"), [this] { close(); });
  top->addStretch();
  layout->addLayout(top);

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Search all comments"), this), 0, 0);
  txtFindInAll = new QLineEdit(this);
  txtFindInAll->setObjectName(QStringLiteral("txtFindInAll"));
  grid->addWidget(txtFindInAll, 0, 1);
  cmdFindInAll = new QPushButton(QStringLiteral("Search"), this);
  cmdFindInAll->setObjectName(QStringLiteral("cmdFindInAll"));
  cmdFindInAll->setAutoDefault(false);
  connect(cmdFindInAll, &QPushButton::clicked, this, [this] { SearchAllComments(); });
  grid->addWidget(cmdFindInAll, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Commenter"), this), 1, 0);
  lblReviewer = new QLabel(this);
  lblReviewer->setObjectName(QStringLiteral("lblReviewer"));
  grid->addWidget(lblReviewer, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Created"), this), 2, 0);
  lblTimeStamp = new QLabel(this);
  lblTimeStamp->setObjectName(QStringLiteral("lblTimeStamp"));
  grid->addWidget(lblTimeStamp, 2, 1);
  lblCount = new QLabel(this);
  lblCount->setObjectName(QStringLiteral("lblCount"));
  lblCount->hide();
  grid->addWidget(lblCount, 1, 2);
  layout->addLayout(grid);
  auto *body = new QHBoxLayout;
  lstComments = new QListWidget(this);
  lstComments->setObjectName(QStringLiteral("lstComments"));
  lstComments->setMaximumWidth(90);
  body->addWidget(lstComments);
  lblLeftMargin = new QLabel(this);
  lblLeftMargin->setFixedWidth(8);
  body->addWidget(lblLeftMargin);
  txComments = new TextControl(this);
  txComments->setObjectName(QStringLiteral("txComments"));
  body->addWidget(txComments, 1);
  layout->addLayout(body, 1);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->hide();

  tools_ = std::make_unique<CommentBoxTools>(txComments, kCommentBoxCallerCode, this);
  AttachSmartQuotes(txComments);
  // The small strings window writes its entry into the comment box.
  SetSmallStringsTarget(kCommentBoxCallerCode, [this](const QString &fontName, const QString &text) {
    if (!fontName.isEmpty()) txComments->setFontName(fontName);
    txComments->setSelText(text);
  });
  // The storage area and the clipboard viewer insert into the comment box.
  registerTextReceiver(kCommentBoxCallerCode, [this] { return TextReceiver{txComments, [this] { Changed = true; }}; });
  connect(txComments, &TextControl::KeyDown, this, [this](int &key, int &shift) { boxKeyDown(key, shift); });
  connect(txComments, &TextControl::Change, this, [this] {
    if (!filling_) Changed = true;
  });
  connect(lstComments, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { chooseRow(lstComments->row(item), true); });
  lstComments->installEventFilter(this);
  txtFindInAll->installEventFilter(this);
  connect(txtFindInAll, &QLineEdit::returnPressed, this, [this] { SearchAllComments(); });

  const ScribeSettings &s = G().settings;
  txtFindInAll->setText(s.text(line::CommentSearchText));
  if (s.number(line::CommentsBoxZoom) >= 10) txComments->setZoomFactor(int(s.number(line::CommentsBoxZoom)));
  setMinimumSize(7400 / 15, 4400 / 15);
  resize(7400 / 15, 4400 / 15);
  if (s.number(line::CommentsLeft) > 0 || s.number(line::CommentsTop) > 0)
    move(int(s.number(line::CommentsLeft)) / 15, int(s.number(line::CommentsTop)) / 15);
  // A place saved on a larger screen would leave the window out of reach.
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  ApplyWindowStyle(this);
  annotationValues().CurrentCommentNumber = 0;
  // The window belongs to its text: it goes when the text goes.
  if (doc_) {
    connect(doc_, &QObject::destroyed, this, [this] {
      Changed = false;
      close();
    });
    // The list follows the text's comments once it is filled; after the
    // change, when the text has counted its comments anew.
    connect(
        doc_, &TextControl::Change, this,
        [this] {
          if (!firstActivation_) followTextComments();
        },
        Qt::QueuedConnection);
    connect(doc_, &TextControl::CommentEntered, this, [this](int number) {
      // The caret this window puts into the text is not the user's: where
      // comments overlap it enters another comment than the one shown.
      if (!isVisible() || movingCaret_) return;
      // The comment being edited stays as it is; another one is shown only
      // after the question about the edit.
      if (Changed && number == shownNumber()) return;
      if (AskWriteBack(false) == -1) return;
      int n = number;
      SelectComment(n);
      for (int row = 0; row < lstComments->count(); ++row)
        if (entryNumber(lstComments, row) == number) lstComments->setCurrentRow(row);
      lstComments->setFocus();
    });
  }
}

frmCommentInline::~frmCommentInline() {
  annotationValues().CommentsWindowListing = false;
  // Only the window that holds the caller code gives it up.
  if (!instance() || instance() == this) {
    SetSmallStringsTarget(kCommentBoxCallerCode, {});
    unregisterTextReceiver(kCommentBoxCallerCode);
  }
}

void frmCommentInline::CopyPaste() {
  tools_->viewAndPaste();
}

void frmCommentInline::ShowSymbolTables() {
  // With the comment box's caller code the tables' own small strings
  // option writes into the box as well.
  tools_->symbolTables();
}

void frmCommentInline::WordList() {
  tools_->wordList();
}

void frmCommentInline::FindInBox() { tools_->find(false); }

void frmCommentInline::ReplaceInBox() { tools_->find(true); }

void frmCommentInline::MoreSymbols() {
  tools_->moreSymbols();
}

void frmCommentInline::ShowSmallStrings() {
  tools_->smallStrings();
}

frmCommentInline *frmCommentInline::current() { return instance(); }

bool frmCommentInline::closeForText(TextControl *document) {
  frmCommentInline *w = instance();
  if (!w || !w->isVisible() || (document && w->document() != document)) return true;
  w->close();
  // A closed window waits for its deletion; one kept by its question is
  // still shown.
  return !instance() || !instance()->isVisible();
}

frmCommentInline *frmCommentInline::showFor(TextControl *document, QWidget *parent) {
  if (!document) return nullptr;
  if (document->commentNext(0) == 0) {
    msgBox(QStringLiteral("No MS-Word compatible comments in text."), mb::OkOnly | mb::Information);
    return nullptr;
  }
  if (instance()) {
    if (instance()->document() == document) {
      instance()->raise();
      instance()->activateWindow();
      return instance();
    }
    instance()->close();
    // Still shown: kept open by the write-back question.  A closed window
    // may wait for its deletion; the new one takes its place at once.
    if (instance() && instance()->isVisible()) return nullptr;
  }
  auto *w = new frmCommentInline(document, parent);
  instance() = w;
  w->show();
  w->activateWindow();
  return w;
}

void frmCommentInline::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  FillCommentList();
  QString name;
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) name = w->caption();
  setWindowTitle(QString::number(lstComments->count()) + QStringLiteral(" comment(s) in:  ") +
                 name.mid(name.lastIndexOf(QLatin1Char('/')) + 1));
}

void frmCommentInline::RereadComments() {
  if (AskWriteBack(true) == -1) return;
  FillCommentList();
}

void frmCommentInline::FillCommentList() {
  if (!doc_) return;
  const QScopedValueRollback<bool> moving(movingCaret_, true);
  const int caret = doc_->selStart();
  doc_->setSelStart(0);
  annotationValues().CommentsWindowListing = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lstComments->clear();
  for (int n = doc_->commentNext(0); n; n = doc_->commentNext(n)) lstComments->addItem(QLatin1Char(' ') + QString::number(n));
  if (lstComments->count() > 0) {
    int first = entryNumber(lstComments, 0);
    annotationValues().CurrentCommentNumber = first;
    SelectComment(first);
    lstComments->setCurrentRow(0);
    txtFindInAll->setFocus();
  }
  doc_->setSelStart(std::min(caret, doc_->textLength()));
  QApplication::restoreOverrideCursor();
}

void frmCommentInline::SelectComment(int &number) {
  if (!doc_) return;
  if (number == 0) {
    SelectNextComment();
    number = annotationValues().CurrentCommentNumber;
    return;
  }
  if (number < 1 || number > doc_->commentCount()) return;
  annotationValues().CurrentCommentNumber = number;
  shown_ = commentAsShown(*doc_, number);
  const int start = doc_->commentStart(number), end = doc_->commentEnd(number);
  {
    const QScopedValueRollback<bool> moving(movingCaret_, true);
    doc_->setSelStart(start - 1);
    doc_->setSelLength(std::max(end - start + 1, 0));
    ScrollToCharPosition(doc_, start - 1, 0);
  }
  const CommentDisplay shown = commentDisplay(doc_, number);
  filling_ = true;
  txComments->setText(shown.text);
  replies_ = shown.text.mid(shown.ownLength);
  // The reply lines stand indented; the author lines small and grey.
  const QStringList paragraphs = shown.text.split(QStringLiteral("\r\n"));
  int position = 0;
  for (int i = 0; i < paragraphs.size(); ++i) {
    if (i >= shown.ownLines) {
      txComments->setSelStart(position);
      txComments->setSelLength(int(paragraphs[i].size()));
      txComments->setIndentL(300);
      if (shown.authorLines.contains(i)) {
        txComments->setIndentT(50);
        txComments->setFontSize(8);
        txComments->setForeColor(0x555555);
      }
    }
    position += int(paragraphs[i].size()) + 2;
  }
  txComments->setSelStart(0);
  txComments->setSelLength(0);
  filling_ = false;
  Changed = false;
  lblReviewer->setText(authorOf(doc_, number, Unknown));
  lblTimeStamp->setText(QLocale(QLocale::English).toString(doc_->commentCreationTime(number), QStringLiteral("d MMMM yyyy hh:mm")));
}

void frmCommentInline::SelectNextComment() {
  if (!doc_) return;
  int &current = annotationValues().CurrentCommentNumber;
  current = doc_->commentNext(current);
  if (current == 0) current = doc_->commentNext(0);
  if (current != 0) {
    int n = current;
    SelectComment(n);
  }
}

bool frmCommentInline::chooseRow(int row, bool ask) {
  if (ask && AskWriteBack(false) == -1) return false;
  int n = entryNumber(lstComments, row);
  if (n <= 0) return true;
  annotationValues().CurrentCommentNumber = n;
  lstComments->setCurrentRow(row);
  SelectComment(n);
  return true;
}

void frmCommentInline::followTextComments() {
  if (!doc_) return;
  QStringList entries;
  for (int n = doc_->commentNext(0); n; n = doc_->commentNext(n)) entries << QLatin1Char(' ') + QString::number(n);
  QStringList listed;
  for (int row = 0; row < lstComments->count(); ++row) listed << lstComments->item(row)->text();
  if (entries == listed) return;
  // A comment added, deleted or brought back before another renumbers it:
  // the entries name the comments as they are numbered now, and the one
  // shown keeps its entry.
  const int shown = shownNumber();
  const QSignalBlocker quiet(lstComments);
  lstComments->clear();
  lstComments->addItems(entries);
  if (shown == 0) return;
  shown_.number = shown;
  annotationValues().CurrentCommentNumber = shown;
  for (int row = 0; row < lstComments->count(); ++row)
    if (entryNumber(lstComments, row) == shown) lstComments->setCurrentRow(row);
}

int frmCommentInline::shownNumber() const { return doc_ ? locateShownComment(*doc_, shown_) : 0; }

int frmCommentInline::AskWriteBack(bool withCancel) {
  if (!Changed) return 0;
  const int answer = msgBox(QStringLiteral("Comment was changed.\r\n\r\nWrite back to text?"),
                            (withCancel ? mb::YesNoCancel : mb::YesNo) | mb::Question);
  if (answer == mb::Cancel) return -1;
  if (answer == mb::Yes && !WriteBack()) return -1;
  Changed = false;
  return answer;
}

bool frmCommentInline::WriteBack() {
  // The comment the box shows, by what it held: the program's current
  // comment number is reset when another text becomes active, and the
  // text's comments are renumbered when one is added or deleted before it.
  if (shown_.number <= 0 || !doc_) {
    msgBox(QStringLiteral("You are not editing an existing comment. Please create one first."), mb::OkOnly | mb::Information);
    return true;
  }
  const int number = locateShownComment(*doc_, shown_);
  if (number == 0) {
    msgBox(QStringLiteral("Comment no longer found in text. Not written back."), mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // Only the comment's own text goes back: the reply lines shown after it
  // belong to the replies.
  QString text = txComments->text();
  if (!replies_.isEmpty()) {
    if (text.endsWith(replies_))
      text.chop(replies_.size());
    else if (const qsizetype at = text.indexOf(replies_.section(QStringLiteral("\r\n"), 0, 2)); at >= 0)
      text.truncate(at);
  }
  doc_->setCommentText(number, text);
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
  shown_ = commentAsWritten(*doc_, number, shown_);
  annotationValues().CurrentCommentNumber = number;
  Changed = false;
  SetDialogStatus(1);
  return true;
}

void frmCommentInline::DeleteComment() {
  if (!doc_ || shown_.number <= 0) return;
  if (msgBox(QStringLiteral("Delete this comment?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  // The comment shown, whatever number it has come to.
  const int number = locateShownComment(*doc_, shown_);
  if (number == 0) {
    msgBox(QStringLiteral("Comment no longer found in text. Not deleted."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  doc_->commentDelete(number);
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
  Changed = false;
  shown_ = ShownComment();
  FillCommentList();
  // The comment after the deleted one has taken its number.
  annotationValues().CurrentCommentNumber = std::max(number - 1, 0);
  SelectNextComment();
}

void frmCommentInline::DeleteAllComments() {
  if (!doc_) return;
  if (msgBox(QStringLiteral("Delete ALL comments in current text?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  const QScopedValueRollback<bool> moving(movingCaret_, true);
  const int caret = doc_->selStart();
  doc_->setSelStart(0);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // The comments the text holds now, which a comment added or deleted
  // since the list was filled has changed; from the last, so that a
  // deletion never renumbers a comment still to go.
  QList<int> numbers;
  for (int n = doc_->commentNext(0); n; n = doc_->commentNext(n)) numbers << n;
  const int count = int(numbers.size());
  for (qsizetype i = numbers.size() - 1; i >= 0; --i) doc_->commentDelete(numbers[i]);
  doc_->setSelStart(std::min(caret, doc_->textLength()));
  doc_->setSelLength(0);
  QApplication::restoreOverrideCursor();
  if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1 == doc_) MarkActiveTextAltered();
  msgBox(QStringLiteral("[ ") + QString::number(count) + QStringLiteral(" ] comments removed from current text."),
         mb::OkOnly | mb::Information);
  Changed = false;
  close();
}

void frmCommentInline::SearchAllComments() {
  followTextComments();
  lblCount->show();
  const QString wanted = txtFindInAll->text();
  int row = std::max(lstComments->currentRow(), 0);
  for (; row < lstComments->count(); ++row) {
    const int at = int(txComments->text().indexOf(wanted, 0, Qt::CaseSensitive));
    if (at >= 0) {
      txComments->setFocus();
      txComments->setSelStart(at);
      txComments->setSelLength(int(wanted.size()));
      break;
    }
    if (row + 1 < lstComments->count() && !chooseRow(row + 1, true)) break;
    lblCount->setText(QString::number(row + 1) + QStringLiteral(" of ") + QString::number(lstComments->count()));
  }
  lblCount->hide();
}

void frmCommentInline::ExtractAll() {
  // Each comment is shown in turn: an edit of the box is asked about first.
  if (AskWriteBack(true) == -1) return;
  followTextComments();
  lblCount->show();
  TXTextControl1->setText(QString());
  for (int row = 0; row < lstComments->count(); ++row) {
    int n = entryNumber(lstComments, row);
    SelectComment(n);
    TXTextControl1->setSelStart(TXTextControl1->textLength());
    TXTextControl1->setSelText(QStringLiteral("\n") + QStringLiteral("+-").repeated(16) + QStringLiteral("+\nComment No. ") +
                               lstComments->item(row)->text() + QLatin1Char('\n') + lblTimeStamp->text() + QLatin1Char('\n') +
                               lblReviewer->text() + QStringLiteral("\n\n") + txComments->text() + QLatin1Char('\n'));
    lblCount->setText(QString::number(row + 1) + QStringLiteral(" of ") + QString::number(lstComments->count()));
  }
  lblCount->hide();
  if (TXTextControl1->textLength() == 0) return;
  // The comments as this window's text holds them (the viewer's code 999).
  TXTextControl1->setSelStart(0);
  TXTextControl1->setSelLength(0);
  text_viewer::frmShowText::showCommentText(TXTextControl1->rtfSelText(), this);
}

void frmCommentInline::HideColouring() {
  ScribeSettings &s = G().settings;
  const bool always = s.number(line::HideCommentColouring) == 1;
  const int answer = msgBox(QStringLiteral("Always highlight comments in text?\r\n\r\nCurrent value: ") +
                                (always ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo | mb::Question);
  if (!doc_) return;
  doc_->setCommentHighlightMode(answer == mb::Yes ? 3 : 2);
  s.set(line::HideCommentColouring, answer == mb::Yes ? 1 : 0);
}

void frmCommentInline::InsertDefaultCommenter() {
  txComments->setSelText(QStringLiteral("\n") + G().settings.text(line::DefaultCommenter) + QStringLiteral(":\n"));
}

void frmCommentInline::SetDefaultCommenter() {
  const std::optional<QString> name =
      inputBox(QStringLiteral("Enter name of default commenter."), QString(), G().settings.text(line::DefaultCommenter), this);
  if (name && !name->trimmed().isEmpty()) G().settings.set(line::DefaultCommenter, *name);
}

void frmCommentInline::RemoveFormatTags() { tools_->removeFormatTags(); }

void frmCommentInline::SwapCharsAtCaret() {
  tools_->swap();
}

void frmCommentInline::ZoomCommentBox(int step) { txComments->setZoomFactor(std::clamp(txComments->zoomFactor() + step, 10, 500)); }

void frmCommentInline::TogglePageView() {
  if (txComments->viewMode() == TextControl::NormalView) {
    lblLeftMargin->hide();
    txComments->setViewMode(TextControl::PageView);
    txComments->setDarkPageBackground(G().settings.number(line::DarkPageBackground) != 1);
  } else {
    lblLeftMargin->show();
    txComments->setViewMode(TextControl::NormalView);
  }
}

void frmCommentInline::boxKeyDown(int &key, int &shift) {
  const bool ctrl = shift & shift::Ctrl, alt = shift & shift::Alt, shiftKey = shift & shift::Shift;
  auto eat = [&key] { key = 0; };
  if (key == vk::Tab && shift == 0) {
    txComments->setSelText(QStringLiteral("\t"));
    return eat();
  }
  if (ctrl && shiftKey && !alt && (key == 'B' || key == 'U' || key == 'I')) {
    InsertMarkupTags(key == 'B' ? 1 : key == 'U' ? 2 : 0, txComments);
    return eat();
  }
  if (ctrl && !shiftKey && !alt && key == '0') {
    RemoveFormatTags();
    return eat();
  }
  if (alt && !ctrl && !shiftKey && key == 'S') {
    SwapCharsAtCaret();
    return eat();
  }
  if (alt && !ctrl && !shiftKey && key == vk::F3) {
    TogglePageView();
    return eat();
  }
  if (key == vk::Enter) {
    int which = 0;
    if (ctrl && shiftKey && !alt) which = line::KeyPressString1;
    if (alt && !ctrl && !shiftKey) which = line::KeyPressString2;
    if (alt && shiftKey && !ctrl) which = line::KeyPressString3;
    if (which) {
      txComments->setSelText(G().settings.text(which) + QStringLiteral("\r\n"));
      return eat();
    }
  }
  if (ctrl && !alt && (key == vk::Add || key == vk::Subtract)) {
    ZoomCommentBox(key == vk::Add ? 10 : -10);
    return eat();
  }
  if (ctrl && alt && key == 'X') {
    if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
    return eat();
  }
  if (ctrl && !alt && !shiftKey && key == '9') {
    ShowSmallStrings();
    return eat();
  }
  if (ctrl && alt && !shiftKey && key == vk::F5) {
    OpenWebmail();
    return eat();
  }
  if (ctrl && alt && !shiftKey && key == 'D') {
    ToggleDesktop();
    return eat();
  }
  if (alt && !ctrl && !shiftKey && key == 'B') {
    RunSuiteProgram(G().settings.text(line::BrowserProgram));
    return eat();
  }
  if (shiftKey && !ctrl && !alt && key == vk::F11) {
    frmShowTimer::showModal(this);
    return eat();
  }
  if (ctrl && shiftKey && !alt && key == vk::F1) {
    if (ActiveDocument()) Host::current().runSmallExplorer(FolderOfActiveText());
    return eat();
  }
  if (ctrl && alt && !shiftKey && key == 'Y') {
    MoreSymbols();
    return eat();
  }
  if (ctrl && alt && key == 'V') {
    CopyPaste();
    return eat();
  }
}

bool frmCommentInline::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Escape && (watched == lstComments || watched == txtFindInAll)) {
      close();
      return true;
    }
  }
  if (watched == lstComments && event->type() == QEvent::KeyRelease) {
    switch (static_cast<QKeyEvent *>(event)->key()) {
      case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp:
      case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        chooseRow(lstComments->currentRow(), true);
        break;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmCommentInline::reject() { close(); }

void frmCommentInline::closeEvent(QCloseEvent *event) {
  if (doc_ && AskWriteBack(true) == -1) {
    event->ignore();
    return;
  }
  ScribeSettings &s = G().settings;
  s.set(line::CommentSearchText, txtFindInAll->text());
  s.set(line::CommentsBoxZoom, txComments->zoomFactor());
  s.set(line::CommentsLeft, x() * 15);
  s.set(line::CommentsTop, y() * 15);
  s.set(line::CommentsWidth, width() * 15);
  s.set(line::CommentsHeight, height() * 15);
  annotationValues().CommentsWindowListing = false;
  // Accepted here: the dialog's own close handling rejects, and rejecting
  // closes this window.
  event->accept();
}

}  // namespace vh::scribe
