#include "common/text_windows/case_alteration_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextTable>
#include <QVBoxLayout>
#include <vector>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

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
    CarryPictures(*target_->document(), selection.selectionStart(), selection.selectionEnd(),
                  *TXTextControl1->document());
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

void frmCaseAlteration::cmdProceed_Click() { proceedByLetters(); }

namespace {

// One letter replaced by another of the same length, its format kept.
void setLetter(QTextDocument &doc, int at, QChar letter) {
  QTextCursor inside(&doc);
  inside.setPosition(at + 1);
  QTextCursor c(&doc);
  c.setPosition(at);
  c.setPosition(at + 1, QTextCursor::KeepAnchor);
  c.insertText(QString(letter), inside.charFormat());
}


// The text of a cell, from its first to its last place.
bool structuralMark(QChar c) {
  return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar::ObjectReplacementCharacter ||
         c.unicode() == 0xFDD0 || c.unicode() == 0xFDD1;
}

QString cellText(const QTextTableCell &cell) {
  QTextCursor c = cell.firstCursorPosition();
  c.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

}  // namespace

bool frmCaseAlteration::copyBackIntoCells(QTextCursor &over) {
  // A selection of table cells is no stretch of text: put back in one
  // piece, the copy (a table of its own) would land inside the first cell.
  // Each cell takes back the letters of its copy in its own places instead,
  // each keeping its format.
  int firstRow = 0, rows = 0, firstColumn = 0, columns = 0;
  over.selectedTableCells(&firstRow, &rows, &firstColumn, &columns);
  QTextTable *table = over.currentTable();
  QTextTable *copy = nullptr;
  for (QTextFrame *frame : TXTextControl1->document()->rootFrame()->childFrames())
    if ((copy = qobject_cast<QTextTable *>(frame))) break;
  struct Letter {
    int at;
    QChar letter;
  };
  std::vector<Letter> letters;
  bool fits = table && copy && copy->rows() == rows && copy->columns() == columns;
  for (int r = 0; fits && r < rows; ++r)
    for (int c = 0; fits && c < columns; ++c) {
      const QTextTableCell cell = table->cellAt(firstRow + r, firstColumn + c);
      const QString was = cellText(cell), now = cellText(copy->cellAt(r, c));
      fits = was.size() == now.size();
      for (qsizetype i = 0; fits && i < was.size(); ++i) {
        if (was[i] == now[i]) continue;
        // Only a letter goes over a letter: a paragraph end, a picture or
        // a frame's edge is the document's build, not a character to set.
        fits = !structuralMark(was[i]) && !structuralMark(now[i]);
        letters.push_back({cell.firstPosition() + int(i), now[i]});
      }
    }
  if (!fits) {
    msgBox(QStringLiteral("The copy no longer fits the table cells it was taken from, so it cannot go back.\r\n\r\n"
                          "Change letters only, or select text outside the table."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  QTextCursor group(over.document());
  group.beginEditBlock();
  for (const Letter &l : letters) setLetter(*over.document(), l.at, l.letter);
  group.endEditBlock();
  if (!letters.empty() && form_.markAltered) form_.markAltered();
  return true;
}

void frmCaseAlteration::cmdCopyBack_Click() {
  if (target_ && target_->editor()->textCursor().hasComplexSelection()) {
    QTextCursor over = target_->editor()->textCursor();
    if (copyBackIntoCells(over)) reject();
    return;
  }
  if (target_) {
    const int start = target_->selStart();
    QTextCursor whole(TXTextControl1->document());
    whole.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    QTextCursor over = target_->editor()->textCursor();
    // Nothing over nothing is no change: the text is not taken for altered.
    const bool changes = over.hasSelection() || !whole.selection().isEmpty();
    over.insertFragment(whole.selection());
    target_->editor()->setTextCursor(over);
    target_->setSelStart(start);
    target_->setSelLength(TXTextControl1->textLength());
    if (changes && form_.markAltered) form_.markAltered();
  }
  reject();
}

void frmCaseAlteration::done(int r) {
  if (form_.keepMode) form_.keepMode(ReadModeOption());
  QDialog::done(r);
}


namespace {

// A blank, tab, line break or paragraph end: what a word starts behind.
// In a document the marks of a table's or a frame's edges end the
// paragraph before a cell as the paragraph end does.
bool startsAfter(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') ||
         c == QChar(QChar::LineSeparator) || c == QChar(QChar::ParagraphSeparator) || c == QChar(0xFDD0) ||
         c == QChar(0xFDD1);
}

bool endsWord(QChar c, bool dashes) {
  return startsAfter(c) || c == QLatin1Char('.') || c == QLatin1Char(':') || c == QLatin1Char(',') ||
         c == QLatin1Char(';') || (dashes && (c == QLatin1Char('-') || c == QChar(0x2013) || c == QChar(0x2014)));
}

bool asciiUpper(QChar c) { return c.unicode() >= 'A' && c.unicode() <= 'Z'; }
bool asciiLower(QChar c) { return c.unicode() >= 'a' && c.unicode() <= 'z'; }

}  // namespace

bool isCaseSmallWord(const QString &word, bool wordProcessor) {
  static const QStringList words = {"and", "to", "in",  "into", "of",   "at",   "a",    "an",    "the",  "on",
                                    "as",  "for", "from", "or",  "upon", "with", "by", "under", "over"};
  static const QStringList more = {"non", "his", "her", "their", "our"};
  return words.contains(word) || (wordProcessor && more.contains(word));
}

int caseLetterChanges(const QString &text, qsizetype from, const CaseOptions &options,
                      const std::function<bool(qsizetype)> &italic,
                      const std::function<CaseAnswer(const QString &, qsizetype)> &ask,
                      const std::function<void(qsizetype, QChar)> &change) {
  int changed = 0;
  const bool ascii = options.asciiLettersOnly;
  const qsizetype n = text.size();
  const QChar *chars = text.constData();
  for (qsizetype i = std::max<qsizetype>(0, from); i < n; ++i) {
    const QChar c = chars[i];
    const bool upper = ascii ? asciiUpper(c) : c.isUpper();
    const bool lower = !upper && (ascii ? asciiLower(c) : c.isLower());
    if (!upper && !lower) continue;
    const bool wordStart = i == 0 || startsAfter(chars[i - 1]);
    QChar wanted;
    QString question;
    switch (options.mode) {
      case CaseInitialsLower:
        if (!wordStart || !upper) continue;
        wanted = c.toLower();
        question = QStringLiteral("This word to lower case ?");
        break;
      case CaseTextLower:
        if (!upper) continue;
        wanted = c.toLower();
        if (wordStart) {
          // A capital initial goes only when asked and confirmed.
          if (!ask) continue;
          question = QStringLiteral("This letter to lower case as well ?");
        }
        break;
      default: {
        if (!wordStart || !lower) continue;
        if (options.onlyItalics && italic && !italic(i)) continue;
        if (options.skipShortWords) {
          qsizetype end = i;
          while (end < n && end - i <= 5 && !endsWord(chars[end], ascii)) ++end;
          // No small word is longer than five letters.
          if (end - i <= 5 && isCaseSmallWord(text.mid(i, end - i), ascii)) continue;
        }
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
    if (change) change(i, wanted);
    ++changed;
  }
  return changed;
}

int AlterCaseByLetters(QTextDocument &doc, int from, const CaseOptions &options,
                       const std::function<CaseAnswer(const QString &, int)> &ask) {
  const QString text = doc.toRawText();
  // Whether each character is italic, read once from the format runs.
  std::vector<bool> italics;
  std::function<bool(qsizetype)> italic;
  if (options.onlyItalics) {
    italics.assign(size_t(text.size()), false);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
      for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it) {
        const QTextFragment piece = it.fragment();
        if (!piece.isValid() || !piece.charFormat().fontItalic()) continue;
        for (int k = piece.position(); k < piece.position() + piece.length() && k < int(italics.size()); ++k)
          italics[size_t(k)] = true;
      }
    italic = [&italics](qsizetype at) { return at < qsizetype(italics.size()) && italics[size_t(at)]; };
  }
  std::function<CaseAnswer(const QString &, qsizetype)> asked;
  if (ask) asked = [&ask](const QString &question, qsizetype at) { return ask(question, int(at)); };
  // Unattended, the run is one step to undo.
  QTextCursor group(&doc);
  if (!ask) group.beginEditBlock();
  const int changed = caseLetterChanges(text, from, options, italic, asked,
                                        [&doc](qsizetype at, QChar letter) { setLetter(doc, int(at), letter); });
  if (!ask) group.endEditBlock();
  return changed;
}

void frmCaseAlteration::proceedByLetters() {
  const int skip = msgBox(QStringLiteral("Skip articles, prepositions and conjunctions?"), mb::YesNoCancel | mb::Question,
                          QString(), this);
  if (skip == mb::Cancel) return;
  CaseOptions o;
  o.mode = ReadModeOption();
  o.skipShortWords = skip == mb::Yes;
  o.asciiLettersOnly = !form_.byLetters;
  o.onlyItalics = !form_.byLetters && OnlyItalics;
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
