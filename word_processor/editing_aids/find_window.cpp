#include "word_processor/editing_aids/find_window.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QTextEdit>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/find_form_rules.h"
#include "common/text_windows/special_codes_dialog.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/editing_aids/find_replace_strings.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/editing_aids/unicode_convert.h"

namespace vh::scribe {

namespace {
namespace findline {
constexpr int LastFind = 246, LastReplace = 247, IgnoreCase = 106, AllTexts = 374, SectionOn = 680, EndMarker = 681,
              WithBlock = 453, UseFont = 688, FontName = 683, FontSize = 684, Attribute = 685, Place = 111,
              Top = 248, Left = 249, Width = 999, Height = 617, SelectText = 1068, SectionOperation = 682,
              ForeColour = 686, BackColour = 687, ForeColourCopy = 342, BackColourCopy = 343;
}
constexpr int kDisabledGrey = 14737632;  // light grey, a Windows colour value
}  // namespace

QString ExpandSpecialCodes(const QString &text) { return expandSpecialCodes(text, Qt::CaseSensitive); }

QString findsInAllTextsReport(const QString &findString, int finds, int texts) {
  return QStringLiteral("No (further) find for string:\t\r\n\r\n\"") + findString + QStringLiteral("\"\r\n\r\nString found ") +
         QString::number(finds) + QStringLiteral(" times\r\n\r\nTexts searched ") + QString::number(texts) + QStringLiteral("\r\n");
}

FindState &findState() {
  static FindState state;
  return state;
}

frmFindForm::frmFindForm(int replaceMode, const QString &preset, QWidget *parent)
    : QDialog(parent), FindReplaceMode(replaceMode), preset_(preset) {
  setObjectName(QStringLiteral("frmFindForm"));
  setWindowTitle(replaceMode == 1 ? QStringLiteral("Find and Replace") : QStringLiteral("Find"));
  ScribeSettings &s = G().settings;
  FindState &st = findState();
  st.FindCancelled = 0;
  st.FollowUpCommand = 0;
  st.FindCount = 0;
  st.TextsSearched = 1;
  auto *grid = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  grid->setMenuBar(bar);
  auto menuItem = [&](const char *name, const QString &caption, std::function<void()> handler) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, std::move(handler));
    return a;
  };
  menuItem("mnuFind", QStringLiteral("&Find"), [this] { cmdFindNext->click(); });
  menuItem("mnuReplace", QStringLiteral("&Replace"), [this] { Replace(); })->setEnabled(replaceMode == 1);
  menuItem("mnuConvert", QStringLiteral("Con&vert"), [this] { Convert(); })->setEnabled(replaceMode == 1);
  menuItem("mnuPositionWindow", QStringLiteral("Win&dow"), [this] { StepWindowPlace(); });
  menuItem("mnuChars", QStringLiteral("&Insert"), [this] {
    if (FindReplaceMode == 1)
      msgBox(QStringLiteral("Go to Find or Replace line.\r\n\r\nPress Ctrl-I/Shift-F6 for to insert character."),
             mb::OkOnly | mb::Information);
    else
      // Finding only: the one box in use takes the character.
      PickCharacterInto(txtFind);
  });
  menuItem("mnuWordList", QStringLiteral("&Wordlist"), [this] { PickFromWordList(lastBox_); });
  menuItem("mnuStrings", QStringLiteral("&Strings"), [this] { OpenStrings(); });
  menuItem("mnuReplaceSections", QStringLiteral("&1: Replace sections"), [this] {
    findState().FollowUpCommand = 99;
    close();
  })->setEnabled(replaceMode == 1);
  menuItem("mnuReplaceWithFont", QStringLiteral("&2: Replace with font"), [this] {
    findState().FollowUpCommand = 101;
    close();
  })->setEnabled(replaceMode == 1);
  menuItem("mnuHelp", QStringLiteral("&Help"), [this] { ShowFindReplaceHelp(this); });
  menuItem("mnuExit", QStringLiteral("E&xit"), [this] { close(); });

  auto line = [&](const char *name) { return objectNamed(new QLineEdit(this), name); };
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    return b;
  };
  auto check = [&](const char *name, const QString &caption) { return objectNamed(new QCheckBox(caption, this), name); };
  txtFind = line("txtFind");
  txtReplace = line("txtReplace");
  txtFindSectionEnd = line("txtFindSectionEnd");
  grid->addWidget(new QLabel(QStringLiteral("Find"), this), 0, 0);
  grid->addWidget(txtFind, 0, 1, 1, 3);
  lblReplace = objectNamed(new QLabel(QStringLiteral("Replace"), this), "lblReplace");
  grid->addWidget(lblReplace, 1, 0);
  grid->addWidget(txtReplace, 1, 1, 1, 3);
  cmdFindNext = button("cmdFindNext", QStringLiteral("Find string"), [this] {
    // Sections are a replacing run; the find-only window finds.
    if (chkFindSection->isChecked() && FindReplaceMode == 1) Replace();
    else FindNext();
  });
  cmdReplace = button("cmdReplace", QStringLiteral("Replace"), [this] { Replace(); });
  cmdReplaceAll = button("cmdReplaceAll", QStringLiteral("Replace &All"), [this] { ReplaceAll(); });
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), [this] { Cancel(); });
  cmdCancel->installEventFilter(this);
  grid->addWidget(cmdFindNext, 0, 4);
  grid->addWidget(cmdReplace, 1, 4);
  grid->addWidget(cmdReplaceAll, 2, 4);
  grid->addWidget(cmdCancel, 3, 4);
  chkCase = check("chkCase", QStringLiteral("Case-sensitive search, F3"));
  chkAllTexts = check("chkAllTexts", QStringLiteral("Search through all texts, F6"));
  chkFindSection = check("chkFindSection", QStringLiteral("Find section; End &marker"));
  chkReplaceFindsWithBlock = check("chkReplaceFindsWithBlock", QStringLiteral("Replace finds with text bloc&k"));
  chkUseFontForReplace = check("chkUseFontForReplace", QStringLiteral("Us&e this font"));
  grid->addWidget(chkCase, 2, 0, 1, 2);
  grid->addWidget(chkAllTexts, 2, 2, 1, 2);
  grid->addWidget(chkFindSection, 3, 0, 1, 2);
  grid->addWidget(txtFindSectionEnd, 3, 2, 1, 2);
  grid->addWidget(chkReplaceFindsWithBlock, 4, 0, 1, 2);
  grid->addWidget(chkUseFontForReplace, 4, 2, 1, 2);
  txtFontName = line("txtFontName");
  txtFontSize = line("txtFontSize");
  txtFontAttr = line("txtFontAttr");
  for (QLineEdit *b : {txtFontName, txtFontSize, txtFontAttr}) b->setReadOnly(true);
  lblColour = objectNamed(new QLabel(QStringLiteral("    "), this), "lblColour");
  grid->addWidget(txtFontName, 5, 0);
  grid->addWidget(txtFontSize, 5, 1);
  grid->addWidget(txtFontAttr, 5, 2);
  grid->addWidget(lblColour, 5, 3);
  cmdFontSizeAttr = button("cmdFontSizeAttr", QStringLiteral("Fon&t"), [this] { ChooseReplacementFont(); });
  grid->addWidget(cmdFontSizeAttr, 5, 4);
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  grid->addWidget(UserHistory, 6, 0, 4, 4);
  fraReplaced = objectNamed(new QWidget(this), "fraReplaced");
  auto *counts = new QHBoxLayout(fraReplaced);
  lblWasReplaced = objectNamed(new QLabel(fraReplaced), "lblWasReplaced");
  lblConfirmedReplace = objectNamed(new QLabel(fraReplaced), "lblConfirmedReplace");
  counts->addWidget(lblWasReplaced);
  counts->addWidget(lblConfirmedReplace);
  grid->addWidget(fraReplaced, 11, 0, 1, 5);
  replaceTextCtrl = objectNamed(new TextControl(this), "replaceTextCtrl");
  replaceTextCtrl->setMinimumHeight(60);
  grid->addWidget(replaceTextCtrl, 12, 0, 1, 5);
  rtfTempText = objectNamed(new TextControl(this), "rtfTempText");
  rtfTempText->hide();
  cmdCopyToFind = button("cmdCopyToFind", QStringLiteral("To Fi&nd"), [this] { CopyHistoryTo(txtFind); });
  cmdCopyToReplace = button("cmdCopyToReplace", QStringLiteral("Cop&y to Replace"), [this] { CopyHistoryTo(txtReplace); });
  cmdClearHist = button("cmdClearHist", QStringLiteral("C&lear"), [this] { ClearHistory(); });
  cmdFlip = button("cmdFlip", QStringLiteral("Flip"), [this] { Flip(); });
  cmdGotoTop = button("cmdGotoTop", QStringLiteral("&Goto top"), [this] { GotoTop(); });
  cmdGotoOutset = button("cmdGotoOutset", QStringLiteral("O&utset"), [this] { GotoOutset(); });
  cmdSpecial = button("cmdSpecial", QStringLiteral("S&pecial"), [this] { InsertSpecialCode(); });
  cmdWordList = button("cmdWordList", QStringLiteral("W&ord list"), [this] { WordListToBoxes(); });
  int row = 6;
  for (QPushButton *b : {cmdCopyToFind, cmdCopyToReplace, cmdClearHist, cmdFlip}) grid->addWidget(b, row++, 4);
  grid->addWidget(cmdGotoTop, 10, 0);
  grid->addWidget(cmdGotoOutset, 10, 1);
  grid->addWidget(cmdSpecial, 10, 2);
  grid->addWidget(cmdWordList, 10, 3);
  Image1 = objectNamed(new QToolButton(this), "Image1");
  Image2 = objectNamed(new QToolButton(this), "Image2");
  Image1->setArrowType(Qt::DownArrow);
  Image2->setArrowType(Qt::UpArrow);
  grid->addWidget(Image1, 10, 4);
  grid->addWidget(Image2, 10, 4);
  connect(Image1, &QToolButton::clicked, this, [this] { SetDirection(true); });
  connect(Image2, &QToolButton::clicked, this, [this] { SetDirection(false); });
  connect(UserHistory, &QListWidget::itemDoubleClicked, this, [this] { TakeHistoryEntry(); });
  connect(txtFind, &QLineEdit::textChanged, this, [this](const QString &t) { cmdFindNext->setEnabled(!t.isEmpty()); });
  connect(chkCase, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::IgnoreCase, on ? 0 : 1); });
  connect(chkAllTexts, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::AllTexts, on ? 1 : 0); });
  connect(chkFindSection, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::SectionOn, on ? 1 : 0); });
  connect(chkReplaceFindsWithBlock, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::WithBlock, on ? 1 : 0); });
  connect(chkUseFontForReplace, &QCheckBox::clicked, this, [](bool on) { G().settings.set(findline::UseFont, on ? 1 : 0); });
  lastBox_ = txtFind;
  for (QLineEdit *b : {txtFind, txtReplace, txtFindSectionEnd}) b->installEventFilter(this);

  // Load: the boxes and options from what was kept.
  if (replaceMode == 1) s.set(findline::AllTexts, 0);
  // A short selection at the outset of the last search is the likeliest
  // next find.
  if (st.OutsetText.size() >= 1 && st.OutsetText.size() <= 47) s.set(findline::LastFind, st.OutsetText);
  txtFind->setText(s.text(findline::LastFind));
  txtReplace->setText(s.text(findline::LastReplace));
  txtFindSectionEnd->setText(s.text(findline::EndMarker));
  chkCase->setChecked(s.number(findline::IgnoreCase) != 1);
  chkAllTexts->setChecked(s.number(findline::AllTexts) == 1);
  chkFindSection->setChecked(s.number(findline::SectionOn) == 1);
  chkReplaceFindsWithBlock->setChecked(s.number(findline::WithBlock) == 1);
  chkUseFontForReplace->setChecked(s.number(findline::UseFont) == 1);
  txtFontName->setText(s.text(findline::FontName));
  txtFontSize->setText(s.number(findline::FontSize) > 0 ? QString::number(s.number(findline::FontSize)) : QString());
  txtFontAttr->setText(fontAttributeName(int(s.number(findline::Attribute))));
  // Every entry is ended by a CR; what follows the last one is no entry.
  QStringList kept = st.SearchHistoryText.split(QLatin1Char('\r'));
  kept.removeLast();
  UserHistory->addItems(kept);
  // The arrow shows the way the next find goes: up only when finding.
  const bool upward = replaceMode != 1 && st.FindUpward == 1;
  Image1->setVisible(!upward);
  Image2->setVisible(upward);
  if (replaceMode != 1) {
    // Find only: the replace side is greyed and out of use.
    const QString grey = QStringLiteral("background: #%1").arg(QString::number(kDisabledGrey & 0xFFFFFF, 16));
    for (QWidget *w : std::initializer_list<QWidget *>{txtReplace, txtFindSectionEnd, cmdReplace, cmdReplaceAll,
                                                       chkReplaceFindsWithBlock, replaceTextCtrl}) {
      w->setEnabled(false);
      if (qobject_cast<QLineEdit *>(w)) w->setStyleSheet(grey);
    }
    for (QWidget *w : std::initializer_list<QWidget *>{cmdReplace, cmdReplaceAll}) w->setStyleSheet(grey);
    lblReplace->setEnabled(false);
  } else {
    // Replacing runs through the active text only.
    chkAllTexts->setEnabled(false);
  }
  if (chkAllTexts->isChecked()) cmdGotoOutset->setEnabled(false);
  st.SectionOperation = int(s.number(findline::SectionOperation));
  // The text colour of the settings file; a background only where one was
  // chosen (0 would paint every replacement black).
  st.TextColour = long(s.number(findline::ForeColour));
  if (const long back = long(s.number(findline::BackColour)); back > 0) st.BackColour = back;
  lblColour->setAutoFillBackground(true);
  showReplacementColours();
  if (replaceMode == 1) cmdFindNext->setEnabled(false);
  else cmdFindNext->setEnabled(!txtFind->text().isEmpty());
  fraReplaced->hide();
  if (txtFind->text().size() >= 2) txtFind->selectAll();
  const int w = int(s.number(findline::Width)), h = int(s.number(findline::Height));
  setMinimumSize(twipsToPixels(9280), twipsToPixels(5720));
  resize(w > 0 ? twipsToPixels(w) : 560, h > 0 ? twipsToPixels(h) : 420);
  ApplyWindowStyle(this);
}

void frmFindForm::showModal(int replaceMode, const QString &preset, QWidget *parent) {
  frmFindForm window(replaceMode, preset, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmFindForm::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  PositionWindow();
  // Where the window was left last time wins over the preset place.
  const ScribeSettings &s = G().settings;
  const int top = int(s.number(findline::Top)), left = int(s.number(findline::Left));
  if (top > 0 || left > 0) {
    move(twipsToPixels(left), twipsToPixels(top));
    FitFormIntoWorkArea(Host::current().mainWindow(), this);
  }
  if (!preset_.trimmed().isEmpty()) txtFind->setText(preset_.trimmed());
  cmdFindNext->setEnabled(!txtFind->text().isEmpty());
  if (G().settings.number(findline::SelectText) == 1) txtFind->selectAll();
}

QStringList frmFindForm::history() const {
  QStringList h;
  for (int i = 0; i < UserHistory->count(); ++i) h << UserHistory->item(i)->text();
  return h;
}

void frmFindForm::KeepFindState() {
  ScribeSettings &s = G().settings;
  s.set(findline::LastReplace, txtReplace->text());
  if (!txtFind->text().isEmpty()) s.set(findline::LastFind, txtFind->text());
  s.set(findline::SectionOn, chkFindSection->isChecked() ? 1 : 0);
  s.set(findline::EndMarker, txtFindSectionEnd->text());
  s.set(findline::UseFont, chkUseFontForReplace->isChecked() ? 1 : 0);
  s.set(findline::SectionOperation, findState().SectionOperation);
  QStringList h = keepInHistory(history(), s.text(findline::LastFind));
  h = keepInHistory(h, s.text(findline::LastReplace));
  UserHistory->clear();
  UserHistory->addItems(h);
  QString joined;
  for (const QString &e : h) joined += e + QLatin1Char('\r');
  findState().SearchHistoryText = joined;
}

void frmFindForm::PositionWindow() {
  QWidget *main = Host::current().mainWindow();
  if (main) move(findWindowPlace(main->frameGeometry(), frameGeometry().size(), int(G().settings.number(findline::Place))));
  txtFind->setFocus();
}

void frmFindForm::StepWindowPlace() {
  ScribeSettings &s = G().settings;
  const int place = int(s.number(findline::Place));
  s.set(findline::Place, place >= 4 || place < 0 ? 0 : place + 1);
  PositionWindow();
}

void frmFindForm::ToggleCase() {
  chkCase->setChecked(!chkCase->isChecked());
  G().settings.set(findline::IgnoreCase, chkCase->isChecked() ? 0 : 1);
}

void frmFindForm::ToggleAllTexts() {
  chkAllTexts->setChecked(!chkAllTexts->isChecked());
  G().settings.set(findline::AllTexts, chkAllTexts->isChecked() ? 1 : 0);
}

void frmFindForm::Flip() {
  const QString find = txtFind->text();
  txtFind->setText(txtReplace->text());
  txtReplace->setText(find);
}

void frmFindForm::ClearHistory() {
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Information) == mb::Yes) {
    UserHistory->clear();
    findState().SearchHistoryText.clear();
  }
}

void frmFindForm::CopyHistoryTo(QLineEdit *box) {
  QListWidgetItem *item = UserHistory->currentItem();
  if (!item || !box->isEnabled()) return;
  box->setText(item->text());
  box->setFocus();
}

void frmFindForm::TakeHistoryEntry() {
  QListWidgetItem *item = UserHistory->currentItem();
  if (!item) return;
  G().settings.set(findline::LastFind, item->text());
  txtFind->setText(item->text());
  txtFind->setCursorPosition(int(item->text().size()));
  txtFind->setFocus();
}

void frmFindForm::GotoTop() {
  if (DocumentWindowBase *w = ActiveDocument()) w->TXTextControl1->setSelStart(0);
  txtFind->setFocus();
}

void frmFindForm::GotoOutset() {
  // The outset is where the first find of this opening began; until a
  // find has run, the caret stays.
  const FindState &st = findState();
  if (!firstFind_) {
    if (DocumentWindowBase *w = DocumentInSlot(st.CurrentSlot)) {
      w->TXTextControl1->setSelStart(st.OutsetStart);
      w->TXTextControl1->setSelLength(st.OutsetLength);
    }
  }
  txtFind->setFocus();
}

// --- The runs -------------------------------------------------------------

void frmFindForm::prepareEngine() {
  const ScribeSettings &s = G().settings;
  const FindState &st = findState();
  FindEngine &e = Engine;
  e.caseSensitive = chkCase->isChecked();
  e.upward = st.FindUpward == 1;
  e.sections = chkFindSection->isChecked() && FindReplaceMode == 1;
  if (e.sections && e.sectionOperation != kConvertOperation) e.endMarker = ExpandSpecialCodes(txtFindSectionEnd->text());
  e.withBlock = chkReplaceFindsWithBlock->isChecked() && FindReplaceMode == 1;
  e.block = replaceTextCtrl;
  e.useFont = chkUseFontForReplace->isChecked();
  e.format.fontName = s.text(findline::FontName);
  e.format.fontSize = double(s.number(findline::FontSize));
  e.format.attribute = int(s.number(findline::Attribute));
  e.format.textColour = st.TextColour;
  e.format.backColour = st.BackColour;
  if (s.number(line::SuperscriptOffset) > 0) e.format.superscriptOffset = int(s.number(line::SuperscriptOffset));
  e.collection = rtfTempText;
  e.replaceTyped = txtReplace->text();
  e.yield = [] { QCoreApplication::processEvents(); };
  e.confirm = [this] {
    // The question per find goes through the program's message service.
    return msgBox(QStringLiteral("Exchange this instance?"), mb::YesNoCancel | mb::Question, QString(), this);
  };
  e.askSection = [this](int &operation) {
    return frmSectionOption::ask(txtReplace->text(), allInstances_, operation, this);
  };
  e.noBlock = [this] { msgBox(QStringLiteral("No text block present!"), mb::OkOnly | mb::Critical, QString(), this); };
  e.showCounts = [this] {
    lblWasReplaced->setText(QString::number(Engine.unattendedCount));
    lblConfirmedReplace->setText(QString::number(Engine.confirmedCount));
  };
  // A find the user looks at stands a quarter of the window below the top;
  // an unattended run paints nothing meanwhile and only keeps the caret in
  // view.
  e.scrollIntoView = [this](TextControl &t) {
    if (Engine.noConfirm == 1) t.editor()->ensureCursorVisible();
    else ScrollToCharPosition(&t, t.selStart(), 0);
  };
}

void frmFindForm::setRunning(bool running) {
  for (QWidget *w : std::initializer_list<QWidget *>{chkAllTexts, cmdClearHist, cmdCopyToFind, cmdCopyToReplace, cmdFindNext,
                                                     cmdGotoOutset, cmdGotoTop, cmdReplace, cmdReplaceAll, cmdSpecial,
                                                     cmdWordList, txtFind, txtReplace, UserHistory, Image1, Image2})
    w->setEnabled(!running);
  if (!running && FindReplaceMode != 1) {
    for (QWidget *w : std::initializer_list<QWidget *>{txtReplace, cmdReplace, cmdReplaceAll}) w->setEnabled(false);
  }
  if (!running && FindReplaceMode == 1) chkAllTexts->setEnabled(false);
  if (!running) cmdFindNext->setEnabled(!txtFind->text().isEmpty());
}

void frmFindForm::FindNext() {
  ScribeSettings &s = G().settings;
  FindState &st = findState();
  s.set(findline::SectionOn, chkFindSection->isChecked() ? 1 : 0);
  s.set(findline::EndMarker, txtFindSectionEnd->text());
  if (firstFind_) {
    DocumentWindowBase *w = ActiveDocument();
    if (!w) return;
    firstFind_ = false;
    st.OutsetStart = w->TXTextControl1->selStart();
    st.OutsetLength = w->TXTextControl1->selLength();
    st.OutsetText = w->TXTextControl1->selText();
    st.StartSlot = st.CurrentSlot = w->Tag;
    st.EndedWithFind = false;
  }
  const bool allTexts = chkAllTexts->isChecked();
  if (allTexts) {
    // Through all texts the search runs down, and the arrow says so.
    Image1->setVisible(true);
    Image2->setVisible(false);
    st.FindUpward = 0;
  }
  DocumentWindowBase *current = DocumentInSlot(st.CurrentSlot);
  if (!current) current = ActiveDocument();
  if (!current) return;
  st.CurrentSlot = current->Tag;
  prepareEngine();
  Engine.replacing = 0;
  Engine.abort = 0;
  Engine.findCount = st.FindCount;
  TextControl *t = current->TXTextControl1;
  int start = Engine.upward ? t->selStart() : t->selStart() + t->selLength() + 1;
  if (!txtFind->text().isEmpty()) s.set(findline::LastFind, txtFind->text());
  int savedStart = t->selStart(), savedLength = t->selLength();
  bool found = Engine.FindString(txtFind->text(), QString(), start, *t);
  bool wrapped = false;
  if (Engine.endOfRun != 1) {
    if (!allTexts) {
      if (!found) {
        st.FindCount = Engine.findCount;
        msgBox(findsInAllTextsReport(txtFind->text(), st.FindCount, st.TextsSearched), mb::OkOnly | mb::Exclamation,
               QString(), this);
      }
    } else {
      const bool wasMaximised = current->isMaximisedDocument();
      while (!found) {
        if (!st.EndedWithFind) {
          t->setSelStart(savedStart);
          t->setSelLength(savedLength);
        }
        st.EndedWithFind = false;
        // The next open text after this one, round to the first.
        const int slots = int(G().DocumentSlots.size());
        DocumentWindowBase *next = nullptr;
        int slot = st.CurrentSlot;
        for (int i = 0; i < slots && !next; ++i) {
          slot = slot >= slots ? 1 : slot + 1;
          next = DocumentInSlot(slot);
        }
        if (!next || slot == st.StartSlot) {
          wrapped = true;
          break;
        }
        t = next->TXTextControl1;
        savedStart = t->selStart();
        savedLength = t->selLength();
        QCoreApplication::processEvents();
        next->setMaximisedDocument(wasMaximised);
        next->showDocument();
        t->setSelStart(0);
        activateWindow();
        ++st.TextsSearched;
        st.CurrentSlot = slot;
        start = 1;
        found = Engine.FindString(txtFind->text(), QString(), start, *t);
        if (Engine.endOfRun == 1) break;
      }
      if (found) st.EndedWithFind = true;
    }
  }
  st.FindCount = Engine.findCount;
  if (Engine.endOfRun == 1) {
    close();
    return;
  }
  if (st.FindCount > 0 && !wrapped) return;
  st.CurrentSlot = st.StartSlot;
  close();
}

bool frmFindForm::runReplace(TextControl &t) {
  const QString selected = t.selText();
  int start = t.selStart() + 1;
  if (selected == QLatin1String("\r") || selected == QLatin1String("\n")) ++start;
  Engine.abort = 0;
  return Engine.FindString(txtFind->text(), txtReplace->text(), start, t);
}

void frmFindForm::Replace() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || FindReplaceMode != 1) return;
  ScribeSettings &s = G().settings;
  prepareEngine();
  Engine.replacing = 1;
  Engine.upward = false;
  findState().FindUpward = 0;
  rtfTempText->setText(QString());
  if (!txtReplace->text().isEmpty()) s.set(findline::LastReplace, txtReplace->text());
  if (!txtFind->text().isEmpty()) s.set(findline::LastFind, txtFind->text());
  s.set(findline::SectionOn, chkFindSection->isChecked() ? 1 : 0);
  s.set(findline::EndMarker, txtFindSectionEnd->text());
  allInstances_ = false;
  Engine.sectionOperation = findState().SectionOperation;
  findState().Replaced = true;
  setRunning(true);
  bool found = false;
  // A stop request ends the run as well: the search would otherwise end
  // each pass at once and never come to its end.
  do found = runReplace(*w->TXTextControl1);
  while (found && Engine.endOfRun == 0 && Engine.stopRequest != kStopRequested);
  setRunning(false);
  findState().SectionOperation = Engine.sectionOperation;
  if (!found) {
    ReportFindReplace(Engine.replacementCount > 0 && !Engine.sections
                          ? QLatin1Char(' ') + QString::number(Engine.replacementCount) + QStringLiteral(" replacements in this text.")
                          : QStringLiteral("No (further) find in this text!"));
  }
  Engine.replacing = 0;
  close();
}

void frmFindForm::ReplaceAll() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || FindReplaceMode != 1) return;
  const QString shown = chkReplaceFindsWithBlock->isChecked() ? QStringLiteral("( text block )")
                                                              : QLatin1Char('"') + txtReplace->text() + QLatin1Char('"');
  QString question;
  FindState &st = findState();
  if (chkFindSection->isChecked()) {
    allInstances_ = true;
    int operation = st.SectionOperation;
    if (frmSectionOption::ask(txtReplace->text(), true, operation, this) != kSectionProceed) return;
    st.SectionOperation = operation;
    question = QStringLiteral("Do this operation for all instances?\r\n");
  } else {
    question = QStringLiteral("Replace all occurrences of\r\n\r\n\"") + txtFind->text() +
               QStringLiteral("\"\r\n\r\nwith this string\r\n\r\n") + shown + QStringLiteral("\r\n\r\nAre you sure?\r\n");
  }
  if (msgBox(question, mb::YesNo | mb::Exclamation, QStringLiteral("Please confirm"), this) != mb::Yes) {
    Engine.replacing = 0;
    close();
    return;
  }
  prepareEngine();
  Engine.noConfirm = 1;
  Engine.unattendedCount = 0;
  Engine.replacing = 1;
  Engine.upward = false;
  Engine.sectionOperation = st.SectionOperation;
  st.FindUpward = 0;
  rtfTempText->setText(QString());
  cmdCancel->setFocus();
  fraReplaced->show();
  st.Replaced = true;
  setRunning(true);
  int sections = 0;
  for (;;) {
    QCoreApplication::processEvents();
    if (Engine.stopRequest == kStopRequested || Engine.endOfRun == 1) break;
    TextControl *t = w->TXTextControl1;
    int start = t->selStart() + 1;
    const bool found = Engine.FindString(txtFind->text(), txtReplace->text(), start, *t);
    sections += Engine.sectionCount;
    if (!found) break;
  }
  setRunning(false);
  fraReplaced->hide();
  if (Engine.sections) {
    msgBox(QStringLiteral("Section operation executed  [ ") + QString::number(sections) + QStringLiteral(" ]  times"),
           mb::OkOnly | mb::Information, QString(), this);
    if (sections > 0 && (Engine.sectionOperation == 0 || Engine.sectionOperation == 1)) ShowClipboardContents();
  } else {
    ReportFindReplace(QStringLiteral("No. of replacements:  ") + QString::number(Engine.unattendedCount));
  }
  Engine.replacing = 0;
  close();
}

void frmFindForm::Convert() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || FindReplaceMode != 1) return;
  if (frmUnicodeConvert::showModal(this) != 1) return;
  const QString tablePath = G().settings.text(line::ConversionTableFile);
  const QString font = FontFromFileName(tablePath);
  TextControl table;
  if (!tablePath.isEmpty() && QFileInfo(tablePath).isFile()) table.load(tablePath, TextFormatFromExtension(tablePath));
  const QString tableText = table.text();
  prepareEngine();
  Engine.noConfirm = 1;
  Engine.unattendedCount = 0;
  Engine.replacing = 1;
  Engine.upward = false;
  Engine.sections = true;
  Engine.sectionOperation = kConvertOperation;
  findState().FindUpward = 0;
  chkFindSection->setChecked(true);
  findState().Replaced = true;
  Engine.convertSection = [&](TextControl &t) {
    const int s = t.selStart();
    TextControl box;
    box.setRtfSelText(t.rtfSelText());
    for (int i = 0; i <= box.textLength(); ++i) {
      box.setSelStart(i);
      box.setSelLength(1);
      if (box.selLength() != 1 || box.fontName() != font) continue;
      const qsizetype at = tableText.indexOf(box.selText());
      if (at < 0 || at + 2 >= tableText.size()) continue;
      table.setSelStart(int(at) + 2);
      table.setSelLength(1);
      box.setSelText(QString());
      box.setRtfSelText(table.rtfSelText());
      ++Engine.unattendedCount;
      QCoreApplication::processEvents();
      lblWasReplaced->setText(QString::number(Engine.unattendedCount));
    }
    box.setSelStart(0);
    t.setRtfSelText(box.rtfSelText());
    t.setSelStart(s + box.textLength());
  };
  cmdCancel->setFocus();
  setRunning(true);
  const int outset = w->TXTextControl1->selStart();
  const int range = conversionRange();
  long counts[2] = {0, 0};
  auto run = [&](const QString &open, const QString &close, long &count) {
    Engine.endMarker = close;
    Engine.unattendedCount = 0;
    for (;;) {
      QCoreApplication::processEvents();
      if (Engine.stopRequest == kStopRequested || Engine.endOfRun == 1) break;
      TextControl *t = w->TXTextControl1;
      int start = t->selStart() + 1;
      if (!Engine.FindString(open, txtReplace->text(), start, *t)) break;
    }
    count = Engine.unattendedCount;
  };
  if (range == 0 || range == 1) run(QStringLiteral("/"), QStringLiteral("/"), counts[0]);
  if (range == 0 || range == 2) {
    w->TXTextControl1->setSelStart(outset);
    run(QStringLiteral("["), QStringLiteral("]"), counts[1]);
  }
  setRunning(false);
  Engine.convertSection = nullptr;
  msgBox(QStringLiteral("Font for conversion: ") + font + QStringLiteral("\r\n\r\nNo. of conversions:  ") +
             QString::number(counts[0] + counts[1]) + QStringLiteral("\r\n\r\nWithin obliques:  ") + QString::number(counts[0]) +
             QStringLiteral("\r\n\r\nWithin square brackets:  ") + QString::number(counts[1]),
         mb::OkOnly | mb::Information, QString(), this);
  Engine.replacing = 0;
  close();
}

void frmFindForm::Cancel() {
  Engine.endOfRun = 1;
  Engine.stopRequest = kStopRequested;
  findState().FindCancelled = 1;
  if (Engine.replacing == 1) return;
  Engine.abort = 1;
  close();
}

void frmFindForm::ReportFindReplace(const QString &text) {
  const QString replacement = chkReplaceFindsWithBlock->isChecked() ? QStringLiteral("( text block )")
                                                                    : QLatin1Char('"') + txtReplace->text() + QLatin1Char('"');
  msgBox(text + QStringLiteral("\r\n\r\nFind\t\"") + txtFind->text() + QStringLiteral("\"\r\n\r\nReplace\t") + replacement +
             QStringLiteral("\r\n"),
         mb::OkOnly | mb::Exclamation, QString(), this);
  Engine.endOfRun = 1;
}

void frmFindForm::OpenStrings() {
  frmFindReplaceStrings::showModal(txtFind, FindReplaceMode == 1 ? txtReplace : nullptr, this);
}

void frmFindForm::SetDirection(bool upward) {
  // The direction switch rests while replacing is possible: replacing runs
  // forwards.
  if (cmdReplace->isEnabled() || chkAllTexts->isChecked()) return;
  Image1->setVisible(!upward);
  Image2->setVisible(upward);
  findState().FindUpward = upward ? 1 : 0;
}

HeldWordListHooks WordListFileHooks(QWidget *owner) {
  HeldWordListHooks hooks;
  hooks.mainWindow = Host::current().mainWindow();
  hooks.chooseFile = [owner](const QString &title, const QString &proposed, bool save) {
    return PickFileFromTree(owner, title, QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), proposed, save);
  };
  return hooks;
}

QString PickWordFromList(QWidget *owner) {
  return frmHoldWordList::pickEntry(findState().WordList, WordListFileHooks(owner), owner);
}

void frmFindForm::PickFromWordList(QLineEdit *box) {
  const QString word = PickWordFromList(this);
  box->setFocus();
  if (!word.isEmpty() && box->isEnabled()) box->insert(word);
  box->setFocus();
}

void frmFindForm::showReplacementColours() {
  const FindState &st = findState();
  QPalette colours = lblColour->palette();
  colours.setColor(QPalette::WindowText, colourFromValue(st.TextColour));
  if (st.BackColour >= 0) colours.setColor(QPalette::Window, colourFromValue(st.BackColour));
  lblColour->setPalette(colours);
}

void frmFindForm::ChooseReplacementFont() {
  ScribeSettings &s = G().settings;
  FindState &st = findState();
  std::array<int, 7> flags{};
  const int size = int(s.number(findline::FontSize));
  const QuickFontChoice choice =
      frmQuickNameSize::ask(s.text(findline::FontName), size > 0 ? QString::number(size) : QString(), flags, this);
  // The dialog's style boxes start empty at its next opening, whoever opens it.
  Host::current().setValue(QStringLiteral("FontStyleFlags"), QVariantList{0, 0, 0, 0, 0, 0});
  if (!choice.accepted) return;
  s.set(findline::FontName, choice.fontName);
  s.set(findline::FontSize, choice.size > 0 ? choice.size : 0);
  const int attribute = replacementAttribute(flags, choice.fromFontDialog ? 0 : choice.styleCode);
  s.set(findline::Attribute, attribute);
  if (choice.useColour) {
    st.TextColour = choice.colour;
    s.set(findline::ForeColour, qlonglong(choice.colour));
    s.set(findline::ForeColourCopy, qlonglong(choice.colour));
    showReplacementColours();
  }
  txtFontName->setText(choice.fontName);
  txtFontSize->setText(choice.size > 0 ? QString::number(choice.size) : QString());
  txtFontAttr->setText(fontAttributeName(attribute));
}

void frmFindForm::PickCharacterInto(QLineEdit *box) {
  const QString chosen = frmASCIIBox::ask({}, this);
  box->setFocus();
  if (!chosen.isEmpty() && box->isEnabled()) box->insert(chosen);
}

void frmFindForm::WordListToBoxes() {
  const QString word = PickWordFromList(this);
  if (word.isEmpty()) return;
  QLineEdit *box = LineForPickedWord(txtFind, txtReplace->isEnabled() ? txtReplace : nullptr, this);
  if (!box) box = txtReplace;
  box->insert(word);
  box->setFocus();
}

void frmFindForm::InsertSpecialCode() {
  const ScribeSettings &s = G().settings;
  const QStringList markers = {s.text(line::CommentMarker), s.text(line::TocMarker), s.text(line::SecondOutlineMarker)};
  const SpecialCodeChoice chosen =
      frmSpecial::choose(markers, {true, txtReplace->isEnabled(), txtFindSectionEnd->isEnabled()}, this);
  QLineEdit *const boxes[] = {txtFind, txtReplace, txtFindSectionEnd};
  if (chosen.text.isEmpty() || chosen.target < 0 || chosen.target > 2) return;
  boxes[chosen.target]->insert(chosen.text);
  boxes[chosen.target]->setFocus();
}

void frmFindForm::keyPressEvent(QKeyEvent *event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) return cmdCancel->click();
  QDialog::keyPressEvent(event);
}

bool frmFindForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == cmdCancel && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    Engine.stopRequest = kStopRequested;
    if (Engine.replacing != 1) Cancel();
    return true;
  }
  auto *box = qobject_cast<QLineEdit *>(watched);
  if (box && event->type() == QEvent::FocusIn && box != txtFindSectionEnd) lastBox_ = box;
  if (!box || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  const bool marker = box == txtFindSectionEnd;
  if (k.key == vk::Escape) {
    findState().FindCancelled = 1;
    Engine.endOfRun = 1;
    close();
    return true;
  }
  if (k.key == vk::F5 && k.shift == 0 && !marker) return OpenStrings(), true;
  if (k.key == 'K' && k.shift == 2) return PickFromWordList(box), true;
  if (k.key == vk::F1 && k.shift == 0) return ShowFindReplaceHelp(this), true;
  if ((k.key == vk::F12 || k.key == vk::Enter) && !marker) {
    if (box == txtReplace) Replace();
    else if (!txtReplace->isEnabled()) FindNext();
    return true;
  }
  if (k.key == vk::F3 && !marker) return ToggleCase(), true;
  if (k.key == vk::F6 && k.shift == 0 && !marker) return ToggleAllTexts(), true;
  if ((k.key == 'I' && k.shift == 2) || (k.key == vk::F6 && k.shift == 1)) return PickCharacterInto(box), true;
  if (k.key == vk::F2 && k.shift == 3 && !marker) return CentreFormOnMain(this, 0), true;
  return QDialog::eventFilter(watched, event);
}

void frmFindForm::finishClosing() {
  if (!closed_) {
    closed_ = true;
    KeepFindState();
    FindState &st = findState();
    if (chkAllTexts->isChecked() && !firstFind_ && Engine.endOfRun != 1) {
      msgBox(findsInAllTextsReport(txtFind->text(), st.FindCount, st.TextsSearched), mb::OkOnly | mb::Exclamation,
             QString(), this);
      if (DocumentWindowBase *w = DocumentInSlot(st.StartSlot)) {
        w->showDocument();
        w->TXTextControl1->setSelStart(st.OutsetStart);
        w->TXTextControl1->setSelLength(st.OutsetLength);
      }
    }
    ScribeSettings &s = G().settings;
    s.set(findline::Top, pixelsToTwips(y()));
    s.set(findline::Left, pixelsToTwips(x()));
    s.set(findline::Width, pixelsToTwips(width()));
    s.set(findline::Height, pixelsToTwips(height()));
  }
}

void frmFindForm::closeEvent(QCloseEvent *event) {
  finishClosing();
  QDialog::closeEvent(event);
}

void frmFindForm::done(int result) {
  finishClosing();
  QDialog::done(result);
}

}  // namespace vh::scribe
