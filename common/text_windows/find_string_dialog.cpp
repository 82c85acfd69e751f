#include "common/text_windows/find_string_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextDocument>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/line_text_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/program_form.h"

namespace vh {

namespace {
const QString kTop = QStringLiteral("FindDialog.Top");
const QString kLeft = QStringLiteral("FindDialog.Left");
}  // namespace

FindDialogState &findDialogState() {
  static FindDialogState state;
  return state;
}

namespace {
// The box's characters as its positions count them.  toPlainText() would
// hand back a no-break space as a blank, so a search with a blank would
// stop on it and one holding it would find nothing.
QString boxCharacters(const QTextDocument &document) {
  QString text = document.toRawText();
  for (QChar &c : text)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1))
      c = u'\n';
  return text;
}

// Both kinds of text box answer alike.
template <typename Box>
FindTarget findTargetOfBox(Box *box) {
  FindTarget t;
  t.text = [box] { return boxCharacters(*box->document()); };
  t.selStart = [box] { return box->textCursor().selectionStart(); };
  t.selLength = [box] { return box->textCursor().selectionEnd() - box->textCursor().selectionStart(); };
  t.select = [box](int start, int length) {
    QTextCursor c(box->document());
    const int last = box->document()->characterCount() - 1;
    c.setPosition(std::clamp(start, 0, last));
    c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    box->setTextCursor(c);
    box->ensureCursorVisible();
  };
  return t;
}
}  // namespace

FindTarget findTargetOf(QPlainTextEdit *box) { return findTargetOfBox(box); }
FindTarget findTargetOf(QTextEdit *box) { return findTargetOfBox(box); }

FindTarget findTargetOf(LineTextView *view) {
  FindTarget t;
  t.text = [view] { return view->controlText(); };
  t.selStart = [view] { return view->selStart(); };
  t.selLength = [view] { return view->selLength(); };
  t.select = [view](int start, int length) {
    view->setSelStart(start);
    view->setSelLength(length);
  };
  return t;
}

FindTarget findTargetOf(TextControl *text, std::function<void(int)> scroll) {
  // The dialog finds in a copy of the text, where a character outside the
  // Basic Multilingual Plane counts two; the control counts it once.  So
  // every place goes through the string's indices, else each such
  // character before a find would select the find one place off.
  FindTarget t;
  t.text = [text] { return text->text(); };
  t.selStart = [text] { return int(StringPositions(text->text()).index(text->selStart())); };
  t.selLength = [text] {
    const StringPositions at(text->text());
    const int start = text->selStart();
    return int(at.index(start + text->selLength()) - at.index(start));
  };
  t.select = [text, scroll](int start, int length) {
    const StringPositions at(text->text());
    const int from = at.position(start);
    text->setSelStart(from);
    text->setSelLength(at.position(start + length) - from);
    if (scroll && length > 0) scroll(from);
  };
  t.showSelection = [text](bool on) {
    const bool was = text->selectionShownWhileInactive();
    text->setSelectionShownWhileInactive(on);
    return was;
  };
  return t;
}

int findFromSelection(const QString &text, const QString &s, int selStart, int selLength, bool up, bool ignoreCase) {
  if (s.isEmpty()) return -1;
  const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (!up) return int(text.indexOf(s, std::clamp(selStart + selLength, 0, int(text.size())), cs));
  const int lastStart = selStart - int(s.size());
  if (lastStart < 0) return -1;
  return int(text.lastIndexOf(s, lastStart, cs));
}

void ShowNoFurtherFind(const QString &s) {
  if (qobject_cast<QApplication *>(QCoreApplication::instance())) QApplication::beep();
  msgBox(QStringLiteral("No (further) find for this string !\r\n\r\n") + s + QStringLiteral("\r\n"),
         mb::OkOnly | mb::Information);
}

bool FindNextInTarget(const FindTarget &target) {
  FindDialogState &state = findDialogState();
  const QString s = state.lastFindString;
  const int start = target.selStart();
  const bool onAFind = target.selLength() > 0;
  target.select(start, 0);
  if (s.isEmpty()) return false;
  // Behind the present find; from the caret when nothing was selected, so
  // a string standing at the caret is not passed over.
  const int from = onAFind ? start + int(s.size()) : start;
  const int at = findFromSelection(target.text(), s, from, 0, false, state.ignoreCase);
  if (at < 0) {
    ShowNoFurtherFind(s);
    return false;
  }
  target.select(at, int(s.size()));
  return true;
}

QString restartQuestionText(const QString &s) {
  return QStringLiteral("No (further) find for this string:\r\n\r\n\"") + s +
         QStringLiteral("\"\r\n\r\nStart search from beginning of text ?");
}

void setProgramFindDialogForm(std::function<void(FindDialogForm &)> adjust) {
  ProgramForm<FindDialogForm>::set(std::move(adjust));
}

frmFindString::frmFindString(FindTarget target, QWidget *parent, FindDialogForm form)
    : QDialog(parent), target_(std::move(target)), form_(ProgramForm<FindDialogForm>::applied(std::move(form))) {
  setObjectName(QStringLiteral("frmFindString"));
  setWindowTitle(form_.fileListMode        ? QStringLiteral("Find file containing string")
                 : form_.caption.isEmpty() ? QStringLiteral("Find string")
                                           : form_.caption);
  FindDialogState &state = findDialogState();
  auto *grid = new QGridLayout(this);
  cboFindString = objectNamed(new QComboBox(this), "cboFindString");
  cboFindString->setEditable(true);
  cboFindString->setInsertPolicy(QComboBox::NoInsert);
  cboFindString->setMinimumWidth(twipsToPixels(4200));
  chkCase = objectNamed(new QCheckBox(QStringLiteral("&Case sensitive search"), this), "chkCase");
  optUp = objectNamed(new QRadioButton(QStringLiteral("&Up"), this), "optUp");
  optDown = objectNamed(new QRadioButton(QStringLiteral("&Down"), this), "optDown");
  cmdFind = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFind");
  cmdTop = objectNamed(new QPushButton(QStringLiteral("&Top"), this), "cmdTop");
  cmdFind->setDefault(true);
  cmdTop->setAutoDefault(false);
  grid->addWidget(cboFindString, 0, 0, 1, 3);
  grid->addWidget(cmdFind, 0, 3);
  grid->addWidget(chkCase, 1, 0);
  grid->addWidget(optUp, 1, 1);
  grid->addWidget(optDown, 1, 2);
  grid->addWidget(cmdTop, 1, 3);
  if (form_.wordListNote)
    grid->addWidget(objectNamed(new QLabel(QStringLiteral("Ctrl-K = Wordlist"), this), "lblWordList"), 2, 0);
  if (form_.outset) {
    cmdGotoOutset = objectNamed(new QPushButton(QStringLiteral("Out&set"), this), "cmdGotoOutset");
    cmdGotoOutset->setAutoDefault(false);
    grid->addWidget(cmdGotoOutset, 2, 3);
    connect(cmdGotoOutset, &QPushButton::clicked, this, [this] {
      const std::function<void()> back = form_.outset;
      reject();
      back();
    });
  }
  if (form_.characterTable) {
    cmdChar = objectNamed(new QPushButton(QStringLiteral("C&hars."), this), "cmdChar");
    cmdChar->setAutoDefault(false);
    grid->addWidget(cmdChar, 2, 2);
    connect(cmdChar, &QPushButton::clicked, this, [this] {
      CharacterTableOptions options;
      options.targetFont = cboFindString->font().family();
      // The box takes the font the character was chosen in, so it shows
      // as it does in the table.
      options.insertInFont = [this](const QString &character, const QString &family) {
        if (!family.isEmpty()) {
          QFont f = cboFindString->font();
          f.setFamily(family);
          cboFindString->setFont(f);
        }
        insertPlainCharacter(cboFindString->lineEdit(), character);
      };
      frmASCIIBox::ask(std::move(options), this);
      cboFindString->setFocus();
    });
  }

  cboFindString->addItems(state.history);
  // A selected text is what the user means to find.
  if (!form_.fontName.isEmpty()) {
    QFont font(form_.fontName);
    if (form_.fontSize > 0) font.setPointSizeF(form_.fontSize);
    cboFindString->setFont(font);
  }
  if (form_.proposeSelection && target_.selLength && target_.selLength() > 0)
    state.lastFindString = target_.text().mid(target_.selStart(), target_.selLength());
  chkCase->setChecked(!state.ignoreCase);
  cboFindString->setEditText(state.lastFindString);
  cboFindString->lineEdit()->selectAll();
  (state.up ? optUp : optDown)->setChecked(true);
  if (form_.fileListMode)
    for (QWidget *w : std::initializer_list<QWidget *>{chkCase, cmdTop, optUp, optDown}) w->setEnabled(false);

  connect(cmdFind, &QPushButton::clicked, this, &frmFindString::cmdFind_Click);
  connect(cmdTop, &QPushButton::clicked, this, &frmFindString::cmdTop_Click);
  for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{optUp, optDown, chkCase})
    connect(b, &QAbstractButton::clicked, this, [this] { cboFindString->setFocus(); });
  cboFindString->installEventFilter(this);
  cboFindString->lineEdit()->installEventFilter(this);
  cboFindString->setFocus();

  adjustSize();
  const int top = Host::current().keptValue(kTop, 0).toInt();
  const int left = Host::current().keptValue(kLeft, 0).toInt();
  if (form_.placeEachCoordinate || (top > 0 && left > 0)) {
    move(left > 0 ? twipsToPixels(left) : x(), top > 0 ? twipsToPixels(top) : y());
    if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  }
}

frmFindString::~frmFindString() { keepState(); }

void frmFindString::showFor(const FindTarget &target, QWidget *parent) { showFor(target, parent, FindDialogForm{}); }

void frmFindString::showFor(const FindTarget &target, QWidget *parent, const FindDialogForm &form) {
  FindDialogState &state = findDialogState();
  const bool selectionWasShown = target.showSelection && target.showSelection(true);
  {
    frmFindString dialog(target, parent, form);
    runModal(dialog);
  }
  if (target.showSelection) target.showSelection(selectionWasShown);
  if (state.resultStart >= 0) target.select(state.resultStart, state.resultLength);
}

std::optional<QString> frmFindString::askFileListString(const QString &last, QWidget *parent) {
  findDialogState().lastFindString = last;
  FindDialogForm form;
  form.fileListMode = true;
  frmFindString dialog(FindTarget{}, parent, form);
  runModal(dialog);
  return dialog.fileListString_;
}

void frmFindString::cmdFind_Click() {
  FindDialogState &state = findDialogState();
  const QString s = cboFindString->currentText();
  if (form_.fileListMode) {
    fileListString_ = s;
    accept();
    return;
  }
  if (!searched_) {
    searched_ = true;
    if (form_.firstSearch) form_.firstSearch();
  }
  if (!s.isEmpty() && cboFindString->findText(s, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) cboFindString->addItem(s);
  state.up = optUp->isChecked();
  state.ignoreCase = !chkCase->isChecked();
  state.lastFindString = s;
  const int at = findFromSelection(target_.text(), s, target_.selStart(), target_.selLength(), state.up,
                                   state.ignoreCase);
  if (at >= 0) {
    target_.select(at, int(s.size()));
    state.resultStart = at;
    state.resultLength = int(s.size());
    return;
  }
  if (state.searchActive) {
    ShowNoFurtherFind(s);
    close();
    return;
  }
  if (msgBox(form_.questionNamesString ? restartQuestionText(s)
                                       : QStringLiteral("No (further) find !\r\n\r\nStart search from beginning of text ?"),
             mb::YesNo | mb::Question | (form_.restartByDefault ? mb::DefaultButton1 : mb::DefaultButton2), QString(),
             this) == mb::Yes) {
    // The caret at the start is where the next search begins, also when
    // the dialog closes now: no earlier find is selected again.
    state.resultStart = -1;
    target_.select(0, 0);
    cboFindString->setFocus();
  } else {
    close();
  }
}

void frmFindString::cmdTop_Click() {
  findDialogState().resultStart = -1;
  target_.select(0, 0);
  cboFindString->setFocus();
}

bool frmFindString::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      cmdFind_Click();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      close();
      return true;
    }
    if ((form_.wordListNote || form_.centreKey) && key->key() == Qt::Key_F2 &&
        (key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) ==
            (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 0);
      return true;
    }
    if (key->key() == Qt::Key_K && key->modifiers() == Qt::ControlModifier) {
      // A pick from the program's word list goes in at the caret.
      Host &host = Host::current();
      host.setValue(QStringLiteral("WordListPick"), QString());
      host.showWordList();
      const QString pick = host.value(QStringLiteral("WordListPick")).toString();
      if (!pick.isEmpty()) cboFindString->lineEdit()->insert(pick);
      cboFindString->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmFindString::keepState() {
  if (kept_) return;
  kept_ = true;
  FindDialogState &state = findDialogState();
  Host::current().keepValue(kTop, pixelsToTwips(y()));
  Host::current().keepValue(kLeft, pixelsToTwips(x()));
  state.lastFindString = cboFindString->currentText();
  state.history.clear();
  for (int i = 0; i < cboFindString->count(); ++i) state.history << cboFindString->itemText(i);
  state.up = optUp->isChecked();
  state.ignoreCase = !chkCase->isChecked();
}

void frmFindString::done(int result) {
  keepState();
  QDialog::done(result);
}

}  // namespace vh
