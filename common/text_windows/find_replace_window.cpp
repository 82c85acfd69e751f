#include "common/text_windows/find_replace_window.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/text_windows/find_string_dialog.h"

namespace vh {

FindReplaceState &findReplaceState() {
  static FindReplaceState state;
  return state;
}

namespace {

// PickFromWordList: the held word list, and the entry picked put into the
// box in place of its selection.
void PickFromWordList(QLineEdit *box) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("WordListPickMode"), 1);
  host.setValue(QStringLiteral("WordListPick"), QString());
  host.showWordList();
  box->setFocus();
  const QString pick = host.value(QStringLiteral("WordListPick")).toString();
  if (!pick.isEmpty()) box->insert(pick);
  host.setValue(QStringLiteral("WordListPickMode"), 0);
}

}  // namespace

QTextCursor findInDocument(QTextDocument &document, const QString &s, int start, bool caseSensitive, bool wholeWord) {
  if (s.isEmpty()) return QTextCursor();
  QTextDocument::FindFlags flags;
  if (caseSensitive) flags |= QTextDocument::FindCaseSensitively;
  const int last = std::max(0, document.characterCount() - 1);
  // The document's own whole-word search goes on one character behind a
  // hit that is no word of its own, past a whole word that begins there
  // when the string ends in a mark ("a." in "ba.a."): each hit is looked
  // at here, and the search goes on from the character after its start.
  const auto letterAt = [&document](int at) { return at >= 0 && document.characterAt(at).isLetterOrNumber(); };
  for (int from = std::clamp(start, 0, last);;) {
    const QTextCursor found = document.find(s, from, flags);
    if (found.isNull() || !wholeWord) return found;
    if (!letterAt(found.selectionStart() - 1) && !letterAt(found.selectionEnd())) return found;
    from = found.selectionStart() + 1;
  }
}

QTextCursor replaceAndFindNext(QTextCursor &found, const QString &with, const QString &s, bool caseSensitive,
                               bool wholeWord) {
  const int start = found.selectionStart();
  found.insertText(with);
  const int behind = found.position();
  found.setPosition(start);
  found.setPosition(behind, QTextCursor::KeepAnchor);
  return findInDocument(*found.document(), s, behind, caseSensitive, wholeWord);
}

int replaceAllInDocument(QTextDocument &document, const QString &s, const QString &with, bool caseSensitive,
                         bool wholeWord, QTextCursor *last) {
  QTextCursor found = findInDocument(document, s, 0, caseSensitive, wholeWord);
  if (found.isNull()) return 0;
  int count = 0;
  QTextCursor edit(&document);
  edit.beginEditBlock();
  while (!found.isNull()) {
    QTextCursor here = found;
    found = replaceAndFindNext(here, with, s, caseSensitive, wholeWord);
    ++count;
    if (last) *last = here;
  }
  edit.endEditBlock();
  return count;
}

frmFindReplace::frmFindReplace(QTextEdit *box, QWidget *parent)
    : frmFindReplace(
          box, box->document(), [box] { return box->textCursor(); },
          [box](const QTextCursor &c) { box->setTextCursor(c); }, parent) {}

frmFindReplace::frmFindReplace(QPlainTextEdit *box, QWidget *parent)
    : frmFindReplace(
          box, box->document(), [box] { return box->textCursor(); },
          [box](const QTextCursor &c) { box->setTextCursor(c); }, parent) {}

frmFindReplace::frmFindReplace(QWidget *box, QTextDocument *document, std::function<QTextCursor()> cursor,
                               std::function<void(const QTextCursor &)> setCursor, QWidget *parent)
    : QDialog(parent), box_(box), document_(document), cursor_(std::move(cursor)), setCursor_(std::move(setCursor)) {
  setObjectName(QStringLiteral("frmFindReplace"));
  setWindowTitle(QStringLiteral("Find and Replace"));
  auto *frame = new QGroupBox(QStringLiteral(" Ctrl-K=Wordlist "), this);
  Text1 = new QLineEdit(frame);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2 = new QLineEdit(frame);
  Text2->setObjectName(QStringLiteral("Text2"));
  // A line edit keeps 32767 characters unless told: a longer find text cut
  // there would find its beginning in place of itself.
  Text1->setMaxLength(std::numeric_limits<int>::max());
  Text2->setMaxLength(std::numeric_limits<int>::max());
  Check1 = new QCheckBox(QStringLiteral("&Case sensitive"), frame);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check2 = new QCheckBox(QStringLiteral("&Whole word only"), frame);
  Check2->setObjectName(QStringLiteral("Check2"));
  auto button = [frame](QPushButton *&slot, const char *name, const char *caption) {
    slot = new QPushButton(QString::fromLatin1(caption), frame);
    slot->setObjectName(QLatin1String(name));
    slot->setAutoDefault(false);
  };
  button(cmdFindButton, "cmdFindButton", "&Find");
  button(cmdFindNextButton, "cmdFindNextButton", "&Next find");
  button(cmdReplaceButton, "cmdReplaceButton", "&Replace");
  button(cmdReplaceAllButton, "cmdReplaceAllButton", "Replace &all");
  button(cmdSwitch, "cmdSwitch", "&Switch");
  button(cmdTextTop, "cmdTextTop", "&Top of text");
  button(cmdCancel, "cmdCancel", "E&xit");
  auto *grid = new QGridLayout(frame);
  auto label = [frame](const char *name, const char *caption, QLineEdit *buddy) {
    auto *l = new QLabel(QString::fromLatin1(caption), frame);
    l->setObjectName(QLatin1String(name));
    l->setBuddy(buddy);
    return l;
  };
  // The file manager's form names its boxes in full.
  const bool fullLabels = Host::current().value(QStringLiteral("FindReplaceFullLabels")).toInt() == 1;
  grid->addWidget(label("lblFind", fullLabels ? "Find string" : "Find", Text1), 0, 0);
  grid->addWidget(Text1, 0, 1, 1, 3);
  grid->addWidget(label("lblReplace", fullLabels ? "Replace with" : "Replace", Text2), 1, 0);
  grid->addWidget(Text2, 1, 1, 1, 3);
  grid->addWidget(Check1, 2, 1);
  grid->addWidget(Check2, 2, 2);
  auto *buttons = new QGridLayout;
  const QPushButton *order[] = {cmdFindButton, cmdFindNextButton, cmdReplaceButton, cmdReplaceAllButton,
                                cmdSwitch,     cmdTextTop,        cmdCancel};
  for (int i = 0; i < 7; ++i) buttons->addWidget(const_cast<QPushButton *>(order[i]), i / 4, i % 4);
  grid->addLayout(buttons, 3, 0, 1, 4);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  connect(cmdFindButton, &QPushButton::clicked, this, &frmFindReplace::cmdFindButton_Click);
  connect(cmdFindNextButton, &QPushButton::clicked, this, &frmFindReplace::cmdFindNextButton_Click);
  connect(cmdReplaceButton, &QPushButton::clicked, this, &frmFindReplace::cmdReplaceButton_Click);
  connect(cmdReplaceAllButton, &QPushButton::clicked, this, &frmFindReplace::cmdReplaceAllButton_Click);
  connect(cmdSwitch, &QPushButton::clicked, this, &frmFindReplace::cmdSwitch_Click);
  connect(cmdTextTop, &QPushButton::clicked, this, &frmFindReplace::cmdTextTop_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Text1->installEventFilter(this);
  Text2->installEventFilter(this);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  const FindReplaceState &s = findReplaceState();
  Check1->setChecked(!findDialogState().ignoreCase);
  Check2->setChecked(s.FindReplaceWholeWord);
  Text2->setText(s.LastReplaceText);
  cmdReplaceButton->setEnabled(false);
  cmdReplaceAllButton->setEnabled(false);
  resize(sizeHint().expandedTo(QSize(460, 0)));
}

template <class Box>
bool frmFindReplace::showOn(Box *box, const QString &findText, QWidget *parent) {
  frmFindReplace window(box, parent);
  // The find box holds one line and the box's find never matches across a
  // paragraph end: a selection over several lines proposes its first.
  static const QRegularExpression lineEnd(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]"));
  window.Text1->setText(findText.section(lineEnd, 0, 0));
  // A program that keeps the choice in its settings file has it there.
  const Host &host = Host::current();
  const QString role = QStringLiteral("AlwaysSelectFindText");
  const int select = host.hasSetting(role) ? host.setting(role, 0).toInt() : findReplaceState().AlwaysSelectFindText;
  if (select == 1) window.Text1->selectAll();
  runModal(window);
  box->setFocus();
  return window.replaced;
}

bool frmFindReplace::showModal(QTextEdit *box, const QString &findText, QWidget *parent) {
  return showOn(box, findText, parent);
}

bool frmFindReplace::showModal(QPlainTextEdit *box, const QString &findText, QWidget *parent) {
  return showOn(box, findText, parent);
}

void frmFindReplace::done(int result) {
  FindReplaceState &s = findReplaceState();
  findDialogState().ignoreCase = !Check1->isChecked();
  s.FindReplaceWholeWord = Check2->isChecked();
  s.LastFindText = Text1->text();
  s.LastReplaceText = Text2->text();
  QDialog::done(result);
}

bool frmFindReplace::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && (watched == Text1 || watched == Text2)) {
    auto *k = static_cast<QKeyEvent *>(event);
    const auto mods = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (k->key() == Qt::Key_K && mods == Qt::ControlModifier) {
      PickFromWordList(static_cast<QLineEdit *>(watched));
      return true;
    }
    if (watched == Text1 && k->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
      CentreFormOnMain(this, 0);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

int frmFindReplace::find(int start) {
  const QTextCursor found = findInDocument(*document_, Text1->text(), start, Check1->isChecked(), Check2->isChecked());
  if (found.isNull()) return -1;
  setCursor_(found);
  return found.selectionStart();
}

bool frmFindReplace::refuseEmpty() {
  if (!Text1->text().isEmpty()) return false;
  msgBox(QStringLiteral("There is no string to find."), mb::OkOnly | mb::Exclamation, QString(), this);
  Text1->setFocus();
  return true;
}

bool frmFindReplace::selectionIsFind() const {
  const QTextCursor c = cursor_();
  if (!c.hasSelection() || c.selectionStart() != p_ || p_ < 0) return false;
  return QString::compare(c.selectedText(), Text1->text(),
                          Check1->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

int frmFindReplace::startFromBox() const {
  const QTextCursor c = cursor_();
  // A search after a find goes on from the character behind the find's
  // start; with nothing selected it starts at the caret itself, so that a
  // find at the very start of the text is not passed over.
  return c.hasSelection() ? c.selectionStart() + 1 : c.position();
}

void frmFindReplace::ReportNoFurtherFind() {
  // A program may have the string on the message's first line.
  const bool oneLine = Host::current().value(QStringLiteral("FindReplaceNoFindOnOneLine")).toInt() == 1;
  msgBox(QStringLiteral("No (further) find for string: ") + (oneLine ? QString() : QStringLiteral("\r\n\r\n")) +
             QLatin1Char('"') + Text1->text() + QLatin1Char('"'),
         mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmFindReplace::cmdFindButton_Click() {
  if (refuseEmpty()) return;
  p_ = find(startFromBox());
  if (p_ < 0) return ReportNoFurtherFind();
  cmdReplaceButton->setEnabled(true);
  cmdReplaceAllButton->setEnabled(true);
  box_->setFocus();
}

void frmFindReplace::cmdFindNextButton_Click() {
  if (refuseEmpty()) return;
  // After a search that found nothing the next one starts over at the top.
  p_ = find(p_ < 0 ? 0 : startFromBox());
  if (p_ < 0) return ReportNoFurtherFind();
  cmdReplaceButton->setEnabled(true);
  cmdReplaceAllButton->setEnabled(true);
}

bool frmFindReplace::refuseReadOnly() {
  if (!box_->property("readOnly").toBool()) return false;
  msgBox(QStringLiteral("This text is only shown here and cannot be changed: nothing was replaced."),
         mb::OkOnly | mb::Exclamation, QString(), this);
  return true;
}

void frmFindReplace::cmdReplaceButton_Click() {
  if (refuseEmpty() || refuseReadOnly()) return;
  if (!selectionIsFind()) {
    p_ = find(startFromBox());
    if (p_ < 0) return ReportNoFurtherFind();
  }
  // The search goes on behind the replacement: from one character after
  // the find it would find the replacement itself where it holds the find
  // text.
  QTextCursor c = cursor_();
  const QTextCursor next =
      replaceAndFindNext(c, Text2->text(), Text1->text(), Check1->isChecked(), Check2->isChecked());
  replaced = true;
  if (next.isNull()) {
    c.setPosition(c.position());
    setCursor_(c);
    p_ = -1;
    ReportNoFurtherFind();
    return;
  }
  setCursor_(next);
  p_ = next.selectionStart();
}

void frmFindReplace::cmdReplaceAllButton_Click() {
  if (refuseEmpty() || refuseReadOnly()) return;
  const QString question = QStringLiteral("Replace all:  \"") + Text1->text() + QStringLiteral("\"\r\n\r\nWith this:  \"") +
                           Text2->text() + QLatin1Char('"');
  if (msgBox(question, mb::YesNoCancel | mb::Question, QString(), this) != mb::Yes) return;
  QTextCursor last;
  const int count =
      replaceAllInDocument(*document_, Text1->text(), Text2->text(), Check1->isChecked(), Check2->isChecked(), &last);
  p_ = -1;
  if (count == 0) return ReportNoFurtherFind();
  last.setPosition(last.position());
  setCursor_(last);
  replaced = true;
  msgBox(QString::number(count) + QStringLiteral(" replacements made."), mb::OkOnly | mb::Information, QString(), this);
}

void frmFindReplace::cmdSwitch_Click() {
  const QString find = Text1->text();
  Text1->setText(Text2->text());
  Text2->setText(find);
}

void frmFindReplace::cmdTextTop_Click() {
  QTextCursor c = cursor_();
  c.setPosition(0);
  setCursor_(c);
  p_ = 0;
}

}  // namespace vh
