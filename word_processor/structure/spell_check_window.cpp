#include "word_processor/structure/spell_check_window.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
constexpr int kFromCursorLine = 518, kAmericanLine = 519, kDictionaryFolderLine = 636;
}  // namespace

int &spellRangeChoice() {
  static int choice = 0;
  return choice;
}

frmStartSpellCheck::frmStartSpellCheck(bool selection, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmStartSpellCheck"));
  setWindowTitle(QStringLiteral("Parameters for spell checking"));
  auto *range = new QGroupBox(QStringLiteral("Range"), this);
  optOnlySelection = new QRadioButton(QStringLiteral("Only selection"), range);
  optOnlySelection->setObjectName(QStringLiteral("optOnlySelection"));
  optEntireText = new QRadioButton(QStringLiteral("Entire text"), range);
  optEntireText->setObjectName(QStringLiteral("optEntireText"));
  (selection ? optOnlySelection : optEntireText)->setChecked(true);
  auto *rangeLayout = new QVBoxLayout(range);
  rangeLayout->addWidget(optOnlySelection);
  rangeLayout->addWidget(optEntireText);
  chkStartFromCursor = new QCheckBox(QStringLiteral("Start from cursor position"), this);
  chkStartFromCursor->setObjectName(QStringLiteral("chkStartFromCursor"));
  chkStartFromCursor->setChecked(G().settings.number(kFromCursorLine) == 1);
  auto *dictionary = new QGroupBox(QStringLiteral("Dictionary"), this);
  optAmerican = new QRadioButton(QStringLiteral("American English"), dictionary);
  optAmerican->setObjectName(QStringLiteral("optAmerican"));
  optBritish = new QRadioButton(QStringLiteral("British English"), dictionary);
  optBritish->setObjectName(QStringLiteral("optBritish"));
  (G().settings.number(kAmericanLine) == 1 ? optAmerican : optBritish)->setChecked(true);
  auto *dictionaryLayout = new QVBoxLayout(dictionary);
  dictionaryLayout->addWidget(optAmerican);
  dictionaryLayout->addWidget(optBritish);
  cmdStart = new QPushButton(QStringLiteral("&Start"), this);
  cmdStart->setObjectName(QStringLiteral("cmdStart"));
  cmdStart->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdStart);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(range);
  layout->addWidget(chkStartFromCursor);
  layout->addWidget(dictionary);
  layout->addLayout(buttons);
  connect(cmdStart, &QPushButton::clicked, this, &frmStartSpellCheck::cmdStart_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    SetDialogStatus(0);
    reject();
  });
  ApplyWindowStyle(this);
}

void frmStartSpellCheck::showModal(bool selection, QWidget *parent) {
  SetDialogStatus(0);
  frmStartSpellCheck window(selection, parent);
  runModal(window);
}

void frmStartSpellCheck::cmdStart_Click() {
  spellRangeChoice() = optOnlySelection->isChecked() ? 1 : 0;
  G().settings.set(kFromCursorLine, chkStartFromCursor->isChecked() ? 1 : 0);
  G().settings.set(kAmericanLine, optAmerican->isChecked() ? 1 : 0);
  SetDialogStatus(1);
  accept();
}

frmSpellCheck::frmSpellCheck(TextControl &control, const QString &text, int offset, SpellChecker &checker,
                             QWidget *parent)
    : QDialog(parent), control_(control), text_(text), offset_(offset), checker_(checker) {
  setObjectName(QStringLiteral("frmSpellCheck"));
  setWindowTitle(QStringLiteral("Spell check"));
  lblWord = new QLabel(this);
  lblWord->setObjectName(QStringLiteral("lblWord"));
  txtReplacement = new QLineEdit(this);
  txtReplacement->setObjectName(QStringLiteral("txtReplacement"));
  lstSuggestions = new QListWidget(this);
  lstSuggestions->setObjectName(QStringLiteral("lstSuggestions"));
  auto button = [this](QPushButton *&slot, const char *name, const char *caption) {
    slot = new QPushButton(QString::fromUtf8(caption), this);
    slot->setObjectName(QLatin1String(name));
  };
  button(cmdReplace, "cmdReplace", "&Replace");
  button(cmdIgnore, "cmdIgnore", "&Ignore");
  button(cmdIgnoreAll, "cmdIgnoreAll", "Ignore &all");
  button(cmdAddToList, "cmdAddToList", "A&dd to user list");
  button(cmdClose, "cmdClose", "&Close");
  auto *buttons = new QVBoxLayout;
  for (QPushButton *b : {cmdReplace, cmdIgnore, cmdIgnoreAll, cmdAddToList}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  auto *left = new QVBoxLayout;
  left->addWidget(new QLabel(QStringLiteral("Not in the dictionary:"), this));
  left->addWidget(lblWord);
  left->addWidget(new QLabel(QStringLiteral("Replace with:"), this));
  left->addWidget(txtReplacement);
  left->addWidget(new QLabel(QStringLiteral("Suggestions:"), this));
  left->addWidget(lstSuggestions, 1);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(buttons);
  connect(cmdReplace, &QPushButton::clicked, this, &frmSpellCheck::Replace);
  connect(cmdIgnore, &QPushButton::clicked, this, &frmSpellCheck::Ignore);
  connect(cmdIgnoreAll, &QPushButton::clicked, this, &frmSpellCheck::IgnoreAll);
  connect(cmdAddToList, &QPushButton::clicked, this, &frmSpellCheck::AddToList);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(lstSuggestions, &QListWidget::currentTextChanged, txtReplacement, &QLineEdit::setText);
  connect(lstSuggestions, &QListWidget::itemDoubleClicked, this, &frmSpellCheck::Replace);
  // Whole words: QString::count would count a match at every letter of one.
  static const QRegularExpression word(QStringLiteral("[\\w']+"));
  words_ = 0;
  for (auto it = word.globalMatch(text_); it.hasNext(); it.next()) ++words_;
  resize(480, 340);
  ApplyWindowStyle(this);
  position_ = 0;
}

void frmSpellCheck::showModal(frmSpellCheck &window) {
  if (!window.FindNext()) return;
  runModal(window);
}

QString frmSpellCheck::currentWord() const { return text_.mid(position_, length_); }

bool frmSpellCheck::FindNext() {
  const int at = nextMisspelling(checker_, text_, position_, &length_, ignored_);
  if (at < 0) {
    length_ = 0;
    position_ = int(text_.size());
    if (isVisible()) accept();
    return false;
  }
  position_ = at;
  ++misspellings;
  const QString word = currentWord();
  lblWord->setText(word);
  lstSuggestions->clear();
  lstSuggestions->addItems(checker_.suggest(word));
  txtReplacement->setText(lstSuggestions->count() > 0 ? lstSuggestions->item(0)->text() : word);
  if (lstSuggestions->count() > 0) lstSuggestions->setCurrentRow(0);
  control_.setSelStart(offset_ + position_);
  control_.setSelLength(length_);
  ScrollToCharPosition(&control_, offset_ + position_, 0);
  return true;
}

void frmSpellCheck::Replace() {
  const QString with = txtReplacement->text();
  if (length_ > 0 && with != currentWord() && !with.contains(u'\r') && !with.contains(u'\n')) {
    control_.setSelStart(offset_ + position_);
    control_.setSelLength(length_);
    control_.setSelText(with);
    // Only the checker's own copy changes; the rest of it is not checked again.
    text_.replace(position_, length_, with);
    ++replacements;
    position_ += int(with.size());
  } else {
    position_ += length_;
  }
  FindNext();
}

void frmSpellCheck::Ignore() {
  position_ += length_;
  FindNext();
}

void frmSpellCheck::IgnoreAll() {
  ignored_.insert(currentWord());
  position_ += length_;
  FindNext();
}

void frmSpellCheck::AddToList() {
  checker_.addWord(currentWord());
  position_ += length_;
  FindNext();
}

SpellCheckStatistics &lastSpellCheck() {
  static SpellCheckStatistics statistics;
  return statistics;
}

frmSpellCheckStats::frmSpellCheckStats(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSpellCheckStats"));
  setWindowTitle(QStringLiteral("Spell check statistics"));
  const SpellCheckStatistics &st = lastSpellCheck();
  auto label = [this](QLabel *&slot, const char *name, const QString &text) {
    slot = new QLabel(text, this);
    slot->setObjectName(QLatin1String(name));
  };
  label(lblCaption, "lblCaption", st.caption);
  label(lblCharacters, "lblCharacters", QStringLiteral("Characters checked: ") + QString::number(st.characters));
  label(lblWords, "lblWords", QStringLiteral("Words checked: ") + QString::number(st.words));
  label(lblMisspellings, "lblMisspellings", QStringLiteral("Misspellings: ") + QString::number(st.misspellings));
  label(lblReplacements, "lblReplacements", QStringLiteral("Replacements: ") + QString::number(st.replacements));
  cmdOK = new QPushButton(QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  auto *layout = new QVBoxLayout(this);
  for (QLabel *l : {lblCaption, lblCharacters, lblWords, lblMisspellings, lblReplacements}) layout->addWidget(l);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdOK);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
}

void frmSpellCheckStats::showModal(QWidget *parent) {
  frmSpellCheckStats window(parent);
  runModal(window);
}

void RunSpellCheck(QWidget *parent) {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  TextControl &t = *w->TXTextControl1;
  frmStartSpellCheck::showModal(t.selLength() > 0, parent);
  if (DialogStatus() != 1) {
    FocusActiveText();
    return;
  }
  QString text;
  int offset = 0;
  if (spellRangeChoice() == 1) {
    text = t.selText();
    offset = t.selStart();
  } else if (G().settings.number(kFromCursorLine) == 1) {
    offset = t.selStart();
    text = t.text().mid(offset);
    t.setSelLength(-1);
  } else {
    text = t.text();
  }
  const QString language = G().settings.number(kAmericanLine) == 1 ? QStringLiteral("en_US") : QStringLiteral("en_GB");
  SpellChecker checker;
  QString error;
  if (!checker.open(language, G().settings.text(kDictionaryFolderLine), &error)) {
    msgBox(error, mb::OkOnly | mb::Exclamation);
    FocusActiveText();
    return;
  }
  frmSpellCheck window(t, text, offset, checker, parent);
  frmSpellCheck::showModal(window);
  if (window.replacements > 0) MarkActiveTextAltered();
  t.setSelLength(0);
  lastSpellCheck() = {w->caption(), int(text.size()), window.words(), window.misspellings, window.replacements};
  frmSpellCheckStats::showModal(parent);
  FocusActiveText();
}

}  // namespace vh::scribe
