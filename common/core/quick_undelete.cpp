#include "common/core/quick_undelete.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/core/window_commands.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

QuickUndeleteStore &quickUndeleteStore() {
  static QuickUndeleteStore store;
  return store;
}

void captureSingleDeletion(QuickUndeleteStore &store, const QString &text, int caret, bool backspace) {
  if (backspace && caret > 0 && caret <= text.size()) store.backspaceRun.prepend(text.at(caret - 1));
  if (!backspace && caret >= 0 && caret < text.size()) store.text.append(text.at(caret));
  store.runOpen = true;
}

namespace {

// A character whose key removes nothing: the marks at a frame's or a
// table's edges.
bool undeleteFrameMark(QChar c) { return c == QChar(0xfdd0) || c == QChar(0xfdd1); }

// Whether two positions lie in the same table cell (or both outside tables).
bool undeleteSameCell(const QTextDocument *doc, int a, int b) {
  QTextCursor first(const_cast<QTextDocument *>(doc)), second(const_cast<QTextDocument *>(doc));
  first.setPosition(a);
  second.setPosition(b);
  const QTextTable *table = first.currentTable();
  if (table != second.currentTable()) return false;
  if (!table) return true;
  return table->cellAt(a) == table->cellAt(b);
}

// The characters from `from` to `to` as the store keeps them: a paragraph
// end as CR LF; nothing where the range holds a frame's or a table's edge.
QString undeletePieceBetween(const QTextDocument *doc, int from, int to) {
  QString piece;
  for (int i = from; i < to; ++i) {
    const QChar c = doc->characterAt(i);
    if (undeleteFrameMark(c)) return QString();
    if (c == QChar::ParagraphSeparator) {
      if (!undeleteSameCell(doc, i, i + 1)) return QString();
      piece += QStringLiteral("\r\n");
    } else if (c == QChar::LineSeparator) {
      piece += QLatin1Char('\n');
    } else {
      piece += c;
    }
  }
  return piece;
}

}  // namespace

QString singleDeletionPiece(const TextControl &text, bool backspace) {
  const QTextEdit *editor = text.editor();
  const QTextCursor cursor = editor->textCursor();
  if (cursor.hasSelection() || editor->isReadOnly()) return QString();
  const QTextDocument *doc = text.document();
  const int at = cursor.position();
  int from = at, to = at;
  if (backspace) {
    if (at <= 0) return QString();
    // At a paragraph's start Backspace takes a list's bullet or one step of
    // indent away before it joins paragraphs.
    if (cursor.atBlockStart() && (cursor.currentList() || cursor.blockFormat().indent() > 0)) return QString();
    from = at - 1;
    if (from > 0 && doc->characterAt(from).isLowSurrogate() && doc->characterAt(from - 1).isHighSurrogate()) --from;
  } else {
    if (at >= doc->characterCount() - 1) return QString();
    QTextCursor next(cursor);
    next.movePosition(QTextCursor::NextCharacter);
    to = std::max(next.position(), at + 1);
  }
  return undeletePieceBetween(doc, from, to);
}

QString wordDeletionPiece(const TextControl &text) {
  const QTextEdit *editor = text.editor();
  const QTextCursor cursor = editor->textCursor();
  if (cursor.hasSelection() || editor->isReadOnly()) return QString();
  // What the text control's own Ctrl+Delete takes: up to the next word.
  QTextCursor next(cursor);
  next.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor);
  return undeletePieceBetween(text.document(), cursor.position(), next.position());
}

QString wordBackspacePiece(const TextControl &text) {
  const QTextEdit *editor = text.editor();
  const QTextCursor cursor = editor->textCursor();
  if (cursor.hasSelection() || editor->isReadOnly()) return QString();
  // What the text control's own Ctrl+Backspace takes: back to the word's start.
  QTextCursor previous(cursor);
  previous.movePosition(QTextCursor::PreviousWord, QTextCursor::KeepAnchor);
  return undeletePieceBetween(text.document(), previous.position(), cursor.position());
}

void captureWordBackspace(QuickUndeleteStore &store, const TextControl &text) {
  store.backspaceRun.prepend(wordBackspacePiece(text));
  store.runOpen = true;
}

void captureSingleDeletion(QuickUndeleteStore &store, const TextControl &text, bool backspace) {
  const QString piece = singleDeletionPiece(text, backspace);
  if (backspace) store.backspaceRun.prepend(piece);
  else store.text.append(piece);
  store.runOpen = true;
}

void captureWordDeletion(QuickUndeleteStore &store, const TextControl &text) {
  store.text.append(wordDeletionPiece(text));
  store.runOpen = true;
}

void CloseUndeleteEntry(QuickUndeleteStore &store) {
  if (!store.runOpen) return;
  store.text += store.backspaceRun + QStringLiteral("\r\n");
  store.backspaceRun.clear();
  store.runOpen = false;
}

QString undeleteInsertion(const QString &selected) {
  return selected.endsWith(QStringLiteral("\r\n")) ? selected.chopped(2) : selected;
}

frmQuickUndelete::frmQuickUndelete(std::function<void()> undoBuffers, QWidget *parent, bool editorForm)
    : frmQuickUndelete(std::move(undoBuffers), parent, QuickUndeleteForm{editorForm, false, nullptr, {}}) {}

frmQuickUndelete::frmQuickUndelete(std::function<void()> undoBuffers, QWidget *parent, QuickUndeleteForm form)
    : QDialog(parent), undoBuffers_(std::move(undoBuffers)), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmQuickUndelete"));
  setWindowTitle(form_.wordProcessor ? QStringLiteral("Quick undelete") : QStringLiteral("F12 = Insert selected text"));
  auto *grid = new QGridLayout(this);
  RichTextBox1 = new TextControl(this);
  RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
  const int buttonRow = form_.wordProcessor ? 0 : 1;
  if (!form_.wordProcessor) grid->addWidget(RichTextBox1, 0, 0, 1, 5);
  auto button = [&](const char *name, const QString &caption, int column, std::function<void()> run) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    grid->addWidget(b, buttonRow, column);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  cmdInsert = button("cmdInsert", QStringLiteral("&Insert"), 0, [this] { cmdInsert_Click(); });
  cmdUndoBuffers = button("cmdUndoBuffers", QStringLiteral("&Undo buffers"), 1, [this] { cmdUndoBuffers_Click(); });
  cmdClear = button("cmdClear", QStringLiteral("&Clear"), 2, [this] { cmdClear_Click(); });
  cmdHelp = button("cmdHelp", QStringLiteral("&Help"), 3, [this] { cmdHelp_Click(); });
  cmdExit = button("cmdExit", QStringLiteral("E&xit"), 4, [this] { close(); });
  if (form_.htmlEditor) {
    cmdInsert->setText(QStringLiteral("&Insert selection"));
    cmdClear->setText(QStringLiteral("&Clear text"));
    cmdHelp->hide();
  }
  if (form_.wordProcessor) {
    buildWordProcessorForm();
    grid->setMenuBar(menuBar);
    grid->addWidget(Frame1, 1, 0, 1, 5);
    grid->setRowStretch(1, 1);
  }
  RichTextBox1->editor()->installEventFilter(this);
  ApplyWindowStyle(this);

  // Beside the main window's right edge, below its top; never smaller
  // than the box and its buttons need.
  setMinimumSize(twipsToPixels(2660), twipsToPixels(3000));
  resize(std::max(minimumSizeHint().width(), 420), 360);
  if (form_.wordProcessor && form_.place) {
    // The kept size, where one was kept.
    const int width = form_.place->width > 0 ? twipsToPixels(form_.place->width) : this->width();
    const int height = form_.place->height > 0 ? twipsToPixels(form_.place->height) : this->height();
    resize(std::max(width, minimumWidth()), std::max(height, minimumHeight()));
  }
  if (QWidget *main = parent ? parent->window() : nullptr) {
    const QRect m = main->frameGeometry();
    move(m.right() - width() - twipsToPixels(280), m.top() + twipsToPixels(320));
  }
  FitFormIntoWorkArea(parent, this);

  // The run that is open now belongs to what the window shows.
  CloseUndeleteEntry();
  RichTextBox1->setText(quickUndeleteStore().text);
}

void frmQuickUndelete::buildWordProcessorForm() {
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("OfficeMenu1"));
  QList<QAction *> commands;
  auto menu = [this](const char *name, const QString &caption) {
    QMenu *m = menuBar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    return m;
  };
  QMenu *file = menu("mnuFile", QStringLiteral("&File"));
  addNamedCommand(this, menuBar, file, "mnuBuffers", QStringLiteral("Undo buffers"), QStringLiteral("F11"),
                  [this] { cmdUndoBuffers_Click(); }, commands);
  addNamedCommand(this, menuBar, file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); }, commands);
  QMenu *edit = menu("mnuEdit", QStringLiteral("&Edit"));
  addNamedCommand(this, menuBar, edit, "mnuCopy", QStringLiteral("&Copy to text"), QStringLiteral("F12"),
                  [this] { cmdInsert_Click(); }, commands);
  addNamedCommand(this, menuBar, edit, "mnuClear", QStringLiteral("C&lear list"), QStringLiteral("Ctrl+L"),
                  [this] { cmdClear_Click(); }, commands);
  QMenu *misc = menu("mnuMisc", QStringLiteral("&Misc"));
  addNamedCommand(this, menuBar, misc, "mnuHelp", QStringLiteral("&Help"), QStringLiteral("F1"),
                  [this] { cmdHelp_Click(); }, commands);
  addNamedCommand(this, menuBar, misc, "mnuScratchpad", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"),
                  [] { RunTextEditor(QString()); }, commands);
  addNamedCommand(this, menuBar, misc, "mnuSmall", QStringLiteral("&Small explorer"), QStringLiteral("Ctrl+Shift+F1"),
                  [this] {
                    if (const std::optional<QString> folder = activeFolder()) RunSmallExplorer(*folder);
                  },
                  commands);
  addNamedCommand(this, menuBar, misc, "mnuExplorer", QStringLiteral("&Windows Explorer"),
                  QStringLiteral("Ctrl+Shift+F9"),
                  [this] {
                    if (const std::optional<QString> folder = activeFolder()) ExploreFolder(*folder, this);
                  },
                  commands);
  ApplyMenuFont(menuBar);

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *inside = new QHBoxLayout(Frame1);
  inside->setContentsMargins(twipsToPixels(60), twipsToPixels(60), twipsToPixels(60), twipsToPixels(60));
  inside->setSpacing(0);
  lblLeftMargin = new QLabel(Frame1);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  // As high as the list beside it, whatever the window's size.
  lblLeftMargin->setFixedWidth(twipsToPixels(120));
  lblLeftMargin->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
  lblLeftMargin->setAutoFillBackground(true);
  RichTextBox1->setParent(Frame1);
  inside->addWidget(lblLeftMargin);
  inside->addWidget(RichTextBox1, 1);
}

std::optional<QString> frmQuickUndelete::activeFolder() const {
  if (form_.activeFolder) return form_.activeFolder();
  return Host::current().folderOfActiveText();
}

bool frmQuickUndelete::wordProcessorKey(int key, Qt::KeyboardModifiers modifiers) {
  const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
  QWidget *main = parentWidget() ? parentWidget()->window() : Host::current().mainWindow();
  if (DockFormByKey(main, this, key, mods)) return true;
  if (key == Qt::Key_B && (mods & (Qt::ControlModifier | Qt::AltModifier))) {
    RunUsersBrowser();
    return true;
  }
  if (mods != ctrlAlt) return false;
  switch (key) {
    case Qt::Key_F5: OpenWebmail(); return true;
    case Qt::Key_D: ToggleDesktop(); return true;
    case Qt::Key_X:
      if (const std::optional<QString> folder = activeFolder()) ExploreFolder(*folder, this);
      return true;
    default: return false;
  }
}

void frmQuickUndelete::done(int result) {
  if (form_.wordProcessor && form_.place) {
    form_.place->width = pixelsToTwips(width());
    form_.place->height = pixelsToTwips(height());
  }
  QDialog::done(result);
}

void frmQuickUndelete::showModal(std::function<void()> undoBuffers, QWidget *parent, bool editorForm) {
  frmQuickUndelete w(std::move(undoBuffers), parent, editorForm);
  runModal(w);
}

void frmQuickUndelete::showModal(std::function<void()> undoBuffers, QWidget *parent, const QuickUndeleteForm &form) {
  frmQuickUndelete w(std::move(undoBuffers), parent, form);
  runModal(w);
}

void frmQuickUndelete::cmdInsert_Click() {
  const QString selected = RichTextBox1->selText();
  if (selected.isEmpty()) {
    if (!form_.htmlEditor) msgBox(QStringLiteral("No text selected for insertion."), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (const std::optional<TextReceiver> document = textReceiver(0); document && document->text) {
    document->text->setSelLength(0);
    insertIntoReceiver(0, QByteArray(), undeleteInsertion(selected));
  }
  close();
}

void frmQuickUndelete::cmdUndoBuffers_Click() {
  if (!undoBuffers_) {
    ShowOptionNotAvailable();
    return;
  }
  undoBuffers_();
  close();
}

void frmQuickUndelete::cmdClear_Click() {
  if (msgBox(QStringLiteral("Empty text box?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  RichTextBox1->setText(QString());
  quickUndeleteStore().text.clear();
}

void frmQuickUndelete::cmdHelp_Click() {
  msgBox(joinLines({QStringLiteral("Quick Undelete captures single deletions made with the Delete and BackSpace keys."),
                    QString(), QStringLiteral("Use the Undo Buffers for longer stretches of deleted text.")}),
         mb::OkOnly | mb::Information);
}

bool frmQuickUndelete::eventFilter(QObject *watched, QEvent *event) {
  if (watched == RichTextBox1->editor() && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_F12 && key->modifiers() == Qt::NoModifier) {
      cmdInsert_Click();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    if (form_.wordProcessor) {
      if (wordProcessorKey(key->key(), key->modifiers())) return true;
      return QDialog::eventFilter(watched, event);
    }
    // Beside the main window, as the undo buffers go.
    if (!form_.htmlEditor && DockFormByKey(parentWidget() ? parentWidget()->window() : nullptr, this, key->key(),
                                           key->modifiers()))
      return true;
    if (!form_.htmlEditor && key->key() == Qt::Key_F2 &&
        (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
            (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
