#include "common/text_windows/case_alteration_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

bool isShortWord(const QString &word) {
  static const QStringList words = {"a",   "an",  "the", "and", "or",   "nor",  "but",  "of",   "in",
                                    "on",  "to",  "at",  "by",  "for",  "as",   "from", "with", "into",
                                    "onto", "upon", "over", "so", "yet", "than", "via",  "per"};
  return words.contains(word.toLower());
}

}  // namespace

int AlterCase(QTextDocument &doc, const CaseOptions &options,
              const std::function<CaseAnswer(const QString &)> &ask, const std::function<void(int, int)> &select) {
  int changed = 0;
  const QString text = doc.toRawText();
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n) {
    if (!text.at(i).isLetter()) {
      ++i;
      continue;
    }
    qsizetype end = i;
    while (end < n && (text.at(end).isLetterOrNumber() || text.at(end) == QLatin1Char('\''))) ++end;
    const QString word = text.mid(i, end - i);
    const int start = int(i);
    i = end;
    QTextCursor at(&doc);
    at.setPosition(start + 1);
    if (options.onlyItalics && !at.charFormat().fontItalic()) continue;
    QString wanted = word;
    QString question;
    switch (options.mode) {
      case CaseInitialsUpper:
        if (options.skipShortWords && isShortWord(word)) continue;
        wanted[0] = word.at(0).toUpper();
        question = QStringLiteral("This word to upper case ?");
        break;
      case CaseInitialsLower:
        wanted[0] = word.at(0).toLower();
        question = QStringLiteral("This word to lower case ?");
        break;
      default:
        wanted = word.toLower();
        question = QStringLiteral("This word to lower case ?");
        break;
    }
    if (wanted == word) continue;
    if (ask) {
      if (select) select(start, int(end));
      const CaseAnswer answer = ask(question);
      if (answer == CaseAnswer::Cancel) break;
      if (answer == CaseAnswer::No) continue;
    }
    // Letter by letter, each keeping its own format.
    for (qsizetype k = 0; k < word.size(); ++k) {
      if (word.at(k) == wanted.at(k)) continue;
      QTextCursor c(&doc);
      c.setPosition(start + int(k));
      c.setPosition(start + int(k) + 1, QTextCursor::KeepAnchor);
      QTextCursor inside(&doc);
      inside.setPosition(start + int(k) + 1);
      c.insertText(QString(wanted.at(k)), inside.charFormat());
    }
    ++changed;
  }
  return changed;
}

frmCaseAlteration::frmCaseAlteration(TextControl *target, const CaseWindowForm &form, QWidget *parent)
    : QDialog(parent), target_(target), form_(form) {
  setObjectName(QStringLiteral("frmCaseAlteration"));
  auto *outer = new QVBoxLayout(this);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *f1 = new QVBoxLayout(Frame1);
  TXTextControl1 = objectNamed(new TextControl(Frame1), form_.byLetters ? "RichTextBox1" : "TXTextControl1");
  RichTextBox1 = TXTextControl1;
  f1->addWidget(TXTextControl1);
  outer->addWidget(Frame1, 1);
  auto *buttons = new QHBoxLayout;
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("&Proceed"), this), "cmdProceed");
  cmdCopyBack = objectNamed(new QPushButton(QStringLiteral("&Copy back"), this), "cmdCopyBack");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  for (QPushButton *b : {cmdProceed, cmdCopyBack, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);
  Frame2 = objectNamed(new QGroupBox(this), "Frame2");
  auto *f2 = new QGridLayout(Frame2);
  optInitialsToUppercase = objectNamed(new QRadioButton(QStringLiteral("Initials to upper case"), Frame2), "optInitialsToUppercase");
  optInitialsToLowercase = objectNamed(new QRadioButton(QStringLiteral("Initials to lower case"), Frame2), "optInitialsToLowercase");
  optTextToLowercase = objectNamed(new QRadioButton(QStringLiteral("Text to lower case"), Frame2), "optTextToLowercase");
  chkOnlyApplyToItalics =
      objectNamed(new QCheckBox(QStringLiteral("Only apply to italicised text"), Frame2), "chkOnlyApplyToItalics");
  chkUserConfirm = objectNamed(new QCheckBox(QStringLiteral("Confirm each change"), Frame2), "chkUserConfirm");
  f2->addWidget(optInitialsToUppercase, 0, 0);
  f2->addWidget(optInitialsToLowercase, 1, 0);
  f2->addWidget(optTextToLowercase, 2, 0);
  f2->addWidget(chkOnlyApplyToItalics, 0, 1);
  f2->addWidget(chkUserConfirm, 1, 1);
  outer->addWidget(Frame2);

  if (form_.byLetters) chkOnlyApplyToItalics->hide();
  switch (form_.mode ? form_.mode() : 0) {
    case CaseInitialsLower: optInitialsToLowercase->setChecked(true); break;
    case CaseTextLower: optTextToLowercase->setChecked(true); break;
    default: optInitialsToUppercase->setChecked(true); break;
  }
  SetModeCaption(99);
  // The text tool asks nothing unless told to at each opening.
  ConfirmEach = !form_.byLetters;
  chkUserConfirm->setChecked(ConfirmEach);
  OnlyItalics = !form_.byLetters;
  chkOnlyApplyToItalics->setChecked(OnlyItalics);
  if (target_ && target_->selLength() > 0) {
    const QTextCursor selection = target_->editor()->textCursor();
    QTextCursor into(TXTextControl1->document());
    into.insertFragment(selection.selection());
  }
  TXTextControl1->setSelStart(0);
  TXTextControl1->setDataChanged(false);
  connect(chkUserConfirm, &QCheckBox::clicked, this, [this] { ConfirmEach = chkUserConfirm->isChecked(); });
  connect(chkOnlyApplyToItalics, &QCheckBox::clicked, this, [this] { OnlyItalics = chkOnlyApplyToItalics->isChecked(); });
  connect(cmdProceed, &QPushButton::clicked, this, &frmCaseAlteration::cmdProceed_Click);
  connect(cmdCopyBack, &QPushButton::clicked, this, &frmCaseAlteration::cmdCopyBack_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  resize(twipsToPixels(8400), twipsToPixels(6000));
  ApplyUserFontToControls(this, 0);
  if (form_.byLetters)
    SetWindowsColours(this);
  else
    ApplyWindowStyle(this);
}

void frmCaseAlteration::showModal(TextControl *target, const CaseWindowForm &form, QWidget *parent) {
  frmCaseAlteration w(target, form, parent);
  runModal(w);
}

void frmCaseAlteration::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  QApplication::processEvents();
  TXTextControl1->setFocus();
}

void frmCaseAlteration::SetModeCaption(int mode) {
  switch (mode) {
    case 99: setWindowTitle(QStringLiteral("Alter case of selected text")); break;
    case 0: setWindowTitle(QStringLiteral("Initials to upper case")); break;
    case 1: setWindowTitle(QStringLiteral("Initials to lower case")); break;
    case 2: setWindowTitle(QStringLiteral("Text to lower case")); break;
    default: break;
  }
}

int frmCaseAlteration::ReadModeOption() const {
  if (optInitialsToUppercase->isChecked()) return CaseInitialsUpper;
  if (optInitialsToLowercase->isChecked()) return CaseInitialsLower;
  if (optTextToLowercase->isChecked()) return CaseTextLower;
  return form_.mode ? form_.mode() : 0;
}

void frmCaseAlteration::cmdProceed_Click() {
  if (form_.byLetters) {
    proceedByLetters();
    return;
  }
  CaseOptions o;
  o.mode = ReadModeOption();
  o.onlyItalics = OnlyItalics;
  SetModeCaption(o.mode);
  if (o.mode == CaseInitialsUpper)
    o.skipShortWords = msgBox(QStringLiteral("Skip articles, prepositions and conjunctions?"), mb::YesNo | mb::Question) == mb::Yes;
  QTextEdit *editor = TXTextControl1->editor();
  std::function<CaseAnswer(const QString &)> ask;
  if (ConfirmEach)
    ask = [](const QString &question) {
      switch (msgBox(question, mb::YesNoCancel | mb::Question)) {
        case mb::Yes: return CaseAnswer::Yes;
        case mb::No: return CaseAnswer::No;
        default: return CaseAnswer::Cancel;
      }
    };
  AlterCase(*TXTextControl1->document(), o, ask, [editor](int start, int end) {
    QTextCursor c = editor->textCursor();
    c.setPosition(start);
    c.setPosition(end, QTextCursor::KeepAnchor);
    editor->setTextCursor(c);
  });
  TXTextControl1->setSelStart(0);
}

void frmCaseAlteration::cmdCopyBack_Click() {
  if (target_) {
    const int start = target_->selStart();
    QTextCursor whole(TXTextControl1->document());
    whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCursor over = target_->editor()->textCursor();
    over.insertFragment(whole.selection());
    target_->editor()->setTextCursor(over);
    target_->setSelStart(start);
    target_->setSelLength(TXTextControl1->textLength());
    if (form_.markAltered) form_.markAltered();
  }
  reject();
}

void frmCaseAlteration::done(int r) {
  if (form_.keepMode) form_.keepMode(ReadModeOption());
  QDialog::done(r);
}


namespace {

// A blank, tab, line break or paragraph end: what a word starts behind.
bool startsAfter(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
         c == QChar(QChar::LineSeparator) || c == QChar(QChar::ParagraphSeparator);
}

bool endsWord(QChar c) {
  return startsAfter(c) || c == QLatin1Char('.') || c == QLatin1Char(':') || c == QLatin1Char(',') ||
         c == QLatin1Char(';');
}

// One letter replaced by another of the same length, its format kept.
void setLetter(QTextDocument &doc, int at, QChar letter) {
  QTextCursor inside(&doc);
  inside.setPosition(at + 1);
  QTextCursor c(&doc);
  c.setPosition(at);
  c.setPosition(at + 1, QTextCursor::KeepAnchor);
  c.insertText(QString(letter), inside.charFormat());
}

}  // namespace

bool isCaseSmallWord(const QString &word) {
  static const QStringList words = {"and", "to", "in",  "into", "of",   "at",   "a",    "an",    "the",  "on",
                                    "as",  "for", "from", "or",  "upon", "with", "by", "under", "over"};
  return words.contains(word);
}

int AlterCaseByLetters(QTextDocument &doc, int from, const CaseOptions &options,
                       const std::function<CaseAnswer(const QString &, int)> &ask) {
  int changed = 0;
  const QString text = doc.toRawText();
  const int n = int(text.size());
  for (int i = std::max(0, from); i < n; ++i) {
    const QChar c = text.at(i);
    if (!c.isLetter()) continue;
    const bool wordStart = i == 0 || startsAfter(text.at(i - 1));
    QChar wanted = c;
    QString question;
    switch (options.mode) {
      case CaseInitialsLower:
        if (!wordStart || !c.isUpper()) continue;
        wanted = c.toLower();
        question = QStringLiteral("This word to lower case ?");
        break;
      case CaseTextLower:
        if (!c.isUpper()) continue;
        wanted = c.toLower();
        if (wordStart) {
          // A capital initial goes only when asked and confirmed.
          if (!ask) continue;
          question = QStringLiteral("This letter to lower case as well ?");
        }
        break;
      default: {
        if (!wordStart || !c.isLower()) continue;
        int end = i;
        while (end < n && !endsWord(text.at(end))) ++end;
        if (options.skipShortWords && isCaseSmallWord(text.mid(i, end - i))) continue;
        wanted = c.toUpper();
        question = QStringLiteral("This word to upper case ?");
        break;
      }
    }
    if (wanted == c || wanted.isNull()) continue;
    if (ask && !question.isEmpty()) {
      const CaseAnswer answer = ask(question, i);
      if (answer == CaseAnswer::Cancel) break;
      if (answer == CaseAnswer::No) continue;
    }
    setLetter(doc, i, wanted);
    ++changed;
  }
  return changed;
}

void frmCaseAlteration::proceedByLetters() {
  const int skip = msgBox(QStringLiteral("Skip articles, prepositions and conjunctions?"), mb::YesNoCancel | mb::Question,
                          QString(), this);
  if (skip == mb::Cancel) return;
  CaseOptions o;
  o.mode = ReadModeOption();
  o.skipShortWords = skip == mb::Yes;
  if (form_.keepMode) form_.keepMode(o.mode);
  SetModeCaption(o.mode);
  TXTextControl1->setFocus();
  QTextEdit *editor = TXTextControl1->editor();
  const int from = editor->textCursor().selectionStart();
  std::function<CaseAnswer(const QString &, int)> ask;
  if (ConfirmEach)
    ask = [this, editor](const QString &question, int at) {
      QTextCursor c = editor->textCursor();
      c.setPosition(at);
      c.setPosition(at + 1, QTextCursor::KeepAnchor);
      editor->setTextCursor(c);
      switch (msgBox(question, mb::YesNoCancel | mb::Question, QString(), this)) {
        case mb::Yes: return CaseAnswer::Yes;
        case mb::No: return CaseAnswer::No;
        default: return CaseAnswer::Cancel;
      }
    };
  AlterCaseByLetters(*TXTextControl1->document(), from, o, ask);
  SetModeCaption(99);
}

}  // namespace vh
