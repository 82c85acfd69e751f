#include "word_processor/editing_aids/conversion_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {

// The settings lines of the line-end removal and of the case alteration.
inline constexpr int kAltDActionLine = 344, kRemoveAllLine = 1083, kLineEndTabLine = 1084, kTwoLineEndsLine = 1085,
                     kAddTabLine = 1238, kJustifyLine = 312, kAlterSpacingLine = 316, kLineSpacingLine = 698,
                     kBeforeLine = 877, kAfterLine = 878, kSelectWholeTextLine = 876, kCaseModeLine = 345;

QString numberText(const QString &text) { return text.trimmed(); }

}  // namespace

// --- Remove excess line-ends ---

frmCleanLineEnds::frmCleanLineEnds(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmCleanLineEnds"));
  setWindowTitle(QStringLiteral("Remove excess line-ends"));
  ScribeSettings &s = G().settings;
  auto *outer = new QVBoxLayout(this);
  auto *ends = new QGroupBox(QStringLiteral("Elements to terminate line-end removal"), this);
  auto *e = new QVBoxLayout(ends);
  chkTwoLineFeeds = objectNamed(new QCheckBox(QStringLiteral("Two line ends"), ends), "chkTwoLineFeeds");
  chkLineFeedTab =
      objectNamed(new QCheckBox(QStringLiteral("Line end following by tab character"), ends), "chkLineFeedTab");
  chkAltD = objectNamed(new QCheckBox(QStringLiteral("<Alt-D> = Shortkey to remove line ends"), ends), "chkAltD");
  chkAllLineends =
      objectNamed(new QCheckBox(QStringLiteral(" Remove all line ends when text selected"), ends), "chkAllLineends");
  chkAddTab =
      objectNamed(new QCheckBox(QStringLiteral("Add tab after last line end (for new paragraph)"), ends), "chkAddTab");
  cmdExecuteNow = objectNamed(new QPushButton(QStringLiteral("E&xecute now"), ends), "cmdExecuteNow");
  for (QWidget *w : std::initializer_list<QWidget *>{chkTwoLineFeeds, chkLineFeedTab, chkAltD, chkAllLineends,
                                                     chkAddTab, cmdExecuteNow})
    e->addWidget(w);
  outer->addWidget(ends);
  auto *format = new QGroupBox(this);
  auto *f = new QGridLayout(format);
  chkJustify = objectNamed(new QCheckBox(QStringLiteral("Justify text"), format), "chkJustify");
  chkLineSpacing = objectNamed(new QCheckBox(QStringLiteral("Alter line/paragraph spacing"), format), "chkLineSpacing");
  cmdLineSpacing = objectNamed(new QPushButton(QStringLiteral("&Line spacing"), format), "cmdLineSpacing");
  lblLineSpacing = objectNamed(new QLabel(format), "lblLineSpacing");
  cmdParaSpacing = objectNamed(new QPushButton(QStringLiteral("&Paragraph"), format), "cmdParaSpacing");
  lblParaBefore = objectNamed(new QLabel(format), "lblParaBefore");
  lblParaAfter = objectNamed(new QLabel(format), "lblParaAfter");
  f->addWidget(chkJustify, 0, 0, 1, 3);
  f->addWidget(chkLineSpacing, 1, 0, 1, 3);
  f->addWidget(cmdLineSpacing, 2, 0);
  f->addWidget(lblLineSpacing, 2, 1, 1, 2);
  f->addWidget(cmdParaSpacing, 3, 0);
  f->addWidget(new QLabel(QStringLiteral("Before"), format), 3, 1);
  f->addWidget(lblParaBefore, 3, 2);
  f->addWidget(new QLabel(QStringLiteral("After"), format), 4, 1);
  f->addWidget(lblParaAfter, 4, 2);
  outer->addWidget(format);
  auto *buttons = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdClose);
  outer->addLayout(buttons);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  chkTwoLineFeeds->setChecked(s.number(kTwoLineEndsLine) == 1);
  chkLineFeedTab->setChecked(s.number(kLineEndTabLine) == 1);
  chkAltD->setChecked(s.number(kAltDActionLine) == 4);
  chkAllLineends->setChecked(s.number(kRemoveAllLine) == 1);
  chkAddTab->setChecked(s.number(kAddTabLine) == 1);
  chkJustify->setChecked(s.number(kJustifyLine) == 1);
  chkLineSpacing->setChecked(s.number(kAlterSpacingLine) == 1);
  lblLineSpacing->setText(numberText(s.text(kLineSpacingLine)));
  lblParaBefore->setText(QString::number(s.number(kBeforeLine)));
  lblParaAfter->setText(QString::number(s.number(kAfterLine)));
  if (s.number(kSelectWholeTextLine) == 1 && target_ && target_->selLength() == 0) {
    target_->setSelStart(0);
    target_->setSelLength(-1);
  }

  auto store = [this](QCheckBox *box, int settingLine) {
    connect(box, &QCheckBox::clicked, this, [box, settingLine] { G().settings.set(settingLine, box->isChecked() ? 1 : 0); });
  };
  store(chkTwoLineFeeds, kTwoLineEndsLine);
  store(chkLineFeedTab, kLineEndTabLine);
  store(chkAllLineends, kRemoveAllLine);
  store(chkAddTab, kAddTabLine);
  connect(chkAltD, &QCheckBox::clicked, this, [this] { G().settings.set(kAltDActionLine, chkAltD->isChecked() ? 4 : 0); });
  connect(cmdLineSpacing, &QPushButton::clicked, this, &frmCleanLineEnds::cmdLineSpacing_Click);
  connect(cmdParaSpacing, &QPushButton::clicked, this, &frmCleanLineEnds::cmdParaSpacing_Click);
  connect(cmdAccept, &QPushButton::clicked, this, &frmCleanLineEnds::cmdAccept_Click);
  connect(cmdExecuteNow, &QPushButton::clicked, this, &frmCleanLineEnds::cmdExecuteNow_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

int frmCleanLineEnds::ask(TextControl *target, QWidget *parent) {
  frmCleanLineEnds w(target, parent);
  runModal(w);
  return w.Result;
}

void frmCleanLineEnds::cmdLineSpacing_Click() {
  TextControl scratch;
  const QString chosen = chooseFromIndentWindow(30, target_ ? *target_ : scratch, this);
  if (chosen.isEmpty()) return;
  lblLineSpacing->setText(chosen);
  G().settings.set(kLineSpacingLine, chosen);
}

void frmCleanLineEnds::cmdParaSpacing_Click() {
  const std::optional<std::pair<long, long>> spacing = chooseParagraphSpacing(target_, this);
  Host::current().DialogResult = 0;
  if (!spacing) return;
  const auto [before, after] = *spacing;
  G().settings.set(kBeforeLine, qlonglong(before));
  G().settings.set(kAfterLine, qlonglong(after));
  lblParaBefore->setText(QString::number(before));
  lblParaAfter->setText(QString::number(after));
}

void frmCleanLineEnds::storeFormatting() {
  ScribeSettings &s = G().settings;
  s.set(kJustifyLine, chkJustify->isChecked() ? 1 : 0);
  s.set(kRemoveAllLine, chkAllLineends->isChecked() ? 1 : 0);
  s.set(kAlterSpacingLine, chkLineSpacing->isChecked() ? 1 : 0);
  s.set(kLineSpacingLine, lblLineSpacing->text());
  s.set(kBeforeLine, lblParaBefore->text().trimmed().toInt());
  s.set(kAfterLine, lblParaAfter->text().trimmed().toInt());
}

void frmCleanLineEnds::cmdAccept_Click() {
  storeFormatting();
  Result = 0;
  close();
}

void frmCleanLineEnds::cmdExecuteNow_Click() {
  // The removal runs with what the boxes show, not what was stored before.
  storeFormatting();
  Result = kExecuteLineEndsNow;
  close();
}

// --- Alter case ---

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

frmCaseAlteration::frmCaseAlteration(TextControl *target, QWidget *parent) : QDialog(parent), target_(target) {
  setObjectName(QStringLiteral("frmCaseAlteration"));
  auto *outer = new QVBoxLayout(this);
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *f1 = new QVBoxLayout(Frame1);
  TXTextControl1 = objectNamed(new TextControl(Frame1), "TXTextControl1");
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

  switch (int(G().settings.number(kCaseModeLine))) {
    case CaseInitialsLower: optInitialsToLowercase->setChecked(true); break;
    case CaseTextLower: optTextToLowercase->setChecked(true); break;
    default: optInitialsToUppercase->setChecked(true); break;
  }
  SetModeCaption(99);
  ConfirmEach = true;
  chkUserConfirm->setChecked(true);
  OnlyItalics = true;
  chkOnlyApplyToItalics->setChecked(true);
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
  ApplyWindowStyle(this);
}

void frmCaseAlteration::showModal(TextControl *target, QWidget *parent) {
  frmCaseAlteration w(target, parent);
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
  return int(G().settings.number(kCaseModeLine));
}

void frmCaseAlteration::cmdProceed_Click() {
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
    MarkActiveTextAltered();
  }
  reject();
}

void frmCaseAlteration::done(int r) {
  G().settings.set(kCaseModeLine, ReadModeOption());
  QDialog::done(r);
}

}  // namespace vh::scribe
