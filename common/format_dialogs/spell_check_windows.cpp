#include "common/format_dialogs/spell_check_windows.h"

#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGuiApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <limits>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/core/host.h"

namespace vh {

frmStartSpellCheck::frmStartSpellCheck(const SpellCheckParameters &start, SpellCheckForm form, QWidget *parent)
    : QDialog(parent), parameters(start) {
  // One dialog for every program; the word processor's adds the caret box
  // to the range.
  const bool caretBox = form == SpellCheckForm::WordProcessor;
  setObjectName(QStringLiteral("frmStartSpellCheck"));
  setWindowTitle(QStringLiteral("Parameters for spell checking"));
  auto *dictionary = new QGroupBox(QStringLiteral(" Dictionary "), this);
  optBritish = new QRadioButton(QStringLiteral("British English"), dictionary);
  optBritish->setObjectName(QStringLiteral("optBritish"));
  optAmerican = new QRadioButton(QStringLiteral("American English"), dictionary);
  optAmerican->setObjectName(QStringLiteral("optAmerican"));
  (start.american ? optAmerican : optBritish)->setChecked(true);
  auto *dictionaryLayout = new QVBoxLayout(dictionary);
  dictionaryLayout->addWidget(optBritish);
  dictionaryLayout->addWidget(optAmerican);
  auto *range = new QGroupBox(QStringLiteral(" Checking range "), this);
  optEntireText = new QRadioButton(QStringLiteral("Entire text"), range);
  optEntireText->setObjectName(QStringLiteral("optEntireText"));
  optOnlySelection = new QRadioButton(QStringLiteral("Only selection"), range);
  optOnlySelection->setObjectName(QStringLiteral("optOnlySelection"));
  (start.onlySelection ? optOnlySelection : optEntireText)->setChecked(true);
  auto *rangeLayout = new QVBoxLayout(range);
  rangeLayout->addWidget(optEntireText);
  rangeLayout->addWidget(optOnlySelection);
  if (caretBox) {
    chkStartFromCursor = new QCheckBox(QStringLiteral("Start from cursor position"), range);
    chkStartFromCursor->setObjectName(QStringLiteral("chkStartFromCursor"));
    chkStartFromCursor->setChecked(start.fromCursor);
    // At the text's start there is nothing before the caret to leave out.
    chkStartFromCursor->setEnabled(!start.caretAtStart);
    rangeLayout->addWidget(chkStartFromCursor);
  }
  cmdStart = new QPushButton(QStringLiteral("&Proceed"), this);
  cmdStart->setObjectName(QStringLiteral("cmdStart"));
  cmdStart->setDefault(true);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdStart);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(dictionary);
  layout->addWidget(range);
  layout->addLayout(buttons);
  connect(cmdStart, &QPushButton::clicked, this, &frmStartSpellCheck::cmdStart_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    accepted = false;
    reject();
  });
  ApplyWindowStyle(this);
  // The programs that share the dialog give it the user's control font, as
  // their other small dialogs have it.
  if (form == SpellCheckForm::Shared) ApplyUserFontToControls(this, 0);
}

bool frmStartSpellCheck::ask(SpellCheckParameters &parameters, SpellCheckForm form, QWidget *parent) {
  frmStartSpellCheck window(parameters, form, parent);
  runModal(window);
  if (window.accepted) parameters = window.parameters;
  return window.accepted;
}

void frmStartSpellCheck::cmdStart_Click() {
  parameters.onlySelection = optOnlySelection->isChecked();
  parameters.american = optAmerican->isChecked();
  if (chkStartFromCursor) parameters.fromCursor = chkStartFromCursor->isChecked();
  accepted = true;
  accept();
}

frmSpellCheck::frmSpellCheck(TextControl &control, const QString &text, int offset, SpellChecker &checker,
                             QWidget *parent)
    : QDialog(parent),
      control_(control),
      text_(control.text()),
      indices_(text_),
      checker_(checker),
      // The range in the string's units: `offset` counts as the control does.
      session_(checker, indices_.index(offset), indices_.index(offset) + text.size()) {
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
  // The words as the checker cuts them, so the count and the check agree.
  words_ = int(std::min<qint64>(countWords(text), std::numeric_limits<int>::max()));
  resize(480, 340);
  ApplyWindowStyle(this);
  // The dialog keeps the focus while it asks: the word asked about must be
  // seen selected in the text all the same.
  selectionWasShown_ = control_.selectionShownWhileInactive();
  control_.setSelectionShownWhileInactive(true);
}

frmSpellCheck::~frmSpellCheck() { control_.setSelectionShownWhileInactive(selectionWasShown_); }

namespace {
// Texts at least this long show the progress of a search between two
// unknown words.
constexpr qsizetype kLongText = 1000000;

std::function<void(QProgressDialog &)> &progressObserver() {
  static std::function<void(QProgressDialog &)> observer;
  return observer;
}
}  // namespace

void frmSpellCheck::readText() {
  text_ = control_.text();
  indices_ = StringPositions(text_);
}

int frmSpellCheck::controlPosition(qsizetype index) const { return indices_.position(index); }

int frmSpellCheck::selectWord() {
  const int at = controlPosition(session_.position());
  control_.setSelStart(at);
  control_.setSelLength(controlPosition(session_.position() + session_.length()) - at);
  return at;
}

void frmSpellCheck::setProgressObserver(std::function<void(QProgressDialog &)> observer) {
  progressObserver() = std::move(observer);
}

bool frmSpellCheck::keepSearching(qsizetype at) {
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(QStringLiteral("Checking the spelling (Esc stops) ..."),
                                                  QStringLiteral("&Stop"), 0, 1000,
                                                  isVisible() ? this : parentWidget());
    progress_->setWindowTitle(QStringLiteral("Spell check"));
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setMinimumDuration(0);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    // Esc rejects the window: that is a stop too.
    connect(progress_.get(), &QDialog::rejected, progress_.get(), &QProgressDialog::cancel);
  }
  progress_->setValue(int(std::min<qint64>(1000, qint64(at) * 1000 / std::max<qsizetype>(1, text_.size()))));
  QCoreApplication::processEvents();
  if (progressObserver()) progressObserver()(*progress_);
  return !progress_->wasCanceled();
}

void frmSpellCheck::showModal(frmSpellCheck &window) {
  if (!window.FindNext()) return;
  runModal(window);
}

QString frmSpellCheck::currentWord() const { return session_.word(); }

bool frmSpellCheck::FindNext() {
  std::function<bool(qsizetype)> keepGoing;
  if (text_.size() >= kLongText) keepGoing = [this](qsizetype at) { return keepSearching(at); };
  const bool found = session_.next(text_, keepGoing);
  progress_.reset();
  if (session_.stopped()) stopped_ = true;
  if (!found) {
    if (isVisible()) accept();
    return false;
  }
  ++misspellings;
  const QString word = currentWord();
  lblWord->setText(word);
  lstSuggestions->clear();
  lstSuggestions->addItems(checker_.suggest(word));
  txtReplacement->setText(lstSuggestions->count() > 0 ? lstSuggestions->item(0)->text() : word);
  if (lstSuggestions->count() > 0) lstSuggestions->setCurrentRow(0);
  const int at = selectWord();
  if (scrollTo)
    scrollTo(control_, at);
  else
    control_.editor()->ensureCursorVisible();
  return true;
}

void frmSpellCheck::Replace() {
  const QString with = txtReplacement->text();
  if (session_.length() > 0 && with != currentWord() && !with.contains(u'\r') && !with.contains(u'\n')) {
    // The word is replaced only where the text still holds it: whatever
    // changed the text since, the replacement never lands on other text.
    readText();
    const bool holds = session_.holdsWord(text_);
    if (holds) selectWord();
    if (holds && control_.selText() == currentWord()) {
      const qsizetype before = text_.size();
      control_.setSelText(with);
      // Read back: the control may keep more than the replacement (a
      // tracked change keeps the old word struck through).
      readText();
      session_.replaced(before, text_.size());
      ++replacements;
    } else {
      session_.skip();
    }
  } else {
    session_.skip();
  }
  FindNext();
}

void frmSpellCheck::Ignore() {
  session_.skip();
  FindNext();
}

void frmSpellCheck::IgnoreAll() {
  session_.ignoreAll();
  FindNext();
}

void frmSpellCheck::AddToList() {
  checker_.addWord(currentWord());
  session_.skip();
  FindNext();
}

QString spellCount(qint64 count) { return formatCount(double(count), QStringLiteral("###,###")); }

frmSpellCheckStats::frmSpellCheckStats(const SpellCheckStatistics &st, SpellCheckForm form, QWidget *parent)
    : QDialog(parent) {
  const bool shared = form == SpellCheckForm::Shared;
  setObjectName(QStringLiteral("frmSpellCheckStats"));
  setWindowTitle(shared ? QStringLiteral("Statistics on spell checking") : QStringLiteral("Spell check statistics"));
  auto label = [this](QLabel *&slot, const char *name, const QString &text) {
    slot = new QLabel(text, this);
    slot->setObjectName(QLatin1String(name));
  };
  auto *layout = new QVBoxLayout(this);
  cmdOK = new QPushButton(shared ? QStringLiteral("&Ok") : QStringLiteral("&OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setDefault(true);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  if (shared) {
    const qsizetype cut = std::max(st.caption.lastIndexOf(u'\\'), st.caption.lastIndexOf(u'/'));
    label(lblCaption, "lblCaption", st.caption.mid(cut + 1));
    label(lblFolder, "lblFolder", cut >= 0 ? st.caption.left(cut) : QDir::toNativeSeparators(QDir::currentPath()));
    label(lblCharacters, "lblCharacters", spellCount(st.characters));
    label(lblWords, "lblWords", spellCount(st.words));
    label(lblMisspellings, "lblMisspellings", spellCount(st.misspellings));
    label(lblReplacements, "lblReplacements", spellCount(st.replacements));
    auto *grid = new QGridLayout;
    const std::pair<const char *, QLabel *> rows[] = {{"Name", lblCaption},           {"Folder", lblFolder},
                                                      {"Characters", lblCharacters},  {"Words", lblWords},
                                                      {"Mispellings", lblMisspellings}, {"Replacements", lblReplacements}};
    int row = 0;
    for (const auto &[caption, value] : rows) {
      grid->addWidget(new QLabel(QString::fromLatin1(caption), this), row, 0);
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
      grid->addWidget(value, row++, 1);
    }
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    cmdClip = new QPushButton(QStringLiteral("&Copy to clipboard"), this);
    cmdClip->setObjectName(QStringLiteral("cmdClip"));
    buttons->addWidget(cmdClip);
    connect(cmdClip, &QPushButton::clicked, this, &frmSpellCheckStats::cmdClip_Click);
  } else {
    label(lblCaption, "lblCaption", st.caption);
    layout->addWidget(lblCaption);
    label(lblCharacters, "lblCharacters", QStringLiteral("Characters checked: ") + QString::number(st.characters));
    label(lblWords, "lblWords", QStringLiteral("Words checked: ") + QString::number(st.words));
    label(lblMisspellings, "lblMisspellings", QStringLiteral("Misspellings: ") + QString::number(st.misspellings));
    label(lblReplacements, "lblReplacements", QStringLiteral("Replacements: ") + QString::number(st.replacements));
    for (QLabel *l : {lblCharacters, lblWords, lblMisspellings, lblReplacements}) layout->addWidget(l);
  }
  buttons->addWidget(cmdOK);
  layout->addLayout(buttons);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  if (shared) ApplyUserFontToControls(this, 0);
}

QString frmSpellCheckStats::clipboardText() const {
  if (!lblFolder) return QString();
  const QString crlf = QStringLiteral("\r\n");
  return crlf + QStringLiteral("File: ") + lblCaption->text() + crlf + QStringLiteral("Folder: ") + lblFolder->text() +
         crlf + crlf + QStringLiteral("Words: ") + lblWords->text() + crlf + QStringLiteral("Chars.: ") +
         lblCharacters->text() + crlf + crlf + QStringLiteral("Mispellings: ") + lblMisspellings->text() + crlf +
         QStringLiteral("Replacements: ") + lblReplacements->text() + crlf;
}

void frmSpellCheckStats::cmdClip_Click() {
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(clipboardText());
}

void frmSpellCheckStats::showModal(const SpellCheckStatistics &statistics, SpellCheckForm form, QWidget *parent) {
  frmSpellCheckStats window(statistics, form, parent);
  runModal(window);
}

bool RunSpellCheck(TextControl &control, const QString &caption, int &americanEnglish, QWidget *parent,
                   const QString &dictionaryFolder) {
  SpellCheckParameters parameters;
  parameters.onlySelection = control.selLength() > 0;
  parameters.american = americanEnglish != 0;
  if (!frmStartSpellCheck::ask(parameters, SpellCheckForm::Shared, parent)) return false;
  americanEnglish = parameters.american ? 1 : 0;
  int start = 0;
  QString text;
  if (parameters.onlySelection && control.selLength() > 0) {
    start = control.selStart();
    text = control.selText();
  } else {
    text = control.text();
  }
  SpellChecker checker;
  QString error;
  if (!checker.open(parameters.american ? QStringLiteral("en_US") : QStringLiteral("en_GB"), dictionaryFolder,
                    &error)) {
    msgBox(error, mb::OkOnly | mb::Exclamation, QString(), parent);
    return false;
  }
  frmSpellCheck window(control, text, start, checker, parent);
  frmSpellCheck::showModal(window);
  control.setSelLength(0);
  SpellCheckStatistics st;
  st.caption = caption;
  // As the text counts them: an emoji is one character, not two.
  st.characters = StringPositions::length(text);
  st.words = window.words();
  st.misspellings = window.misspellings;
  st.replacements = window.replacements;
  frmSpellCheckStats::showModal(st, SpellCheckForm::Shared, parent);
  return true;
}

void installTextWindowSpellCheck() {
  setTextWindowTool(QStringLiteral("SpellCheck"), [](frm_RTF_HTM &window) {
    Host &host = Host::current();
    int american = host.keptValue(QStringLiteral("SpellAmericanEnglish"), 0).toInt();
    RunSpellCheck(*window.ThisTextCtrl, window.FilePath, american, &window);
    host.keepValue(QStringLiteral("SpellAmericanEnglish"), american);
  });
}

}  // namespace vh
